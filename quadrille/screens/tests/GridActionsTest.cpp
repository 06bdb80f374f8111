// The grid screen's other actions: undo, skip, the next grid, the keys and the
// end of the season.
#include <string>

#include "quadrille/core/tests/CardText.h"
#include "quadrille/core/tests/RoundFixture.h"
#include "quadrille/screens/GridLayout.h"
#include "quadrille/screens/tests/ScreenFixture.h"
#include "ui/tests/LatePress.h"
#include "ui/tests/RingOrder.h"
#include "village/ScanMode.h"

namespace quadrille::testing {
namespace {

class GridActions : public ScreenTest {
 protected:
  // The rectangle of the button with this label in the frame (fails when absent).
  Rectangle ButtonArea(const headless::Frame& frame, std::string_view label) {
    // The label's own text area is returned; it lies within the button, so a click on it reaches
    // the button. A missing label throws, as an ASSERT can't be used in a function that returns a
    // value.
    std::vector<headless::DrawCall> calls = TextCalls(frame, label);
    if (calls.empty()) throw std::logic_error("no button " + std::string(label));
    const Rectangle text = calls.front().Design;
    return {text.x, text.y, text.width, text.height};
  }
  // Clicks the button with this label as the last frame drew it.
  const headless::Frame& ClickButton(std::string_view label) { return Click(ButtonArea(Frame(), label)); }
  // Chooses a button of the open dialog by its label.
  void Choose(std::string_view label) {
    ASSERT_TRUE(gui.Dialog().has_value());
    // A copy, because choosing a button can close this dialog or open another while its buttons
    // are still being read.
    const ::Dialog dialog = *gui.Dialog();
    for (std::size_t i = 0; i < dialog.Buttons.size(); ++i)
      if (dialog.Buttons[i].Label == label) return gui.Choose(dialog, static_cast<int>(i));
    FAIL() << "no dialog button " << label;
  }
  // A Poker Hands round with every place but the last filled.
  CardRound PokerOneCardShort() {
    CardRound round = RoundWith(CardGame::PokerHands, {}, "2S");
    // Places 0 to 23 are filled on the round itself, without a screen, so no message is sent and
    // no village is paid.
    for (std::int32_t p = 0; p < 24; ++p) EXPECT_TRUE(round.Place(p, {}));
    // Gains and history of the set-up are dropped: the season's total then counts only what the
    // 25th card brings, and there is no earlier step to take back.
    round.Earned = ResourceBag{};
    round.History.clear();
    return round;
  }
};

TEST_F(GridActions, UndoGivesTheGainsBackAndThenTheCard) {
  // Row 0 becomes 7 + 10 + 4 = 21 with the click on place 0, which pays 2 Bamboo.
  Continue(RoundWith(CardGame::Make21, {{1, "KH"}, {2, "4S"}}, "7C"));
  Frame();
  ClickPlace(0);
  TakeMessages();

  ClickButton("Undo (1)");

  EXPECT_EQ(TakeMessages(), std::vector<GameMessage>{TakenBack{Bag({{Resource::Bamboo, 2}})}});
  EXPECT_TRUE(host.Village.Resources.IsEmpty());
  EXPECT_FALSE(Grid().Round->Grid[0].has_value());
  EXPECT_EQ(Grid().Round->Current(), CardOf("7C"));
  EXPECT_EQ(Grid().Message, "You have your last card back. Click the place where you want this card.");
  EXPECT_FALSE(Grid().ShowLast);
  EXPECT_EQ(TextCalls(Frame(), "Undo (0)").size(), 1u);
}

TEST_F(GridActions, UndoIsRefusedWhenTheVillageNoLongerHoldsTheGains) {
  Continue(RoundWith(CardGame::Make21, {{1, "KH"}, {2, "4S"}}, "7C"));
  Frame();
  ClickPlace(0);
  // The undo would have to take back the 2 Bamboo, which the village no longer has. It is refused
  // as a whole: the card stays and the undo is not used up.
  host.Village.Resources = ResourceBag{};  // spent on a building meanwhile
  TakeMessages();

  EXPECT_FALSE(Grid().CanUndo());
  Press(KEY_U);

  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(Grid().Round->Grid[0], CardOf("7C"));
  EXPECT_EQ(Grid().Round->UndosLeft, 1);
}

TEST_F(GridActions, WithNoUndosLeftTheButtonShowsZeroAndDoesNothing) {
  CardRound round = RoundWith(CardGame::PokerHands, {}, "7C");
  round.UndosLeft = 0;
  Continue(round);
  Frame();
  // The placement leaves a step that could be taken back, so only the count of 0 stands in the
  // way, for the click as well as for the U key.
  ClickPlace(3);
  TakeMessages();

  const headless::Frame& frame = Frame();
  std::vector<headless::DrawCall> label = TextCalls(frame, "Undo (0)");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_LT(label[0].Tint.a, 255) << "drawn as disabled";
  Click(ButtonArea(frame, "Undo (0)"));
  Press(KEY_U);
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(Grid().Round->Grid[3], CardOf("7C"));
}

TEST_F(GridActions, PokerHandsHasNoSkipButtonAndIgnoresS) {
  Continue(RoundWith(CardGame::PokerHands, {}, "7C"));
  const headless::Frame& frame = Frame();
  // Searched as part of the whole text, since the label would end in a count. Finding Back to
  // village shows that the buttons were drawn at all.
  EXPECT_EQ(frame.AllText().find("Skip this card"), std::string::npos);
  EXPECT_EQ(TextCalls(frame, "Back to village").size(), 1u);
  Press(KEY_S);
  EXPECT_EQ(Grid().Round->Current(), CardOf("7C"));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(GridActions, SkipsAreGuardedForHalfASecondAndRunOut) {
  Continue(RoundWith(CardGame::Make21, {}, "7C"));
  Frame();
  ASSERT_EQ(TextCalls(Frame(), "Skip this card (2)").size(), 1u);

  Press(KEY_S);
  EXPECT_EQ(Grid().Round->SkipsLeft, 1);
  EXPECT_EQ(Grid().Message, "A new card. Click the place where you want this card.");
  EXPECT_EQ(TakeMessages(), std::vector<GameMessage>{BoardChanged{}});

  // The clock has moved on by less than half a second, so this press is dropped without using a
  // skip.
  Press(KEY_S);
  EXPECT_EQ(Grid().Round->SkipsLeft, 1) << "a second press within half a second is a bounce";

  headless::AdvanceClock(0.5);
  ClickButton("Skip this card (1)");
  EXPECT_EQ(Grid().Round->SkipsLeft, 0);
  const headless::Frame& frame = Frame();
  std::vector<headless::DrawCall> label = TextCalls(frame, "Skip this card (0)");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_LT(label[0].Tint.a, 255) << "no skips left: disabled";
}

TEST_F(GridActions, AFullGridWaitsForNextGridAndStillAllowsUndo) {
  CardRound round = RoundWith(CardGame::Make21, {}, "2S");
  // Eight places are filled beforehand, so that the click on place 8 is the one that fills the
  // grid.
  for (std::int32_t p = 0; p < 8; ++p) ASSERT_TRUE(round.Place(p, {}));
  Continue(round);
  gui.SetScanSeconds(5);  // one-button play, slow enough not to step during the test
  Frame();
  ClickPlace(8);
  TakeMessages();
  ASSERT_TRUE(gui.ScanArea().has_value());
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), GridLayout::NextGridButton)) << "the ring waits on Next grid";

