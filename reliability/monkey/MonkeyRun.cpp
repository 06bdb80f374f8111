#include "reliability/monkey/MonkeyRun.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <variant>
#include <vector>

#include "app/App.h"
#include "app/VillageScene.h"
#include "platform/Headless.h"
#include "reliability/monkey/MonkeyHand.h"
#include "reliability/monkey/StoreLedger.h"
#include "reliability/monkey/WatchedGame.h"
#include "village/Buildings.h"
#include "village/SaveFormat.h"
#include "village/SaveStore.h"

namespace {

constexpr std::size_t RecentFrames = 40;

const char* MessageName(const GameMessage& message) {
  static constexpr const char* Names[] = {"no message", "Earned", "TakenBack", "RoundFinished", "BoardChanged"};
  static_assert(std::size(Names) == std::variant_size_v<GameMessage>, "a name for every kind of message");
  return Names[message.index()];
}

// A village to start from: some seeds rich enough to build at once, some with
// buildings, scanning or a large text size already set.
SaveData StartingSave(std::uint32_t seed) {
  std::mt19937 random(seed ^ 0x5eedu);
  auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  SaveData data;
  data.Settings.Maximized = below(4) == 0;
  data.Settings.WindowWidth = 1000 + below(900);
  data.Settings.WindowHeight = 700 + below(500);
  // Every member, so that a new text size or speed is played without an edit here.
  const auto sizes = AllMembers<TextSize>();
  data.Settings.TextSize = sizes[static_cast<std::size_t>(below(static_cast<int>(sizes.size())))];
  const auto speeds = AllMembers<ScanSpeed>();  // Off first
  data.Settings.OneButton =
      below(5) == 0 ? speeds[static_cast<std::size_t>(1 + below(static_cast<int>(speeds.size()) - 1))] : ScanSpeed::Off;
  const int wealth = below(3) == 0 ? 400 : 40;
  for (Resource kind : AllMembers<Resource>()) data.Village.Resources.Add(kind, below(wealth));
  data.Village.SeasonsPlayed = below(9);
  for (int i = below(4); i > 0; --i) {
    const auto& all = Buildings::All();
    data.Village.Plots[static_cast<std::size_t>(below(VillageState::PlotCount))] =
        all[static_cast<std::size_t>(below(static_cast<int>(all.size())))].Kind;
  }
  data.Village.TryRankUp();
  const auto scans = AllMembers<ScanMode>();  // drawn last: the draws above stay as they were
  data.Settings.Scan = scans[static_cast<std::size_t>(below(static_cast<int>(scans.size())))];
  return data;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Monkey {
 public:
  explicit Monkey(const MonkeyOptions& options)
      : Options(options), SavePath(options.Folder / "save.json"), Hand(options.Seed) {}

  MonkeyResult Run();

 private:
  const MonkeyOptions& Options;
  const std::filesystem::path SavePath;
  MonkeyHand Hand;
  std::unique_ptr<App> Program;
  std::unique_ptr<StoreLedger> Ledger;
  MonkeyResult Result;
  std::optional<std::string> MessageFault;
  std::string LastText;                             // the save file as last read
  SaveData LastRead;                                // and as it parsed
  std::optional<nlohmann::ordered_json> LastBoard;  // the open game's board after the last frame
  int Messages = 0;                                 // messages sent in this frame
  bool RefusedUndo = false;                         // a TakenBack was refused in this frame
  int Starts = 0;

  void Start();
  void Restart(bool clean);
  void Frame(long long frame);
  void Watch(const SentMessage& sent);
  void Fail(std::string fault) {
    if (!Result.Fault) Result.Fault = std::move(fault);
  }
  void CheckFile(const char* when);
  void CheckBoards(IGame* openedBefore, const nlohmann::ordered_json& boardsBefore);
  void Remember(std::string action);
  std::string Where() const;
};

MonkeyResult Monkey::Run() {
  if (!SaveStore(SavePath).Save(StartingSave(Options.Seed))) {
    Result.Fault = "the starting save could not be written to " + SavePath.string();
    return Result;
  }
  try {
    Start();
    Ledger = std::make_unique<StoreLedger>(Program->Data().Village);
    for (long long frame = 1; frame <= Options.Frames && !Result.Fault; ++frame) Frame(frame);
  } catch (const std::exception& error) {
    Fail("frame " + std::to_string(Result.Frames) + ": an exception left the frame: " + error.what());
  }
  Program.reset();
  if (Ledger) {
    Result.Reached["buildings built"] = Ledger->Built;
    Result.Reached["buildings removed"] = Ledger->Removed;
    Result.Reached["buildings put back"] = Ledger->PutBack;
  }
  return Result;
}

void Monkey::Start() {
  headless::Use(1600, 1000);
  headless::SetMonitor(2560, 1440);
  std::vector<GameFactory> games;
  for (const GameFactory& make : Options.Games.empty() ? App::InstalledGames() : Options.Games) {
    games.push_back([this, make](std::mt19937& random) {
      return std::make_unique<WatchedGame>(make(random), [this](const SentMessage& sent) { Watch(sent); });
    });
  }
  Program = std::make_unique<App>(SaveStore(SavePath), games);
  // The window seeds its generator from the system; the run must replay.
  Program->Random.seed(Options.Seed * 7919u + static_cast<std::uint32_t>(Starts++));
}

// Ends the program as the player would and starts it again on the same file:
// cleanly through the exit path, or as if the process had been killed.
void Monkey::Restart(bool clean) {
  if (clean) {
    Program->Run();  // with quitting asked or the window closing, only the exit save runs
    CheckFile("after the exit save");
  }
  const SaveData before = Program->Data();
  Program.reset();
  Start();
  ++Result.Reached[clean ? "quits and closes" : "kills"];
  if (!(Program->Data() == before))
    Fail(std::string("the program started again with other data than it had ") +
         (clean ? "when it quit" : "when it was stopped"));
}

void Monkey::Remember(std::string action) {
  if (Options.Trace) {
    std::printf("%s\n", action.c_str());
    std::fflush(stdout);  // a crash in the next frame must not swallow the trace
  }
  Result.Recent.push_back(std::move(action));
  if (Result.Recent.size() > RecentFrames) Result.Recent.pop_front();
}

// Where the player is: the open game or the village, and the open dialog.
std::string Monkey::Where() const {
  std::string where = Program->Game ? Program->Game->Key() : "village";
  if (Program->Gui->Dialog()) where += ", dialog \"" + Program->Gui->Dialog()->Title + "\"";
  return "(" + where + ")";
}

void Monkey::Frame(long long frame) {
  Result.Frames = frame;
  Remember("frame " + std::to_string(frame) + " " + Where() + ": " + Hand.Act(headless::LastFrame(), *Program->Gui));
  IGame* const openBefore = Program->Game;
  const auto placing = [this]() -> std::optional<BuildingKind> {
    const auto* village = dynamic_cast<const VillageScene*>(Program->Scene.get());
    return village ? village->Placing : std::nullopt;
  };
  const std::optional<BuildingKind> placingBefore = placing();
  const nlohmann::ordered_json boardsBefore = openBefore ? nlohmann::ordered_json() : Program->Data().Games;
  Messages = 0;
  RefusedUndo = false;
  Program->Frame();
  if (MessageFault) Fail(*MessageFault);
  if (auto fault = Ledger->Check(Program->Data().Village, {placingBefore, placing()})) Fail(*fault);
  CheckFile("after the frame");
  CheckBoards(openBefore, boardsBefore);
  if (Program->Gui->Dialog()) ++Result.Reached["dialog " + Program->Gui->Dialog()->Title];
  if (Program->Game) ++Result.Reached["frames in " + Program->Game->Key()];
  if (Program->Gui->ScanSeconds() > 0) ++Result.Reached["one-button frames"];
  if (Result.Fault) {
    Result.Fault = "frame " + std::to_string(frame) + ": " + *Result.Fault;
    return;
  }
  if (Program->QuitRequested || WindowShouldClose())
    Restart(true);
  else if (Hand.Chance(0.0005))
    Restart(false);
  else if (Hand.Chance(0.0005)) {
    headless::RequestClose();  // the window manager closes the window
    Restart(true);
  }
  if (Result.Fault) Result.Fault = "frame " + std::to_string(frame) + ": " + *Result.Fault;
}

void Monkey::Watch(const SentMessage& sent) {
  ++Result.Reached[MessageName(sent.Message)];
  ++Messages;
  if (sent.Refused && std::holds_alternative<TakenBack>(sent.Message)) {
    RefusedUndo = true;
    ++Result.Reached["TakenBack refused"];
  }
  std::string fault;
  if (sent.Refused == sent.Accepted)
    fault = std::string("Accepts and Send disagree on ") + MessageName(sent.Message);
  else if (sent.Refused && sent.Before != sent.After)
    fault = std::string("a refused ") + MessageName(sent.Message) + " changed the store";
  else if (sent.Refused && !std::holds_alternative<TakenBack>(sent.Message))
    fault = std::string("the village refused a game's ") + MessageName(sent.Message) +
            ": a game reported gains the village cannot bank";
  if (!sent.Refused) Ledger->Applied(sent.Message);
  if (!fault.empty() && !MessageFault) MessageFault = fault;
}

void Monkey::CheckFile(const char* when) {
  std::string text = ReadFile(SavePath);
  if (text != LastText) {
    std::optional<SaveData> read = SaveFormat::Read(text);
    if (!read) return Fail(std::string("the save file does not read back ") + when);
    LastRead = std::move(*read);
    LastText = std::move(text);
    ++Result.Reached["saves"];
  }
  if (LastRead == Program->Data()) return;
  const SaveData& data = Program->Data();
  std::string part = !(LastRead.Village == data.Village)     ? "the village"
                     : !(LastRead.Settings == data.Settings) ? "the settings"
                     : LastRead.Games != data.Games          ? "the games' boards"
                     : LastRead.Choices != data.Choices      ? "the remembered choices"
                                                             : "the version";
  Fail("the save file on disk differs from the data in memory " + std::string(when) + ": " + part);
}

// A game opened with a saved board must go on with that board; while a game is
// open every change of its board must have reached the save data, and an undo
// the village refused to pay back must leave the board as it was.
void Monkey::CheckBoards(IGame* openBefore, const nlohmann::ordered_json& boardsBefore) {
  IGame* const game = Program->Game;
  if (!game) return;
  const std::string key = game->Key();
  if (!openBefore) {
    ++Result.Reached["opened " + key];
    if (boardsBefore.contains(key)) {
      ++Result.Reached["resumed " + key];
      const auto kept = Program->Data().Games.find(key);
      if (kept == Program->Data().Games.end() || *kept != boardsBefore[key])
        return Fail("the " + key + " board saved before the opening did not come back as it was: before " +
                    boardsBefore[key].dump() +
                    (kept == Program->Data().Games.end() ? ", now none" : ", now " + kept->dump()));
    }
  }
  std::optional<nlohmann::ordered_json> board = game->SaveBoard();
  const auto kept = Program->Data().Games.find(key);
  const bool same =
      board ? kept != Program->Data().Games.end() && *kept == *board : kept == Program->Data().Games.end();
  if (openBefore == game && RefusedUndo && Messages == 1 && board != LastBoard)
    Fail("the " + key + " board changed although the village refused to take the undo back");
  if (!same) Fail("the " + key + " board changed without reaching the save file");
  LastBoard = std::move(board);
}

}  // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options) {
  try {
    return Monkey(options).Run();
  } catch (const std::exception& error) {
    MonkeyResult result;
    result.Fault = std::string("an exception at start-up: ") + error.what();
    return result;
  }
}
