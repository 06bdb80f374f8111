// The monkey must see the faults it is there to find, and must replay: a game
// with a planted fault is played until the monkey reports it, a well-behaved
// one plays without a report, and one seed run twice goes the same way.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/raylib.h"
#include "reliability/monkey/MonkeyRun.h"
#include "ui/Gui.h"
#include "ui/tests/ShellTesting.h"

namespace {

enum class Planted { Nothing, SilentBoardChange, ForgetsBoard, NegativeGain, StoreFromNowhere, UndoesWhenRefused };

// A game of one big button: each press is a move that pays 1 Bamboo and is
// kept in the board as a count; Escape goes back to the village.
class PlantedGame final : public IGame {
 public:
  explicit PlantedGame(Planted fault) : Fault(fault) {}

  std::string Key() const override { return "jadestack"; }
  std::string Title() const override { return "Jadestack"; }
  std::string House() const override { return "Images/Jadestack/pavilion.png"; }
  std::shared_ptr<IScene> Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) override {
    Moves = board && Fault != Planted::ForgetsBoard ? board->value("Moves", 0) : 0;
    auto scene = std::make_shared<shelltest::FakeScene>();
    scene->OnFrame = [this, &host](Gui& gui) { Play(host, gui); };
    return scene;
  }
  std::optional<nlohmann::ordered_json> SaveBoard() override { return nlohmann::ordered_json{{"Moves", Moves}}; }

 private:
  Planted Fault;
  int Moves = 0;

  void Play(IGameHost& host, Gui& gui) {
    host.DrawHeader(gui, "Planted");
    constexpr Rectangle Board{200, 300, 1200, 600};
    DrawRectangleRec(Board, Color{255, 255, 255, 255});
    if (gui.Enabled() && gui.EscapePressed()) return host.Leave();
    if (!gui.Clickable(Board, true, true)) return;
    if (Fault == Planted::UndoesWhenRefused && Moves % 3 == 2) {
      ResourceBag all;
      all.Add(Resource::Lantern, 1'000'000);
      host.Report(TakenBack{all});  // refused: the store never holds that much, and the fault undoes anyway
      --Moves;
      return;
    }
    ++Moves;
    if (Fault == Planted::SilentBoardChange && Moves % 3 == 0) return;
    ResourceBag gain;
    gain.Add(Resource::Bamboo, Fault == Planted::NegativeGain ? -1 : 1);
    if (Fault == Planted::StoreFromNowhere && Moves % 3 == 0)
      ++const_cast<std::map<Resource, int>&>(host.Store())[Resource::Stone];
    host.Report(Earned{gain});
  }
};

long long Reached(const MonkeyResult& result, const std::string& what) {
  const auto count = result.Reached.find(what);
  return count == result.Reached.end() ? 0 : count->second;
}

MonkeyResult Play(Planted fault, std::uint32_t seed, long long frames) {
  shelltest::TempFolder folder;
  MonkeyOptions options{seed, frames, folder.Path, false, {}};
  options.Games.push_back([fault](std::mt19937&) { return std::make_unique<PlantedGame>(fault); });
  return RunMonkey(options);
}

TEST(Monkey, PlaysAWellBehavedGameWithoutAReport) {
  const MonkeyResult result = Play(Planted::Nothing, 11, 3000);
  EXPECT_FALSE(result.Fault) << *result.Fault;
  EXPECT_EQ(result.Frames, 3000);
  EXPECT_GT(Reached(result, "resumed jadestack"), 0);  // the board went through quits and openings
  EXPECT_GT(Reached(result, "Earned"), 0);
}

TEST(Monkey, ReportsEachPlantedFault) {
  const struct {
    Planted Fault;
    const char* Report;
  } cases[] = {
      {Planted::SilentBoardChange, "board changed without reaching the save file"},
      {Planted::ForgetsBoard, "did not come back as it was"},
      {Planted::NegativeGain, "a game reported gains the village cannot bank"},
      {Planted::StoreFromNowhere, "but the games paid and the buildings cost"},
      {Planted::UndoesWhenRefused, "changed although the village refused to take the undo back"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Report);
    const MonkeyResult result = Play(c.Fault, 11, 20000);
    ASSERT_TRUE(result.Fault);
    EXPECT_NE(result.Fault->find(c.Report), std::string::npos) << *result.Fault;
    EXPECT_EQ(result.Fault->rfind("frame " + std::to_string(result.Frames) + ": ", 0), 0u) << *result.Fault;
  }
}

TEST(Monkey, ReplaysASeedExactly) {
  shelltest::TempFolder first, second;
  const MonkeyResult a = RunMonkey({5, 1000, first.Path, false, {}});
  const MonkeyResult b = RunMonkey({5, 1000, second.Path, false, {}});
  EXPECT_FALSE(a.Fault) << *a.Fault;
  EXPECT_EQ(a.Reached, b.Reached);
  EXPECT_EQ(a.Recent, b.Recent);
}

}  // namespace