  const headless::Frame& full = Frame();
  EXPECT_EQ(TextCalls(full, "Next grid").size(), 1u);
  EXPECT_EQ(TextCalls(full, "Make 21, grid 1 of 3").size(), 1u);
  // Three grids of 9 places take 27 cards; 27 - 9 = 18 are left. A full grid is not cleared by
  // itself, so its last card can still be taken back.
  EXPECT_EQ(TextCalls(full, "18 cards to go").size(), 1u);
  EXPECT_TRUE(Grid().CanUndo());

  Click(GridLayout::NextGridButton);

  // GridNumber counts from 0, the panel from 1: 1 is shown as grid 2 of 3.
  EXPECT_EQ(Grid().Round->GridNumber, 1);
  EXPECT_EQ(Grid().Message, GridScene::PlaceHint);
  EXPECT_EQ(TakeMessages(), std::vector<GameMessage>{BoardChanged{}});
  ASSERT_TRUE(gui.ScanArea().has_value());
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), GridLayout::PlaceRect(3, 0))) << "the ring starts on the first place";
  const headless::Frame& next = Frame();
  EXPECT_EQ(TextCalls(next, "Make 21, grid 2 of 3").size(), 1u);
  EXPECT_TRUE(TextCalls(next, "Next grid").empty());
  EXPECT_FALSE(Grid().CanUndo()) << "the new grid has no step to take back";
}

