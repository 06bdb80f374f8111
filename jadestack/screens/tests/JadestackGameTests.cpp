// The game as the shell sees it: opening on the layout picker or on a stored
// board, and which board it hands back for saving.
#include <gtest/gtest.h>

#include "jadestack/core/MahjongSave.h"
#include "jadestack/screens/JadestackGame.h"
#include "jadestack/screens/LayoutPicker.h"
#include "jadestack/screens/tests/SceneFixture.h"

namespace jadestack::screentest {
namespace {

using Json = nlohmann::ordered_json;

// The picker the game opened on, which fails the test when it opened something else.
LayoutPicker& PickerOf(const std::shared_ptr<IScene>& scene) {
  auto* picker = dynamic_cast<LayoutPicker*>(scene.get());
  if (!picker) throw std::logic_error("the game did not open on the layout picker");
  return *picker;
}

TEST(JadestackGame, OpeningWithoutABoardPicksALayoutThenDealsARoundWithTheVillagesPerks) {
  std::mt19937 random(3);
  JadestackGame game(random);
  RecordingHost host;
  EXPECT_EQ(game.SaveBoard(), std::nullopt);

  host.Perks.emplace();
  host.Perks->ExtraHints = 2;
  host.Perks->ExtraShuffles = 1;
  const std::shared_ptr<IScene> scene = game.Open(host, std::nullopt);
  LayoutPicker& picker = PickerOf(scene);
  EXPECT_FALSE(game.Round);
  EXPECT_EQ(game.SaveBoard(), std::nullopt);

  const TileLayout& moonPond = *TileLayout::Named("Moon Pond");
  EXPECT_NE(dynamic_cast<MahjongScene*>(picker.Start(moonPond).get()), nullptr);
  ASSERT_TRUE(game.Round);
  EXPECT_EQ(game.Round->Board.Layout, &moonPond);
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

  Json unknownLayout = stored;
  unknownLayout["Layout"] = "Nowhere";

  JadestackGame game(random);
  RecordingHost host;
  EXPECT_NE(dynamic_cast<MahjongScene*>(game.Open(host, stored).get()), nullptr);
  ASSERT_TRUE(game.Round);
  EXPECT_EQ(*game.Round, played);

  for (const auto& [what, board] :
       {unusable[0], unusable[1], unusable[2], std::pair<const char*, Json>{"an unknown layout", unknownLayout}}) {
    const std::shared_ptr<IScene> opened = game.Open(host, board);  // the picker lives as long as its screen
    LayoutPicker& picker = PickerOf(opened);
    EXPECT_FALSE(game.Round) << what;
    picker.Start(TileLayout::Classic());
    ASSERT_TRUE(game.Round) << what;
    EXPECT_EQ(game.Round->Board.Remaining(), 64) << what;
    EXPECT_TRUE(game.Round->History.empty()) << what;
  }
}

class JadestackGameScreen : public SceneTest {};

TEST_F(JadestackGameScreen, AFinishedRoundIsDroppedSoTheNextOpeningDealsAgain) {
  JadestackGame game(Random);
  auto run = [&](IScene& s) -> const headless::Frame& { return Harness.RunFrame([&](Gui& g) { s.Frame(g); }); };
  // Opens the game fresh and picks the Classic with a click on its card.
  auto openAndPick = [&] {
    std::shared_ptr<IScene> scene = game.Open(Host, std::nullopt);
    run(*scene);
    const Rectangle card = LayoutPicker::CardArea(0);
    uitest::TestUi::ClickAt({card.x + card.width / 2, card.y + card.height / 2});
    run(*scene);
    return scene;
  };
  std::shared_ptr<IScene> earlier = openAndPick();
  std::shared_ptr<IScene> scene = openAndPick();
  auto endSeason = [&](IScene& s) {
    run(s);
    ASSERT_TRUE(shelltest::ClickText("End season"));
    run(s);
    ASSERT_TRUE(shelltest::ClickText("End the season"));
    run(s);
    gui.DropDialog();
  };

  // Ending the season on a screen left behind must not drop the round in play.
  endSeason(*earlier);
  EXPECT_TRUE(game.SaveBoard());

  std::shared_ptr<MahjongRound> round = game.Round;
  endSeason(*scene);
  EXPECT_EQ(game.SaveBoard(), std::nullopt);
  EXPECT_TRUE(shelltest::Drew(run(*scene), "64 tiles left"));  // the board stays on screen

  openAndPick();
  ASSERT_TRUE(game.Round);
  EXPECT_NE(game.Round, round);
}

}  // namespace
}  // namespace jadestack::screentest
