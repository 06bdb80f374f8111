// The game as the shell sees it: opening fresh or on a stored board, and which
// board it hands back for saving.
#include <gtest/gtest.h>

#include "jadestack/core/MahjongSave.h"
#include "jadestack/screens/JadestackGame.h"
#include "jadestack/screens/tests/SceneFixture.h"

namespace jadestack::screentest {
namespace {

using Json = nlohmann::ordered_json;

TEST(JadestackGame, OpeningWithoutABoardDealsARoundWithTheVillagesPerks) {
  std::mt19937 random(3);
  JadestackGame game(random);
  RecordingHost host;
  EXPECT_EQ(game.SaveBoard(), std::nullopt);

  host.Perks.emplace();
  host.Perks->ExtraHints = 2;
  host.Perks->ExtraShuffles = 1;
  ASSERT_NE(game.Open(host, std::nullopt), nullptr);
  ASSERT_TRUE(game.Round);
  EXPECT_EQ(game.Round->Board.Remaining(), 64);
  EXPECT_EQ(game.Round->HintsLeft, 5);
  EXPECT_EQ(game.Round->ShufflesLeft, 2);
  EXPECT_EQ(game.SaveBoard(), MahjongSave::Write(*game.Round));
  EXPECT_TRUE(host.Sent.empty());
}

TEST(JadestackGame, AStoredBoardIsContinuedAndAnUnusableOneReplacedByANewDeal) {
  std::mt19937 random(5);
  MahjongRound played = MahjongRound::Start(VillageHelp{}, random);
  const std::optional<TilePair> pair = played.Board.FindPair();
  ASSERT_TRUE(pair);
  ASSERT_TRUE(played.Match(pair->First, pair->Second, VillageHelp{}));
  const Json stored = MahjongSave::Write(played);

  Json unknownKind = stored;
  unknownKind["Board"]["Kinds"][0] = 9;
  Json shortBoard = stored;
  shortBoard["Board"]["Kinds"].erase(63);
  const std::pair<const char*, Json> unusable[] = {
      {"a kind that is no resource", unknownKind}, {"63 kinds", shortBoard}, {"not an object", Json("Jadestack")}};

  JadestackGame game(random);
  RecordingHost host;
  game.Open(host, stored);
  ASSERT_TRUE(game.Round);
  EXPECT_EQ(*game.Round, played);

  for (const auto& [what, board] : unusable) {
    game.Open(host, board);
    ASSERT_TRUE(game.Round) << what;
    EXPECT_EQ(game.Round->Board.Remaining(), 64) << what;
    EXPECT_TRUE(game.Round->History.empty()) << what;
  }
}

class JadestackGameScreen : public SceneTest {};

TEST_F(JadestackGameScreen, AFinishedRoundIsDroppedSoTheNextOpeningDealsAgain) {
  JadestackGame game(Random);
  std::shared_ptr<IScene> earlier = game.Open(Host, std::nullopt);
  std::shared_ptr<IScene> scene = game.Open(Host, std::nullopt);
  auto run = [&](IScene& s) -> const headless::Frame& { return Harness.RunFrame([&](Gui& g) { s.Frame(g); }); };
  auto endSeason = [&](IScene& s) {
    run(s);
    ASSERT_TRUE(shelltest::ClickText("End season"));
    run(s);
    ASSERT_TRUE(shelltest::ClickText("End the season"));
    run(s);
    gui.Dialog.reset();
  };

  // Ending the season on a screen left behind must not drop the round in play.
  endSeason(*earlier);
  EXPECT_TRUE(game.SaveBoard());

  std::shared_ptr<MahjongRound> round = game.Round;
  endSeason(*scene);
  EXPECT_EQ(game.SaveBoard(), std::nullopt);
  EXPECT_TRUE(shelltest::Drew(run(*scene), "64 tiles left"));  // the board stays on screen

  game.Open(Host, std::nullopt);
  ASSERT_TRUE(game.Round);
  EXPECT_NE(game.Round, round);
}

}  // namespace
}  // namespace jadestack::screentest