TEST_F(GridActions, AfterAPlacementTheRingGoesOnToTheNextFreePlaceNotToSkipOrUndo) {
  CardRound round = RoundWith(CardGame::Make21, {}, "2S");
  // Places 3, 5 and 8 stay free. From 3 the ring goes on to 5; after 8 the search starts again at
  // 0 and finds 5.
  for (std::int32_t p : {0, 1, 2, 4, 6, 7}) ASSERT_TRUE(round.Place(p, {}));
  round.History.clear();
  Continue(round);
  gui.SetScanSeconds(5);
  Frame();
  const auto ringOn = [&](std::int32_t place) {
    return gui.ScanArea() && Gui::SameArea(*gui.ScanArea(), GridLayout::PlaceRect(3, place));
  };
  ClickPlace(3);
  EXPECT_TRUE(ringOn(5)) << "the next free place";
  ClickPlace(8);
  EXPECT_TRUE(ringOn(5)) << "from the last place, round to the first free one";
}

TEST_F(GridActions, TheRingReachesTheSpendingButtonsOnlyPastBackAndEndingRestsOnKeepPlaying) {
  CardRound full = RoundWith(CardGame::Make21, {}, "2S");
  for (std::int32_t p = 0; p < 9; ++p) ASSERT_TRUE(full.Place(p, {}));
  struct Case {
    const char* Name;
    CardRound Round;
    std::vector<std::string> Order;
  };
  const Case cases[] = {
      {"Make 21",
       RoundWith(CardGame::Make21, {{1, "KH"}}, "7C"),
       {"Records", "Settings", "board", "How to play", "Back to village", "Skip this card (2)", "End season"}},
      {"Poker Hands",
       RoundWith(CardGame::PokerHands, {}, "7C"),
       {"Records", "Settings", "board", "How to play", "Back to village", "End season"}},
      {"a full grid", full, {"Records", "Settings", "Next grid", "How to play", "Back to village", "End season"}},
  };
  // The full grid has to stay the last case: the hint checked after the loop is read from the
  // screen it leaves open.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Continue(c.Round);
    Frame();
    EXPECT_EQ(uitest::RingOrder(gui, Frame()), c.Order);
  }
  EXPECT_EQ(Grid().Message, GridScene::FullGridHint) << "a round resumed on a full grid points to Next grid";
  gui.SetScanSeconds(1);
  ClickButton("End season");
  ASSERT_TRUE(gui.Dialog().has_value());
  std::vector<std::string> labels;
  for (const DialogButton& button : gui.Dialog()->Buttons) labels.push_back(button.Label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Keep playing", "End the season"})) << "ending is the last step";
  EXPECT_EQ(gui.ScanIndex(), 0) << "the ring starts on Keep playing";
  // Of three steps, two rest on Keep playing and one on End the season; the fourth starts the
  // round again, so playing on gets twice the time of ending.
  EXPECT_EQ(uitest::DialogSteps(
                gui, [&] { Frame(); }, 4),
            (std::vector<std::string>{"Keep playing", "Keep playing", "End the season", "Keep playing"}))
      << "the ring rests on Keep playing";
}

