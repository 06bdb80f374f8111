// Quadrille by ear: the ring says the empty places by row and column, the
// message line comes with the next card, and F8's account of the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "quadrille/core/tests/RoundFixture.h"
#include "quadrille/screens/ChoiceScene.h"
#include "quadrille/screens/GridLayout.h"
#include "quadrille/screens/QuadrilleGame.h"
#include "quadrille/screens/tests/ScreenFixture.h"
#include "ui/tests/HeardSpeech.h"
#include "ui/tests/Listening.h"

namespace quadrille::testing {
namespace {

using Lines = std::vector<std::string>;

class GridSpeech : public uitest::Listening<ScreenTest, uitest::HeardSpeech> {
 protected:
  void SetUp() override {
    gui.ResetScan();
    // Make 21 on its grid of 3 by 3 with two places of the first row taken.
    Continue(RoundWith(CardGame::Make21, {{0, "KH"}, {1, "4S"}}, "7C", {}));
    PointerAway();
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

TEST_F(GridSpeech, ACardPlacedByKeySaysOnlyThePlaceTheRingGoesOnTo) {
  // Each key, then one more frame: everything the ring said in between. The
  // next free place may come after the chosen one in the frame's targets (not
  // yet there when the card goes down) or before it (round the grid).
  const struct {
    int Key;
    const char* Said;
  } cases[] = {
      {KEY_TAB, "Row 1, column 3, empty"},   {KEY_ENTER, "Row 2, column 1, empty"},
      {KEY_ENTER, "Row 2, column 2, empty"}, {KEY_DOWN, "Row 3, column 2, empty"},
      {KEY_RIGHT, "Row 3, column 3, empty"}, {KEY_ENTER, "Row 2, column 2, empty"},
  };
  heard.Take();
  for (const auto& c : cases) {
    Press(c.Key);
    Frame();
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

TEST_F(GridSpeech, TheSideButtonsSayWhatTheySpendAndWhatIsLeft) {
  ClickPlace(2);  // a move that can be taken back
  Frame();
  Grid().Round->UndosLeft = 3;
  Grid().Round->SkipsLeft = 2;
  Lines cycle;
  for (std::size_t i = 0; i <= gui.Targets().size(); ++i) {
    Press(KEY_TAB);
    for (const std::string& move : heard.Moves()) cycle.push_back(move);
  }
  for (const char* said : {"How to play", "Back to village", "Undo, 3 left", "Skip this card, 2 left", "End season"})
    EXPECT_NE(std::find(cycle.begin(), cycle.end(), said), cycle.end())
        << said << " in " << ::testing::PrintToString(cycle);
  for (const std::string& move : cycle) EXPECT_FALSE(move.starts_with("Target ")) << "unnamed: " << move;
}

// The rule choice: each Play button says its card, the rules and what they ask.
class RuleChoiceSpeech : public uitest::Listening<ScreenTest, uitest::HeardSpeech> {
 protected:
  QuadrilleGame game{random};
};

TEST_F(RuleChoiceSpeech, EachPlayButtonSaysTheRulesOfItsCard) {
  table = std::dynamic_pointer_cast<CardTable>(game.Open(host, std::nullopt));
  ASSERT_NE(dynamic_cast<ChoiceScene*>(table->Scene.get()), nullptr);
  EXPECT_EQ(table->Whereabouts(), "Quadrille, choose the rules") << "F8";
  PointerAway();
  Frame();
  heard.Take();
  const struct {
    int Key;
    const char* Said;
  } cases[] = {
      {KEY_TAB,
       "Play Poker Hands. Place 25 cards, one at a time, on a grid of 5 by 5. Each row, each column, and both "
       "diagonals "
       "make a poker hand. The better the hand, the more it pays."},  // the ring starts on the first card's button
      {KEY_TAB,
       "Play Make 21. Place the cards on a grid of 3 by 3, three grids in all. Each row, each column, and both "
       "diagonals should add up to 21, or close to it."},
      {KEY_TAB, "Back to village"},
  };
  for (const auto& c : cases) {
    Press(c.Key);
    EXPECT_EQ(heard.Moves(), Lines{c.Said}) << "key " << c.Key;
  }
  table->Start(CardGame::Make21);
  Frame();
  EXPECT_TRUE(table->Whereabouts().starts_with("Quadrille, Make 21, ")) << "F8: " << table->Whereabouts();
}

}  // namespace
}  // namespace quadrille::testing
