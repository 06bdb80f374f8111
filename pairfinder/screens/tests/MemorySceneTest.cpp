/*
 * Plays rounds at the card table through simulated clicks, keys and the one-button ring, then
 * reads back what came of it. Deal builds a table on a fresh round and draws it once. After that
 * an input goes through the table to the play scene, which changes the round, words a message and
 * puts an event in Host.Sent. Scene and Round look these objects up anew at each call, because the
 * table swaps its scene and a new game replaces the round. Deal must come first, as there is no
 * table before it. RingPlay repeats the ring's part for each scan mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>

#include "pairfinder/screens/MemoryScene.h"
#include "pairfinder/screens/MemoryTable.h"
#include "pairfinder/screens/tests/PairfinderFixture.h"
#include "ui/tests/LatePress.h"
#include "ui/tests/RingOrder.h"
#include "village/ScanMode.h"

namespace {

using namespace pairfinder;
using pairfindertest::PlainSetup;
using pairfindertest::SetsOnTable;
using pairfindertest::TwoStrangers;

class PlayScreen : public pairfindertest::PairfinderFixture {
 protected:
  // A table showing a fresh round of the setup.
  void Deal(MemorySetup setup) {
    // Replaces the table of an earlier Deal, so references into that table's scene or round must
    // not be kept across this call.
    Table = std::make_unique<MemoryTable>(Host, setup, MemoryRound::Start(setup, {}, Random), Random);
    Frame(*Table);
  }
  // The cast is to a reference, so it throws std::bad_cast when another scene, such as the menu,
  // is up. A test then fails instead of reading the wrong object.
  MemoryScene& Scene() { return dynamic_cast<MemoryScene&>(*Table->Scene); }
  MemoryRound& Round() { return *Scene().Round; }
  const headless::Frame& ClickCard(int index) { return Click(*Table, Scene().CardRect(index)); }
  // Turns two cards that do not belong together and returns the frame of the second click, the one
  // in which the miss is told. The cards are left open: the caller decides how to carry on.
  const headless::Frame& Miss() {
    const auto [a, b] = TwoStrangers(Round());
    ClickCard(a);
    return ClickCard(b);
  }

  // Null until Deal is called, and Scene, Round and the clicks all go through it.
  std::unique_ptr<MemoryTable> Table;
};

// Six players share the bar at three text scales, one of them with a long name. Each name has to
// fit its share of the width without its text going below size 26.
TEST_F(PlayScreen, SixNamesInTheTopBarKeepAtLeastTheNormalTextSize) {
  MemorySetup setup = PlainSetup(PlayMode::TakingTurns);
  while (setup.Players.size() < 6) setup.AddPlayer();
  setup.Players[2].Name = "Bartholomew";
  for (float scale : {1.0f, 1.15f, 1.3f}) {
    SCOPED_TRACE(scale);
    // The scale is set before Deal, so the table is built and first drawn at that scale.
    gui.SetScale(scale);
    Deal(setup);
    const headless::Frame& frame = Frame(*Table);
    int names = 0;
    for (const headless::DrawCall& call : frame.OfKind(headless::DrawKind::Text)) {
      // The top bar's names only: not the set counts below them nor the button beside the bar.
      if (call.Design.y > 110 || call.Design.x > 1348 || call.Text.find("set") != std::string::npos) continue;
      ++names;
      EXPECT_GE(call.Size, 26.0f) << call.Text;
      // A sixth of the bar is (1316 - 60) / 6, about 209.3. Less 92 that leaves about 117.3 for a
      // name, and the 0.5 allows for rounding.
      EXPECT_LE(call.Design.width, (1316 - 60) / 6.0f - 92 + 0.5f) << call.Text;
    }
    // Guards the filter above: if it let no names through, the checks in the loop would pass
    // without testing anything.
    EXPECT_EQ(names, 6);
  }
}

TEST_F(PlayScreen, TypingAColumnLetterThenARowNumberTurnsThatCard) {
  Deal(PlainSetup());
  // The card numbers expected below are worked out for four columns, so the test stops here if the
  // board is laid out otherwise.
  ASSERT_EQ(Round().Columns, 4);

  Press(*Table, KEY_C);
  EXPECT_EQ(Scene().Message, "C and which number?");
  Press(*Table, KEY_TWO);
  // Cards are numbered from 0 along the rows: C is column 2 and the second row starts at 4, so C2
  // is 4 + 2 = 6.
  EXPECT_EQ(Round().Open, std::vector<int>{6}) << "C2 on four columns";

  Press(*Table, KEY_D);
  Press(*Table, KEY_KP_3);
  EXPECT_EQ(Round().Open.size(), 2u) << "the keypad's numbers too";
}

// Twelve cards on four columns give columns A to D and three rows, so E names no column and A4 no
// card.
TEST_F(PlayScreen, ALetterBeyondTheColumnsOrANumberAloneTurnsNothing) {
  Deal(PlainSetup());
  const std::string before = Scene().Message;
  Press(*Table, KEY_E);
  EXPECT_EQ(Scene().Message, before);
  // No letter is waiting at this point, since E was not taken as one, so the number has nothing to
  // complete.
  Press(*Table, KEY_TWO);
  Press(*Table, KEY_A);
  Press(*Table, KEY_FOUR);  // only three rows
  EXPECT_TRUE(Round().Open.empty());
  EXPECT_TRUE(Host.Sent.empty());
}

// Each way of carrying on starts from its own new table with a miss showing, and has to lead to
// the same state, message and single event.
TEST_F(PlayScreen, AfterAMissOnlyCarryingOnTurnsTheCardsBackAndPassesTheTurn) {
  struct Way {
    const char* Name;
    std::function<void(int faceDown)> CarryOn;
  };
  // The lambdas hold the fixture and not a table, so they act on whichever table the latest Deal
  // made.
  const std::vector<Way> ways{
      {"a click on the board", [this](int faceDown) { ClickCard(faceDown); }},
      {"Space", [this](int) { Press(*Table, KEY_SPACE); }},
      {"Flip them back", [this](int) { ClickLabel(*Table, "Flip them back"); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.Name);
    Deal(PlainSetup(PlayMode::TakingTurns));
    const headless::Frame& missed = Miss();
    EXPECT_TRUE(ShowsPart(missed, "Not a set this time. Look as long as you like."));
    ASSERT_TRUE(Round().IsMissShowing());
    const std::vector<int> open = Round().Open;
    // Looks for a card that a click would normally turn. Only the two missed cards are face up, so
    // the search ends within the first three cards.
    int faceDown = 0;
    while (Round().IsFaceUp(faceDown)) ++faceDown;

    // The two flips of the miss sent events of their own; dropping them leaves just what carrying
    // on sends.
    Host.Sent.clear();
    way.CarryOn(faceDown);
    EXPECT_TRUE(Round().Open.empty());
    EXPECT_FALSE(Round().IsFaceUp(faceDown)) << "the click did not turn a card";
    // Turns count from 0, so 1 is the second player, whom the message calls Player 2.
    EXPECT_EQ(Round().Turn, 1);
    EXPECT_EQ(Scene().Message, "Player 2, find 2 cards that belong together.");
    ASSERT_EQ(Host.Sent.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<BoardChanged>(Host.Sent[0]));
  }
}

TEST_F(PlayScreen, SpaceDoesNotCarryOnInOneButtonPlayWhereItChoosesTheRingsTarget) {
  Deal(PlainSetup());
  // Setting a step time switches one-button play on, and 100 seconds is long enough that the ring
  // does not step by itself during the test.
  gui.SetScanSeconds(100);
  Miss();
  // Puts the ring on End game, so that Space has a visible effect there: the question opens, while
  // the miss stays as it was.
  gui.MoveScan(MemoryScene::EndArea, 0);
  Frame(*Table);
  Press(*Table, KEY_SPACE);
  EXPECT_TRUE(Round().IsMissShowing());
  EXPECT_EQ(DialogTitle(), "End this game now?");
}

TEST_F(PlayScreen, EveryFlipIsWordedAndTellsTheHostOnlyWhenItTurnedACard) {
  Deal(PlainSetup());
  // The set and its goal are read before any card is turned, and the expected messages are built
  // from them, so the test holds for whatever cards were dealt.
  const std::vector<int> set = SetsOnTable(Round()).at(0);
  const std::string goal = Round().GoalOf(set[0]);

  ClickCard(set[0]);
  EXPECT_EQ(Scene().Message, Round().FrontOf(set[0]).Name() + ". Pick 1 more. Looking for: " + goal + ".");
  ASSERT_EQ(Host.Sent.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<BoardChanged>(Host.Sent[0])) << "nothing earned, the board is saved";

  // Calls the flip directly, so the check does not depend on how a click on an open card is
  // handled.
  Scene().FlipCard(gui, set[0]);
  EXPECT_EQ(Scene().Message, Round().LabelOf(set[0]) + " is already open.");
  EXPECT_EQ(Host.Sent.size(), 1u) << "an open card sends nothing";

  const headless::Frame& found = ClickCard(set[1]);
  EXPECT_EQ(Scene().Message, goal + "! Well done.");
  ASSERT_EQ(Host.Sent.size(), 2u);
  // A found set sends Earned where a plain flip sends BoardChanged. The pointer is null for any
  // other event, which the next line catches before it is used.
  const auto* earned = std::get_if<Earned>(&Host.Sent[1]);
  ASSERT_NE(earned, nullptr);
  EXPECT_TRUE(ShowsPart(found, earned->Amount.Describe("+"))) << "the gains float over the card";
}

TEST_F(PlayScreen, AfterACardOrAFoundSetTheRingGoesOnToTheNextFaceDownCardNotToPeek) {
  Deal(PlainSetup());
  gui.SetScanSeconds(100);
  const int last = static_cast<int>(Round().Cards.size()) - 1;
  // Finds the pair that the last card belongs to, so that turning its partner afterwards completes
  // a set.
  std::vector<int> set;
  for (const std::vector<int>& s : SetsOnTable(Round()))
    if (std::find(s.begin(), s.end(), last) != s.end()) set = s;
  ASSERT_EQ(set.size(), 2u);
  // The ring is known only by its area, so it is compared with the card's rectangle; with no ring
  // at all the answer is false.
  const auto ringOn = [&](int card) {
    return gui.ScanArea() && Gui::SameArea(*gui.ScanArea(), Scene().CardRect(card));
  };

  // The last card in order: the ring wraps round to the first card.
  ClickCard(last);
  Frame(*Table);
  EXPECT_TRUE(ringOn(0));

  const int other = set[0] == last ? set[1] : set[0];
  ClickCard(other);
  Frame(*Table);
  ASSERT_TRUE(Round().IsFaceUp(other)) << "found";
  // The partner is never the last card, so other + 1 is still on the board. If it is 10, card 11
  // is face up and the search wraps to (11 + 1) % 12 = 0.
  int next = other + 1;
  while (Round().IsFaceUp(next)) next = (next + 1) % (last + 1);
  EXPECT_TRUE(ringOn(next)) << "the first face-down card after the set's last one";
}

TEST_F(PlayScreen, AFoundSetWhenTakingTurnsNamesWhoGoesAgain) {
  Deal(PlainSetup(PlayMode::TakingTurns));
  const std::vector<int> set = SetsOnTable(Round()).at(0);
  ClickCard(set[0]);
  ClickCard(set[1]);
  // A found set keeps the turn with the same player, whereas a miss passes it on.
  EXPECT_EQ(Scene().Message, Round().GoalOf(set[0]) + "! Player 1 goes again.");
}

TEST_F(PlayScreen, WhileLookingFlipsAskForTheRedButtonAndIAmReadyStartsPlay) {
  MemorySetup setup = PlainSetup(PlayMode::CallItOut);
  // Makes the round begin with every card showing, and flips are refused until that looking is
  // ended.
  setup.LookFirst = true;
  Deal(setup);
  EXPECT_EQ(Scene().Message, "Find 2 cards that belong together. Look first, then press I'm ready.");
  Scene().FlipCard(gui, 0);
  EXPECT_EQ(Scene().Message, "Press the red button first, then pick a card.");
  ClickLabel(*Table, "I'm ready");
  EXPECT_FALSE(Round().IsLooking);
  EXPECT_EQ(Scene().Message, "Call out a card, such as B2. Find 2 cards that belong together.");
}

TEST_F(PlayScreen, ClearingTheBoardShowsTheSummaryWithTheClearingBonus) {
  Deal(PlainSetup());
  // The list of sets is made once, before the first click, so the cards turned on the way do not
  // change what is walked through.
  for (const std::vector<int>& set : SetsOnTable(Round()))
    for (int card : set) ClickCard(card);
  EXPECT_EQ(DialogTitle(), "You found every set!");
  const std::string summary = gui.Dialog()->Message;
  // Each pair is turned without a miss, so six sets take exactly six tries.
  EXPECT_NE(summary.find("6 of 6 sets found in 6 tries."), std::string::npos) << summary;
  EXPECT_NE(summary.find("\nClearing bonus: "), std::string::npos) << summary;
  // The end of the round has to be the last event, after the one for the final set.
  const auto* finished = std::get_if<RoundFinished>(&Host.Sent.back());
  ASSERT_NE(finished, nullptr);
  EXPECT_FALSE(finished->Bonus.IsEmpty());
  EXPECT_EQ(Table->Round, nullptr) << "no board is kept once the round is over";

  ClickLabel(*Table, "Visit the village");
  EXPECT_EQ(Host.Leaves, 1);
}

TEST_F(PlayScreen, ClearingAloneReportsTheMissesAndTheSummaryTellsTheNewBest) {
  Host.GameKey = "pairfinder";
  Deal(PlainSetup(PlayMode::Alone));
  Miss();
  // Carries on in the round itself, past the scene. The miss stays counted, which the result below
  // relies on.
  Round().CarryOn();
  for (const std::vector<int>& set : SetsOnTable(Round()))
    for (int card : set) ClickCard(card);
  const auto* finished = std::get_if<RoundFinished>(&Host.Sent.back());
  ASSERT_NE(finished, nullptr);
  // Compares the result as a whole; fields not named here have their default values.
  EXPECT_EQ(finished->Result, (RoundResult{.Variant = "2", .Completed = true, .Alone = true, .Misses = 1}));
  ASSERT_TRUE(gui.Dialog());
  EXPECT_TRUE(gui.Dialog()->Message.ends_with("\nA new best for the fewest misses: 1.")) << gui.Dialog()->Message;
}

TEST_F(PlayScreen, EndingEarlyShowsGameOverWithoutBonusAndSaysWhenNothingWasEarned) {
  Deal(PlainSetup(PlayMode::TakingTurns));
  // One try without a set gives the summary its "0 of 6" and its singular "1 try".
  Miss();
  ClickLabel(*Table, "End game");
  EXPECT_EQ(DialogTitle(), "End this game now?");
  ClickLabel(*Table, "End the game");
  EXPECT_EQ(DialogTitle(), "Game over");
  EXPECT_EQ(gui.Dialog()->Message,
            "0 of 6 sets found in 1 try.\nPlayer 1: 0, Player 2: 0.\nYou gathered: nothing this time.");
  const auto* finished = std::get_if<RoundFinished>(&Host.Sent.back());
  ASSERT_NE(finished, nullptr);
  EXPECT_TRUE(finished->Bonus.IsEmpty()) << "a season passes all the same";
  EXPECT_EQ(Scene().Message, "The game is over. Everything went to the village.");

  // Behind the closed dialog the finished board takes no more flips or keys.
  Press(*Table, KEY_ESCAPE);  // closes the dialog
  const std::size_t sent = Host.Sent.size();
  // Space could carry on and A then 1 names a whole card, so on a live board these keys could send
  // something. The unchanged count shows that they do nothing here.
  Press(*Table, KEY_SPACE);
  Press(*Table, KEY_A);
  Press(*Table, KEY_ONE);
  EXPECT_EQ(Host.Sent.size(), sent);
}

// Walks the ring once on a board in play and once after a miss, then checks how it moves in the
// question that End game opens.
TEST_F(PlayScreen, TheRingReachesPeekAndEndGameOnlyPastBackAndEndingRestsOnKeepPlaying) {
  struct Case {
    const char* Name;
    bool Missed;  // a miss shows: the cards wait and "Flip them back" is the choice
    std::vector<std::string> Order;
  };
  // The cards come row by row, then Back, then the choices that cost something. While a miss
  // shows, the cards and Peek drop out and carrying on comes first.
  const Case cases[] = {
      {"playing",
       false,
       {"A1", "B1", "C1", "D1", "A2", "B2", "C2", "D2", "A3", "B3", "C3", "D3", "Back", "Peek (1)", "End game"}},
      {"after a miss", true, {"Flip them back", "Back", "End game"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Deal(PlainSetup(PlayMode::Alone));
    if (c.Missed) Miss();
    Frame(*Table);
    EXPECT_EQ(uitest::RingOrder(gui, Frame(*Table)), c.Order) << "the cards are named by their places";
  }
  gui.SetScanSeconds(1);
  // Goes on with the table of the last case, whose miss is still showing.
  ClickLabel(*Table, "End game");
  ASSERT_TRUE(gui.Dialog().has_value());
  EXPECT_EQ(gui.Dialog()->Buttons.back().Label, "End the game") << "ending is the last step";
  EXPECT_EQ(gui.Dialog()->Buttons.front().Label, "Keep playing");
  EXPECT_EQ(gui.ScanIndex(), 0) << "the ring starts on Keep playing";
  // Keep playing comes up twice in a row before End the game does, so the ring stays longest on
  // the choice that changes nothing.
  EXPECT_EQ(uitest::DialogSteps(
                gui, [&] { Frame(*Table); }, 4),
            (std::vector<std::string>{"Keep playing", "Keep playing", "End the game", "Keep playing"}))
      << "the ring rests on Keep playing";
}

// Plays up to 30 presses, each aimed at what the ring is on but made late, and checks that the
// thing meant is still the thing chosen.
TEST_F(PlayScreen, OneSwitchAtFiveSecondsWithEveryPressLateTurnsCardsAndCarriesOnButNeverPeeksOrEnds) {
  gui.SetScanSeconds(5);
  // At 0.05 seconds a frame, one five-second step of the ring takes 100 frames.
  headless::SetFrameStep(0.05);
  Deal(PlainSetup(PlayMode::Alone));
  gui.ResetScan();
  Frame(*Table);
  const int peeks = Round().PeeksLeft;
  // Gives the card whose rectangle the ring is on, or -1 when it is on something else, such as a
  // button.
  const auto cardAt = [&](Rectangle area) {
    for (int card = 0; card < static_cast<int>(Round().Cards.size()); ++card)
      if (Gui::SameArea(Scene().CardRect(card), area)) return card;
    return -1;
  };
  int turned = 0, carriedOn = 0;
  // A dialog ends the loop early, since clearing the board brings up the summary and no cards are
  // left to choose.
  for (int press = 0; press < 30 && !gui.Dialog(); ++press) {
    SCOPED_TRACE(press);
    ASSERT_TRUE(gui.ScanArea().has_value());
    // A copy of the area, taken before the press, because the ring moves on once the choice is
    // made.
    const Rectangle meant = *gui.ScanArea();
    const bool carryOn = Gui::SameArea(meant, MemoryScene::CarryOnArea);
    const int card = cardAt(meant);
    // The ring may offer nothing else here: stopping on Back, Peek, End game or an open card fails
    // the test.
    ASSERT_TRUE(carryOn || (card >= 0 && !Round().IsFaceUp(card))) << "a face-down card, or carrying on";
    ASSERT_TRUE(uitest::ChooseLate(
        gui, [&] { Frame(*Table); }, meant, 0.2f));
    if (carryOn) {
      EXPECT_FALSE(Round().IsWaiting()) << "carried on";
      ++carriedOn;
    } else {
      // The card stays up whether it opens a try, completes a set or makes a miss, so this holds
      // for every card press.
      EXPECT_TRUE(Round().IsFaceUp(card)) << "the card meant was turned";
      ++turned;
    }
  }
  // These lower bounds make sure that the loop really played, with both cards and misses, and did
  // not stop after a few presses.
  EXPECT_GT(turned, 10);
  EXPECT_GT(carriedOn, 2);
  EXPECT_EQ(Round().PeeksLeft, peeks) << "no peek spent";
  EXPECT_FALSE(Scene().Finished) << "the game was not ended";
}

TEST_F(PlayScreen, PlayAgainDealsANewRoundWithTheSameSetup) {
  // Sets of three differ from the two that PlainSetup gives by default, so the size checked at the
  // end shows that the setup was carried over.
  Deal(PlainSetup(PlayMode::Alone, 3));
  Scene().ConfirmEnd(gui);
  ClickLabel(*Table, "End the game");
  ClickLabel(*Table, "Play again");
  Frame(*Table);
  ASSERT_NE(Table->Round, nullptr);
  // The table and its scene have to share one round; a scene left on the old round would show a
  // finished board.
  EXPECT_EQ(&Round(), Table->Round.get());
  EXPECT_EQ(Round().SetSize, 3);
  EXPECT_FALSE(Scene().Finished);
}

TEST_F(PlayScreen, PeekingShowsEveryCardUntilCarryingOn) {
  Deal(PlainSetup());
  // Leaves exactly one peek, so the first P spends it and the second P has none to use.
  Round().PeeksLeft = 1;
  Press(*Table, KEY_P);
  EXPECT_TRUE(Round().IsLooking);
  EXPECT_EQ(Scene().Message, "Here are all the cards. Take your time.");
  EXPECT_EQ(Round().PeeksLeft, 0);
  Press(*Table, KEY_ENTER);
  EXPECT_FALSE(Round().IsLooking);
  Press(*Table, KEY_P);
  EXPECT_FALSE(Round().IsLooking) << "no peek left";
}

TEST_F(PlayScreen, BackAndEscapeOpenTheMenuAndKeepTheRound) {
  Deal(PlainSetup());
  // Kept only to compare addresses: the same address afterwards means that the round was kept and
  // not dealt anew.
  const MemoryRound* round = Table->Round.get();
  Press(*Table, KEY_ESCAPE);
  Frame(*Table);
  // A cast to a pointer gives null for another scene, where Scene() would throw.
  EXPECT_EQ(dynamic_cast<MemoryScene*>(Table->Scene.get()), nullptr);
  EXPECT_EQ(Table->Round.get(), round);
}

TEST_F(PlayScreen, ACardTurnsOverInAFifthOfASecond) {
  Deal(PlainSetup());
  ClickCard(0);
  // The click's own frames take less time than the turn, so the card is still on its way; waiting
  // the full 0.2 seconds must then finish it.
  EXPECT_LT(Scene().Progress[0], 1.0f);
  Wait(*Table, 0.2f);
  EXPECT_FLOAT_EQ(Scene().Progress[0], 1.0f);
  EXPECT_FLOAT_EQ(Scene().Progress[1], 0.0f);
}

// The ring after a miss and after a found set, played with the ring alone, one
// by one and by rows: by rows a card takes two presses (its row, then it), the
// red button, a row of its own, one.
class RingPlay : public PlayScreen, public ::testing::WithParamInterface<ScanMode> {
 protected:
  // Runs before the test calls Deal, so the table is first drawn with the ring already in the mode
  // under test.
  RingPlay() {
    gui.SetScanSeconds(100);  // one-button play, too slow to step during the test
    gui.SetScanByRows(GetParam() == ScanMode::ByRows);
  }
  int CardPresses() const { return GetParam() == ScanMode::ByRows ? 2 : 1; }
  void PressTimes(int presses) {
    for (int i = 0; i < presses; ++i) Press(*Table, KEY_SPACE);
  }
  // The card the ring is on, or -1.
  int RingCard() {
    for (int card = 0; card < static_cast<int>(Round().Cards.size()); ++card)
      if (gui.ScanArea() && Gui::SameArea(*gui.ScanArea(), Scene().CardRect(card))) return card;
    return -1;
  }
  // After the next frame the ring is on a face-down card, which the presses of one card turn.
  void ExpectTheRingTurnsAFaceDownCard() {
    // The ring finds its new place while a frame is drawn, so it is read only after one.
    Frame(*Table);
    const int card = RingCard();
    // A failed ASSERT leaves only this helper and not the test that called it, so both tests call
    // it last.
    ASSERT_GE(card, 0);
    EXPECT_FALSE(Round().IsFaceUp(card));
    PressTimes(CardPresses());
    EXPECT_TRUE(Round().IsFaceUp(card));
  }
};

TEST_P(RingPlay, AfterAMissOnePressCarriesOnAndTheRingIsOnAFaceDownCard) {
  Deal(PlainSetup());
  Miss();
  Frame(*Table);
  ASSERT_TRUE(gui.ScanArea().has_value());
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), MemoryScene::CarryOnArea)) << "not on what held the old place";
  // A single press is enough in both modes, and no dialog afterwards shows that it did not reach
  // End game.
  Press(*Table, KEY_SPACE);
  EXPECT_FALSE(Round().IsMissShowing());
  EXPECT_FALSE(gui.Dialog().has_value());
  ExpectTheRingTurnsAFaceDownCard();
}

TEST_P(RingPlay, AfterAFoundSetTheRingChoosesTheNextFaceDownCard) {
  Deal(PlainSetup());
  const std::vector<int> set = SetsOnTable(Round()).at(0);
  for (int card : set) ClickCard(card);
  ASSERT_TRUE(Round().IsFaceUp(set[0]) && Round().IsFaceUp(set[1]));
  ExpectTheRingTurnsAFaceDownCard();
}

// Makes one run for each member of ScanMode and names it after the member, so a mode added to the
// enum is tested too.
INSTANTIATE_TEST_SUITE_P(EveryScanMode, RingPlay, ::testing::ValuesIn(AllMembers<ScanMode>()),
                         [](const auto& param) { return std::string(MemberName(param.param)); });

}  // namespace