TEST_F(GridActions, OneSwitchAtFiveSecondsWithEveryPressLatePlaysAWholeRoundAsMeant) {
  Continue(RoundWith(CardGame::PokerHands, {}, "7C"));
  gui.SetScanSeconds(5);
  // Frames of 0.05 s make the 0.2 s delay four frames long, well inside the 5 s step.
  headless::SetFrameStep(0.05);
  Frame();
  const int undos = Grid().Round->UndosLeft;
  for (std::int32_t card = 0; card < 25; ++card) {
    SCOPED_TRACE(card);
    ASSERT_TRUE(gui.ScanArea().has_value());
    // The player wants the place the ring was sent to, and presses 0.2 s after it moved on.
    const Rectangle meant = *gui.ScanArea();
    // The ring's own position is the target, so a placement that sent it anywhere but to the next
    // place in order stops the test here.
    ASSERT_TRUE(Gui::SameArea(meant, GridLayout::PlaceRect(5, card))) << "the next free place, in order";
    ASSERT_TRUE(uitest::ChooseLate(
        gui, [&] { Frame(); }, meant, 0.2f));
    // Any dialog ends the loop, also one opened by a wrong press; the title checked below tells
    // the two apart.
    if (gui.Dialog()) break;  // the last card ends the season
    EXPECT_TRUE(Grid().Round->Grid[static_cast<std::size_t>(card)].has_value());
  }
  ASSERT_TRUE(gui.Dialog().has_value());
  EXPECT_EQ(gui.Dialog()->Title, "Well played!") << "the whole grid, nothing skipped or ended early";
  EXPECT_EQ(Grid().Round->UndosLeft, undos) << "no undo spent";
}

TEST_F(GridActions, EscapeLeavesButNotThroughADialog) {
  Continue(RoundWith(CardGame::PokerHands, {}, "7C"));
  Frame();
  ClickButton("How to play");
  ASSERT_TRUE(gui.Dialog().has_value());
  EXPECT_EQ(gui.Dialog()->Title, "Poker Hands");
  // While a dialog is open it takes the key, and the screen below does not act on that press.
  Press(KEY_ESCAPE);
  EXPECT_EQ(host.Leaves, 0) << "Escape closed the dialog";
  EXPECT_FALSE(gui.Dialog().has_value());
  Press(KEY_ESCAPE);
  EXPECT_EQ(host.Leaves, 1);
}

TEST_F(GridActions, TheLastCardClosesTheSeasonInTheSameFrame) {
  Continue(PokerOneCardShort());
  Frame();
  TakeMessages();

  ClickPlace(24);

  ASSERT_TRUE(gui.Dialog().has_value());
  EXPECT_EQ(gui.Dialog()->Title, "Well played!");
  std::vector<GameMessage> sent = TakeMessages();
  ASSERT_EQ(sent.size(), 2u);
  // get_if gives null for a message of another kind, so the ASSERT has to stand before the first
  // use.
  const auto* finished = std::get_if<RoundFinished>(&sent[1]);
  ASSERT_NE(finished, nullptr);
  EXPECT_EQ(finished->Bonus.Count(Resource::Lantern), 1);
  // The last card, the king of hearts, ends the bottom row 9H 10H JH QH KH.
  ResourceBag earned = Bag({{Resource::Bamboo, 6}});
  // The helper emptied Earned, so the season's total is the 6 Bamboo of the last row plus the
  // bonus.
  earned.Add(finished->Bonus.Counts);
  EXPECT_EQ(gui.Dialog()->Message,
            "Your last card: Straight flush. You get 6 Bamboo.\nBonus at the end: " + finished->Bonus.Describe() +
                ".\nThis season you gathered " + earned.Describe() + ".");
  // The table lets go of the round, which makes SaveBoard return nothing, while the grid screen
  // keeps its own pointer to it.
  EXPECT_EQ(table->Round, nullptr) << "a finished round is no longer saved";
  EXPECT_TRUE(Grid().Finished);
  EXPECT_EQ(Grid().Message, "The season is over. Your village is waiting.");
}

