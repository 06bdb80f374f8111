// Quadrille by ear: the ring says the empty places by row and column, the
// message line comes with the next card, and F8's account of the grid.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "quadrille/core/tests/RoundFixture.h"
#include "quadrille/screens/GridLayout.h"
#include "quadrille/screens/tests/ScreenFixture.h"
#include "ui/tests/HeardSpeech.h"

namespace quadrille::testing {
namespace {

using Lines = std::vector<std::string>;

class GridSpeech : public ScreenTest {
 protected:
  uitest::HeardSpeech heard{gui};
  void SetUp() override {
    gui.ResetScan();
    // Make 21 on its grid of 3 by 3 with two places of the first row taken.
    Continue(RoundWith(CardGame::Make21, {{0, "KH"}, {1, "4S"}}, "7C", {}));
    headless::SetMousePosition({1590, 990});
    Frame();
    Frame();
  }
};

TEST_F(GridSpeech, TheRingSaysTheEmptyPlacesByRowAndColumn) {
  const Lines said = heard.Events();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), std::string(GridScene::PlaceHint) + " Next card: " + Grid().Round->Current()->Name() + ".");
  const struct {
    int Key;
    const char* Said;
  } cases[] = {
      {KEY_TAB, "Row 1, column 3, empty"},  // the first empty place
      {KEY_TAB, "Row 2, column 1, empty"}, {KEY_RIGHT, "Row 2, column 2, empty"}, {KEY_DOWN, "Row 3, column 2, empty"},
      {KEY_UP, "Row 2, column 2, empty"},  {KEY_UP, "Row 1, column 3, empty"},  // the places taken are no targets
  };
  for (const auto& c : cases) {
    Press(c.Key);
    EXPECT_EQ(heard.Moves(), Lines{c.Said}) << "key " << c.Key;
  }
}

TEST_F(GridSpeech, APlacementSaysWhatItPaidAndTheNextCard) {
  heard.Take();
  ClickPlace(2);
  Frame();
  const Lines said = heard.Events();
  ASSERT_FALSE(said.empty());
  EXPECT_TRUE(said.back().starts_with(Grid().Message + " Next card: ")) << said.back();
  EXPECT_TRUE(Grid().Whereabouts().starts_with("Quadrille, ")) << Grid().Whereabouts();
  EXPECT_NE(Grid().Whereabouts().find("next card: " + Grid().Round->Current()->Name()), std::string::npos);
}

}  // namespace
}  // namespace quadrille::testing
