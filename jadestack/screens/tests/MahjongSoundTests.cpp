// The play screen's sounds: a tile picked up, a mismatch, pairs that climb
// the scale with a streak, undo, and the cleared board.
#include <gtest/gtest.h>

#include "jadestack/screens/StreakLength.h"
#include "jadestack/screens/tests/SceneFixture.h"
#include "ui/tests/HeardSounds.h"
#include "ui/tests/Listening.h"

namespace jadestack::screentest {
namespace {

using Heard = std::vector<std::string>;
using R = Resource;

using MahjongSoundTest = uitest::Listening<SceneTest, uitest::HeardSounds>;

TEST_F(MahjongSoundTest, PickingMatchingAndUndoingEachSound) {
  // The Seed pair does two jobs: left cannot match a chosen Water tile, and because neither Seed
  // tile is ever taken, the second Water pair does not clear the board, so that click still plays
  // a pair sound.
  const int left = SlotAt(2, 0, 0), right = SlotAt(12, 0, 0);
  Show(RoundWith(
      {{TopA, R::Water}, {TopB, R::Water}, {TopC, R::Water}, {TopD, R::Water}, {left, R::Seed}, {right, R::Seed}}));
  heard.Take();
  ClickTile(TopA);
  EXPECT_EQ(heard.Take(), Heard{"TileSelected"});
  ClickTile(left);
  EXPECT_EQ(heard.Take(), Heard{"Mismatch"});
  ClickTile(left);  // put down again
  ClickTile(TopA);
  // This reads the sounds of both clicks above, so it also checks that putting down left, which
  // the mismatch had made the chosen tile, is silent.
  EXPECT_EQ(heard.Take(), Heard{"TileSelected"});
  ClickTile(TopB);
  EXPECT_EQ(heard.Take(), Heard{"PairTaken1"});
  ClickTile(TopC);
  ClickTile(TopD);
  EXPECT_EQ(heard.Take(), (Heard{"TileSelected", "PairTaken2"})) << "a streak is a step higher";
  Press(KEY_U);
  EXPECT_EQ(heard.Take(), Heard{"Undo"});
}

TEST_F(MahjongSoundTest, TheLastPairClearsTheBoardWithItsPhrase) {
  Show(RoundWith({{TopA, R::Water}, {TopB, R::Water}}));
  ClickTile(TopA);
  heard.Take();
  ClickTile(TopB);
  EXPECT_EQ(heard.Take(), Heard{"BoardCleared"}) << "the board cleared outweighs its last pair";
}

TEST_F(MahjongSoundTest, HintAndShuffleHaveSoftCuesOfTheirOwnByButtonOrKey) {
  struct Case {
    const char* What;
    int Key;  // 0: the button
    const char* Button;
    Heard Played;
  };
  // The order matters because the cases share one round: it starts with 3 hints, the key case
  // spends one, and only then does the button read "Hint (2)".
  const Case cases[] = {
      {"the hint key", KEY_H, nullptr, {"Hint"}},
      {"the hint button", 0, "Hint (2)", {"Hint"}},
      {"the shuffle button", 0, "Shuffle (1)", {"Shuffle"}},
  };
  Show(RoundWith({{TopA, R::Water}, {TopB, R::Water}, {TopC, R::Seed}, {TopD, R::Seed}}));
  for (const Case& c : cases) {
    heard.Take();
    if (c.Key)
      Press(c.Key);
    else
      ClickOn(c.Button);
    EXPECT_EQ(heard.Take(), c.Played) << c.What << ": the button's tick gives way to the cue";
  }
}

TEST(StreakLength, CountsTheMatchesOfOneKindInARowAtTheEnd) {
  // The last field is the kind matched just before, empty for the first match. Three Suns in a row
  // count 3, while Sun, Sun, Wind counts 1, since the change of kind starts a new run.
  const auto match = [](R kind, std::optional<R> before) { return MatchRecord{0, 1, kind, {}, before}; };
  EXPECT_EQ(StreakLength({}), 0);
  EXPECT_EQ(StreakLength({match(R::Sun, std::nullopt)}), 1);
  EXPECT_EQ(StreakLength({match(R::Sun, std::nullopt), match(R::Sun, R::Sun), match(R::Sun, R::Sun)}), 3);
  EXPECT_EQ(StreakLength({match(R::Sun, std::nullopt), match(R::Sun, R::Sun), match(R::Wind, R::Sun)}), 1);
}

}  // namespace
}  // namespace jadestack::screentest