TEST_F(GridActions, AFullRoundReportsItsTotalAndBestLineAndItsDialogTellsTheNewBests) {
  host.GameKey = "quadrille";
  Continue(PokerOneCardShort());
  Frame();
  TakeMessages();

  ClickPlace(24);

  std::vector<GameMessage> sent = TakeMessages();
  ASSERT_EQ(sent.size(), 2u);
  const auto* finished = std::get_if<RoundFinished>(&sent[1]);
  ASSERT_NE(finished, nullptr);
  RoundResult full;
  full.Variant = "Poker Hands";
  full.Completed = true;
  full.Total = 6;  // the straight flush paid 6 Bamboo, the bonus not counted
  full.BestLine = 6;
  EXPECT_EQ(finished->Result, full);
  ASSERT_TRUE(gui.Dialog().has_value());
  EXPECT_TRUE(gui.Dialog()->Message.ends_with(".\nNew bests: Poker Hands 6 and the best single line 6."))
      << gui.Dialog()->Message;

  // The same round again sets nothing new and its dialog says nothing of bests.
  gui.DropDialog();
  // The second round again ends at 6: a best has to be beaten, not only matched, to be named.
  Continue(PokerOneCardShort());
  Frame();
  ClickPlace(24);
  ASSERT_TRUE(gui.Dialog().has_value());
  EXPECT_EQ(gui.Dialog()->Message.find("best"), std::string::npos) << gui.Dialog()->Message;
}

TEST_F(GridActions, EndingEarlySendsAnEmptyBonusAndOffersTheWaysOn) {
  Continue(RoundWith(CardGame::PokerHands, {}, "7C"));
  Frame();
  ClickButton("End season");
  ASSERT_TRUE(gui.Dialog().has_value());
  EXPECT_EQ(gui.Dialog()->Title, "End the season now?");
  TakeMessages();

  Choose("End the season");

  RoundResult early;
  // Everything but the variant keeps its default, where the full round sets Completed, Total and
  // BestLine.
  early.Variant = "Poker Hands";
  EXPECT_EQ(TakeMessages(), (std::vector<GameMessage>{RoundFinished{{}, early}}));
  EXPECT_EQ(host.Village.SeasonsPlayed, 1);
  ASSERT_TRUE(gui.Dialog().has_value());
  EXPECT_EQ(gui.Dialog()->Title, "Season over");
  EXPECT_EQ(gui.Dialog()->Message, "This season you gathered nothing this time.");
  std::vector<std::string> labels;
  for (const DialogButton& button : gui.Dialog()->Buttons) labels.push_back(button.Label);
  // After Play again comes the other rule set, here Make 21 as the round was Poker Hands.
  EXPECT_EQ(labels, (std::vector<std::string>{"Play again", "Play Make 21", "Visit the village"}));

  Choose("Visit the village");
  EXPECT_EQ(host.Leaves, 1);
}

TEST_F(GridActions, AFinishedScreenIsInertUntilTheNextRound) {
  Continue(RoundWith(CardGame::Make21, {}, "7C"));
  Frame();
  ClickButton("End season");
  Choose("End the season");
  // The test's host does not take the screen away, so the finished grid is still there to be
  // clicked.
  Choose("Visit the village");
  TakeMessages();

  ClickPlace(0);
  Press(KEY_S);
  const headless::Frame& frame = Frame();
  EXPECT_FALSE(Grid().Round->Grid[0].has_value());
  EXPECT_EQ(Grid().Round->SkipsLeft, 2);
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(TextCalls(frame, "Seven of clubs").empty()) << "no current card once the season is over";
  EXPECT_FALSE(gui.Dialog().has_value()) << "the closing dialog is shown once";
}

