// Writes the fuzzers' seed corpora: saves and boards exactly as the game writes them, at the
// start of a round and part-way through, one small file each under <folder>/<target>/.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "jadestack/core/MahjongSave.h"
#include "pairfinder/core/MemorySave.h"
#include "quadrille/core/CardSave.h"
#include "village/SaveFormat.h"

namespace {

namespace fs = std::filesystem;

// Creates the target's folder on first use and replaces a seed of the same name, so running the
// program again over an old corpus is fine. Binary mode keeps the bytes as given, with no newline
// translation.
void WriteSeed(const fs::path& folder, const std::string& target, const std::string& name, const std::string& bytes) {
  fs::create_directories(folder / target);
  std::ofstream(folder / target / name, std::ios::binary) << bytes;
}

// With no indent given, dump() puts the whole value on one line, which keeps the seeds small.
// SaveFormat::Write already gives text, so whole saves do not pass through here.
std::string Compact(const nlohmann::ordered_json& value) { return value.dump(); }

// Each save goes to two targets, because the save_file and save_store fuzzers both take their
// input as the bytes of a whole save file. One SaveData is filled in step by step, so
// with-board.json is played.json plus an open board.
void SaveFiles(const fs::path& folder, const VillageHelp& help, std::mt19937& random) {
  WriteSeed(folder, "save_file", "new.json", SaveFormat::Write(SaveData{}));
  WriteSeed(folder, "save_store", "new.json", SaveFormat::Write(SaveData{}));
  SaveData played;
  played.Version = 3;
  played.Village.Resources = ResourceBag::Of({{Resource::Bamboo, 12}, {Resource::Lantern, 2}, {Resource::Wind, 5}});
  played.Village.Plots[0] = BuildingKind::TeaHouse;
  played.Village.Plots[17] = BuildingKind::Windmill;
  played.Village.SeasonsPlayed = 9;
  played.Village.Rank = 1;
  played.Settings.TextSize = TextSize::ExtraLarge;
  played.Settings.Maximized = false;
  played.Settings.WindowWidth = 1024;
  played.Choices["pairfinder"] = pairfinder::MemorySave::Write(pairfinder::MemorySetup{});
  WriteSeed(folder, "save_file", "played.json", SaveFormat::Write(played));
  WriteSeed(folder, "save_store", "played.json", SaveFormat::Write(played));
  played.Games["quadrille"] =
      quadrille::CardSave::Write(quadrille::CardRound::Start(quadrille::CardGame::Make21, help, random));
  WriteSeed(folder, "save_file", "with-board.json", SaveFormat::Write(played));
  WriteSeed(folder, "save_store", "with-board.json", SaveFormat::Write(played));
}

void MemoryBoards(const fs::path& folder, const VillageHelp& help, std::mt19937& random) {
  using namespace pairfinder;
  MemorySetup alone;
  MemoryRound round = MemoryRound::Start(alone, help, random);
  WriteSeed(folder, "memory_round", "alone-looking.json", Compact(MemorySave::Write(round)));
  // The first seed is written before this call and the next after it and one flip, so the two hold
  // different stages of the same deal.
  round.CarryOn();
  round.Flip(0, help);
  WriteSeed(folder, "memory_round", "alone-one-open.json", Compact(MemorySave::Write(round)));

  MemorySetup turns;
  turns.Mode = PlayMode::TakingTurns;
  turns.Kind = SetKind::SamePicture;
  turns.SetSize = 3;
  // With no look at the start, the flips below can follow Start directly, without the CarryOn the
  // first round needed.
  turns.LookFirst = false;
  turns.AddPlayer();
  WriteSeed(folder, "memory_setup", "turns.json", Compact(MemorySave::Write(turns)));
  round = MemoryRound::Start(turns, help, random);
  // Three flips are one whole attempt, as SetSize is 3 here. Whether cards 0 to 2 match depends on
  // the deal.
  for (int i = 0; i < 3; ++i) round.Flip(i, help);
  WriteSeed(folder, "memory_round", "turns-after-attempt.json", Compact(MemorySave::Write(round)));

  MemorySetup letters;
  letters.Mode = PlayMode::CallItOut;
  letters.Face = CardFace::Letters;
  letters.SetSize = 5;
  // Runs after the face and set size are chosen and before the setup is written and dealt, so both
  // letters seeds come from the same fitted setup.
  letters.FitCategory();
  WriteSeed(folder, "memory_setup", "letters.json", Compact(MemorySave::Write(letters)));
  WriteSeed(folder, "memory_setup", "new.json", Compact(MemorySave::Write(MemorySetup{})));
  round = MemoryRound::Start(letters, help, random);
  WriteSeed(folder, "memory_round", "letters-fives.json", Compact(MemorySave::Write(round)));
}

void CardBoards(const fs::path& folder, const VillageHelp& help, std::mt19937& random) {
  using namespace quadrille;
  CardRound poker = CardRound::Start(CardGame::PokerHands, help, random);
  WriteSeed(folder, "card_save", "poker-new.json", Compact(CardSave::Write(poker)));
  // Gives the places 0, 3, 6, 9, 12, 15 and 18: spread out and all different, so no card is aimed
  // at a place already used.
  for (std::int32_t place = 0; place < 7; ++place) poker.Place(place * 3 % 25, help);
  poker.Skip();
  WriteSeed(folder, "card_save", "poker-played.json", Compact(CardSave::Write(poker)));

  CardRound make21 = CardRound::Start(CardGame::Make21, help, random);
  // Places 0 to 8 are played before NextGrid, and one more card follows it, so the seed holds a
  // second grid that has just been started.
  for (std::int32_t place = 0; place < 9; ++place) make21.Place(place, help);
  make21.NextGrid();
  make21.Place(4, help);
  WriteSeed(folder, "card_save", "make21-second-grid.json", Compact(CardSave::Write(make21)));
}

void MahjongBoards(const fs::path& folder, const VillageHelp& help, std::mt19937& random) {
  using namespace jadestack;
  MahjongRound round = MahjongRound::Start(help, random);
  WriteSeed(folder, "mahjong_save", "new.json", Compact(MahjongSave::Write(round)));
  // FindPair is asked again after each match because the board has changed; when it finds none,
  // the turn does nothing.
  for (int i = 0; i < 4; ++i) {
    if (const auto pair = round.Board.FindPair()) round.Match(pair->First, pair->Second, help);
  }
  WriteSeed(folder, "mahjong_save", "four-matches.json", Compact(MahjongSave::Write(round)));
  // Goes on from the round above, so this seed carries matches, an undo and a shuffle together.
  round.Undo();
  round.UseShuffle(random);
  WriteSeed(folder, "mahjong_save", "undone-shuffled.json", Compact(MahjongSave::Write(round)));
  // Boards of other layouts, a few matches in.
  for (const char* name : {"Moon Pond", "Misty Peak"}) {
    // The result of Named is dereferenced at once, so every name in the list must be a layout it
    // knows.
    MahjongRound other = MahjongRound::Start(help, random, *TileLayout::Named(name));
    for (int i = 0; i < 3; ++i) {
      if (const auto pair = other.Board.FindPair()) other.Match(pair->First, pair->Second, help);
    }
    std::string file = name;
    // Only the file name changes, for example "Moon Pond" to "Moon-Pond.json"; the layout was
    // already looked up by its name with the space.
    std::replace(file.begin(), file.end(), ' ', '-');
    WriteSeed(folder, "mahjong_save", file + ".json", Compact(MahjongSave::Write(other)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: hollowmere_make_corpus <corpus folder>\n";
    return 2;
  }
  const fs::path folder = argv[1];
  // A fixed seed makes the deals repeatable. The one generator is passed by reference through all
  // four functions, so adding, removing or moving a draw changes every board dealt after it.
  std::mt19937 random(20240611);
  VillageHelp help;
  help.ExtraHints = 1;
  help.Doubled = {Resource::Stone};
  SaveFiles(folder, help, random);
  MemoryBoards(folder, help, random);
  CardBoards(folder, help, random);
  MahjongBoards(folder, help, random);
  return 0;
}
