// Jadestack by ear: the ring goes through the free tiles only and says each by
// kind and place; a pair taken says its pay; F8's account of the round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jadestack/screens/tests/SceneFixture.h"
#include "ui/tests/HeardSpeech.h"
#include "ui/tests/Listening.h"

namespace jadestack::screentest {
namespace {

using Lines = std::vector<std::string>;

class MahjongSpeechTest : public uitest::Listening<SceneTest, uitest::HeardSpeech> {
 protected:
  void SetUp() override {
    gui.ResetScan();  // a screen's start: the ring begins on the first free tile
    // The four top tiles and one tile under them: that one is never free while they lie on it.
    Show(RoundWith({{TopA, Resource::Bamboo},
                    {TopB, Resource::Water},
                    {TopC, Resource::Bamboo},
                    {TopD, Resource::Stone},
                    {SlotAt(6, 4, 1), Resource::Sun}}));
    PointerAway();
    Frame();
    heard.Take();
  }
};

TEST_F(MahjongSpeechTest, TheRingSaysTheFreeTilesByKindAndPlaceThenTheButtons) {
  struct Case {
    int Key;
    Lines Said;
  };
  const Case cases[] = {
      {KEY_TAB, {"Bamboo tile, row 3, column 4, layer 3"}},  // the first key shows the ring where it is
      {KEY_RIGHT, {"Water tile, row 3, column 5, layer 3"}},
      {KEY_DOWN, {"Stone tile, row 4, column 5, layer 3"}},
      {KEY_LEFT, {"Bamboo tile, row 4, column 4, layer 3"}},
      {KEY_UP, {"Bamboo tile, row 3, column 4, layer 3"}},  // the Sun tile under them is never a target
      {KEY_TAB, {"Water tile, row 3, column 5, layer 3"}},
      {KEY_TAB, {"Bamboo tile, row 4, column 4, layer 3"}},
      {KEY_TAB, {"Stone tile, row 4, column 5, layer 3"}},
      {KEY_TAB, {"Back to village"}},  // Redo has nothing to take again: no target
      {KEY_TAB, {"Hint, 3 left"}},
      {KEY_TAB, {"Shuffle, 1 left"}},
      {KEY_TAB, {"End season"}},  // Undo has nothing to take back: no target
      {KEY_TAB, {"Records"}},
      {KEY_TAB, {"Settings"}},
  };

  for (const Case& c : cases) {
    Press(c.Key);
    EXPECT_EQ(heard.Moves(), c.Said);
  }
}

TEST_F(MahjongSpeechTest, ChoosingATileMovesToItsPartnerAndAPairSaysItsPayAndTheMessage) {
  Press(KEY_TAB);
  EXPECT_EQ(heard.Take(), Lines{"Bamboo tile, row 3, column 4, layer 3"});
  Press(KEY_ENTER);
  EXPECT_EQ(Scene->Selected, TopA);
  Frame();
  // The ring goes on to the partner; the first tile, chosen, is said when the ring comes back to it.
  EXPECT_EQ(heard.Moves(), Lines{"Bamboo tile, row 4, column 4, layer 3"});
  Press(KEY_ENTER);
  Frame();
  // The pay, then the stuck board's dialog (Water and Stone are left), then the message line.
  const Lines events = heard.Events();
  ASSERT_EQ(events.size(), 3u) << ::testing::PrintToString(events);
  EXPECT_EQ(events[0], "+1 Bamboo");
  EXPECT_TRUE(events[1].starts_with("No more matches. None of the free tiles match.")) << events[1];
  EXPECT_EQ(events[2], "Well done! Match another Bamboo pair for a streak bonus.");
}

TEST_F(MahjongSpeechTest, TheWhereaboutsCountTilesAndOpenPairs) {
  EXPECT_EQ(Scene->Whereabouts(), "Jadestack, Classic, 5 tiles left, 1 pair open");
  ClickTile(TopB);
  EXPECT_EQ(Scene->Whereabouts(),
            "Jadestack, Classic, 5 tiles left, 1 pair open, Water tile, row 3, column 5, layer 3, chosen");
}

TEST_F(MahjongSpeechTest, AHintSaysWhichTilesGlow) {
  ClickOn("Hint (3)");
  Frame();
  EXPECT_EQ(heard.Events(), (Lines{"Hint: Bamboo tile, row 3, column 4, layer 3, and Bamboo tile, row 4, column 4, "
                                   "layer 3.",
                                   "The two glowing tiles match."}));
}

}  // namespace
}  // namespace jadestack::screentest