TEST_F(GridActions, PlayAgainDealsAFreshRoundAndReportsItOnce) {
  Continue(RoundWith(CardGame::Make21, {}, "7C"));
  Frame();
  ClickButton("End season");
  Choose("End the season");
  // Play again gives the grid screen another round; this pointer keeps the old one alive for the
  // comparison.
  const std::shared_ptr<CardRound> old = Grid().Round;
  TakeMessages();

  Choose("Play again");

  EXPECT_EQ(TakeMessages(), std::vector<GameMessage>{BoardChanged{}});
  ASSERT_NE(table->Round, nullptr);
  EXPECT_EQ(table->Round->Game, CardGame::Make21);
  EXPECT_NE(table->Round->Deck, old->Deck);
  EXPECT_NE(table->Round->Signs, old->Signs);
  EXPECT_TRUE(
      std::none_of(table->Round->Grid.begin(), table->Round->Grid.end(), [](auto& p) { return p.has_value(); }));
  EXPECT_EQ(Grid().Round, table->Round);
  EXPECT_FALSE(Grid().Finished);
}

// Placing with the ring alone, one by one and by rows: by rows a place that
// shares its row with another free place takes two presses (its row, then it);
// a place alone in its row, and Next grid, one.
class RingPlay : public GridActions, public ::testing::WithParamInterface<ScanMode> {
 protected:
  // Hides the Choose of GridActions, which takes a dialog label. A quoted label given here would
  // turn into true and press the switch; in RingPlay the other is reached only as
  // GridActions::Choose.
  void Choose(bool sharesItsRow) {
    const int presses = GetParam() == ScanMode::ByRows && sharesItsRow ? 2 : 1;
    for (int i = 0; i < presses; ++i) Press(KEY_SPACE);
  }
};

TEST_P(RingPlay, EachPlacementSendsTheRingToTheNextFreePlaceAndTheFullGridToNextGrid) {
  CardRound round = RoundWith(CardGame::Make21, {}, "2S");
  // Places 3, 4, 5 and 8 are free. The click on 3 leaves 4 and 5 in one row, and 8 alone beside 6
  // and 7.
  for (std::int32_t p : {0, 1, 2, 6, 7}) ASSERT_TRUE(round.Place(p, {}));
  round.History.clear();
  Continue(round);
  gui.SetScanSeconds(5);  // one-button play, slow enough not to step during the test
  gui.SetScanByRows(GetParam() == ScanMode::ByRows);
  Frame();
  ClickPlace(3);
  Frame();
  Choose(true);  // 4, beside 5
  EXPECT_TRUE(Grid().Round->Grid[4].has_value());
  Frame();
  Choose(false);  // 5, alone in its row now
  EXPECT_TRUE(Grid().Round->Grid[5].has_value());
  Frame();
  Choose(false);  // 8, round past the filled places
  EXPECT_TRUE(Grid().Round->Grid[8].has_value());
  Frame();
  Choose(false);  // Next grid
  EXPECT_EQ(Grid().Round->GridNumber, 1);
}

// AllMembers supplies the modes, so the list is not repeated here. Choose gives one press a place
// in any mode but ByRows, which a new mode has to fit. The member's name becomes the test's
// suffix.
INSTANTIATE_TEST_SUITE_P(EveryScanMode, RingPlay, ::testing::ValuesIn(AllMembers<ScanMode>()),
                         [](const auto& param) { return std::string(MemberName(param.param)); });

}  // namespace
}  // namespace quadrille::testing
