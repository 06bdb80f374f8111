// The game as the shell opens it, the table's inner screens and the rule choice.
#include "quadrille/core/CardSave.h"
#include "quadrille/core/tests/CardText.h"
#include "quadrille/core/tests/RoundFixture.h"
#include "quadrille/screens/ChoiceScene.h"
#include "quadrille/screens/GridLayout.h"
#include "quadrille/screens/QuadrilleGame.h"
#include "quadrille/screens/tests/ScreenFixture.h"
#include "ui/tests/SkippedFrame.h"

namespace quadrille::testing {
namespace {

class Table : public ScreenTest {
 protected:
  // The game keeps a reference to the generator, which has to outlive it.
  QuadrilleGame game{random};

  void Open(const std::optional<nlohmann::ordered_json>& board) {
    // An ASSERT in a helper ends only the helper: after a failed cast the test itself would go on
    // with a null table.
    table = std::dynamic_pointer_cast<CardTable>(game.Open(host, board));
    ASSERT_NE(table, nullptr);
  }
  bool Choosing() const { return dynamic_cast<ChoiceScene*>(table->Scene.get()) != nullptr; }
};

TEST_F(Table, ABoardThatCannotBePlayedOpensTheRuleChoice) {
  // The seven of clubs lies on place 0 and again in the deck, so this board has the right form but
  // breaks the rule that a card occurs once.
  CardRound twice = RoundWith(CardGame::PokerHands, {{0, "7C"}}, "2S");
  twice.Deck.push_back(CardOf("7C"));
  nlohmann::ordered_json invalid = CardSave::Write(twice);
  const std::optional<nlohmann::ordered_json> boards[] = {std::nullopt, nlohmann::ordered_json("not a board"), invalid};
  for (const auto& board : boards) {
    SCOPED_TRACE(board ? board->dump() : "none");
    Open(board);
    EXPECT_TRUE(Choosing());
    Frame();
    // Without a round the table has nothing to save, so a refused board is not written back
    // either.
    EXPECT_EQ(game.SaveBoard(), std::nullopt);
  }
}

TEST_F(Table, ASavedRoundContinuesWhereItStopped) {
  CardRound round = RoundWith(CardGame::Make21, {{4, "KH"}}, "2S");
  // A fresh Make 21 round has 2 skips; 1 shows that the stored count is used.
  round.SkipsLeft = 1;
  Open(CardSave::Write(round));

  EXPECT_FALSE(Choosing());
  EXPECT_EQ(*Grid().Round, round);
  Frame();
  ClickPlace(0);
  // The same step is played on the test's own copy, with the same help from the host, so both
  // boards must come out alike in their stored form.
  ASSERT_TRUE(round.Place(0, host.Help()));
  EXPECT_EQ(game.SaveBoard(), CardSave::Write(round)) << "the board saved is the one played on";
}

TEST_F(Table, ChoosingARuleSetStartsAFreshRound) {
  Open(std::nullopt);
  Frame();
  Click({1000, 420});  // on the Make 21 card, away from its button

  EXPECT_EQ(TakeMessages(), std::vector<GameMessage>{BoardChanged{}});
  ASSERT_NE(table->Round, nullptr);
  EXPECT_EQ(table->Round->Game, CardGame::Make21);
  EXPECT_EQ(table->Round->SkipsLeft, 2);
  // Table and grid screen share one round object, so a placement on the screen is in what
  // SaveBoard writes.
  EXPECT_EQ(Grid().Round, table->Round);
  ASSERT_TRUE(game.SaveBoard().has_value());
  EXPECT_EQ(CardSave::Read(game.SaveBoard()), *table->Round);
}

TEST_F(Table, TheRingStartsOnEachInnerScreensFirstMove) {
  Open(std::nullopt);
  Frame();
  EXPECT_TRUE(gui.ScanArea() && Gui::SameArea(*gui.ScanArea(), gui.Targets().at(2)))
      << "on the first Play button, not on the header's Back";
  // The ring is parked on Back before the choice, so finding it on place 0 afterwards shows that
  // the new screen moved it.
  gui.MoveScan(ChoiceScene::BackButton, 3);
  Click({400, 420});
  Frame();
  Frame();
  EXPECT_FALSE(Choosing());
  ASSERT_TRUE(gui.ScanArea().has_value());
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), GridLayout::PlaceRect(table->Round->Rules().Size(), 0)))
      << "on the first free place";
}

TEST_F(Table, TheSumStandsOnlyOnTheMakeTwentyOneCard) {
  Open(std::nullopt);
  const headless::Frame& frame = Frame();
  std::vector<headless::DrawCall> sum = TextCalls(frame, "= 21");
  ASSERT_EQ(sum.size(), 1u);
  EXPECT_GT(sum[0].Design.x, ChoiceScene::ChoiceRect(1).x);
  EXPECT_EQ(sum[0].Size, 82.8f) << "not scaled by the text size";
  EXPECT_EQ(TextCalls(frame, "Play Poker Hands").size(), 1u);
  EXPECT_EQ(TextCalls(frame, "Play Make 21").size(), 1u);
}

TEST_F(Table, BackToVillageByButtonOrEscape) {
  Open(std::nullopt);
  Frame();
  Click(ChoiceScene::BackButton);
  EXPECT_EQ(host.Leaves, 1);
  Press(KEY_ESCAPE);
  // The test's host counts the leaves and the choice stays open, so the second way out can be
  // tried on the same screen.
  EXPECT_EQ(host.Leaves, 2);
  EXPECT_TRUE(Choosing());
}

// A mouse move over the rule choice that the loop draws no frame for leaves it
// as it was, and one it draws a frame for shows all it changes in that frame,
// with the mouse in a corner and on the Make 21 card.
TEST_F(Table, AMouseMoveOverTheRuleChoiceNeedsNoFrameBeyondTheOneItGets) {
  Open(std::nullopt);
  const auto frame = [&] { Frame(); };
  frame();
  ASSERT_TRUE(Choosing());
  for (const Vector2 from : {Vector2{3, 3}, Vector2{1000, 420}}) {
    // The points are in canvas units and the mouse position in window pixels, hence the conversion
    // through the camera.
    headless::SetMousePosition(GetWorldToScreen2D(from, gui.Camera()));
    frame();
    frame();
    EXPECT_EQ(uitest::PointerMoveChange(gui, frame, uitest::CanvasGrid(20)), "") << from.x << ", " << from.y;
  }
}

}  // namespace
}  // namespace quadrille::testing
