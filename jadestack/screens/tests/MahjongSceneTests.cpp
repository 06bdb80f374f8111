// The play screen driven frame by frame with scripted clicks and keys: picking
// and matching tiles, blocked tiles, the topmost tile under the mouse, hints,
// undo and redo, the open pairs, shuffles, the dialogs and leaving.
#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

#include "jadestack/core/MahjongBoard.h"
#include "jadestack/core/ScanPath.h"
#include "jadestack/screens/tests/SceneFixture.h"
#include "ui/Theme.h"
#include "ui/tests/LatePress.h"
#include "ui/tests/RingOrder.h"
#include "village/ScanMode.h"

namespace jadestack::screentest {
namespace {

using shelltest::Drew;
using R = Resource;

// Spares each expected bag below the longer call, so that an amount reads as a plain list of kinds
// and counts.
ResourceBag Bag(const ResourceAmounts& amounts) { return ResourceBag::Of(amounts); }

// Two tiles on one spot, the upper one on the lower: never free together.
const int Lower = SlotAt(6, 4, 0), Upper = SlotAt(6, 4, 1);

// A stuck round: only a stacked pair of one kind is left, so no shuffle can help.
MahjongRound StuckRound(int shuffles) {
  // Upper lies on Lower, so just one of the two can be taken at a time and the Water pair never
  // counts as a match.
  MahjongRound round = RoundWith({{Lower, R::Water}, {Upper, R::Water}});
  // Set on every call because the offer in the stuck dialog depends on it; a round that keeps what
  // RoundWith gives shows "Shuffle (1)" in its panel.
  round.ShufflesLeft = shuffles;
  return round;
}

// A stuck round that a shuffle helps: two stacks whose free tops differ.
MahjongRound StuckTopsRound(int shuffles) {
  // Each stack holds one Water and one Stone, in opposite order, so the two free tiles never match
  // as they lie. With two tiles of each kind on the board, another arrangement can put equal kinds
  // on both free spots, which is what makes a shuffle worth offering here.
  MahjongRound round =
      RoundWith({{TopC, R::Water}, {SlotAt(6, 6, 1), R::Stone}, {TopD, R::Stone}, {SlotAt(8, 6, 1), R::Water}});
  round.ShufflesLeft = shuffles;
  return round;
}

// The round with one standing match of TopA and TopB that paid 1 Water.
MahjongRound WithWaterMatch(MahjongRound round) {
  // Callers leave TopA and TopB out of the round they pass in, so both count as taken already.
  // Their kinds are filled in all the same, because an undo stands them on the board again and
  // they must then be Water tiles.
  round.Board.Kinds[static_cast<std::size_t>(TopA)] = round.Board.Kinds[static_cast<std::size_t>(TopB)] = R::Water;
  // The last field is the kind matched just before this one. With nothing there the match starts a
  // streak of one; the records test below adds an entry with Water there to make it two.
  round.History.push_back({TopA, TopB, R::Water, Bag({{R::Water, 1}}), std::nullopt});
  // Earned and LastKind have to agree with the history entry, as they would after real play. The
  // host's village is not paid here: a test that wants the match to be undoable must put the Water
  // into Host.Village itself.
  round.Earned = Bag({{R::Water, 1}});
  round.LastKind = R::Water;
  return round;
}

// Adds nothing to SceneTest; it gives these tests a suite name of their own.
class MahjongSceneTest : public SceneTest {};

// Three outcomes of a click on a free tile: it is picked up, put down by a second click, or
// replaced as the selection by a tile of another kind. None of them changes the board or tells the
// host anything.
TEST_F(MahjongSceneTest, ASecondClickPutsTheTileDownAndAMismatchSelectsTheNewTile) {
  Show(RoundWith({{TopA, R::Water}, {TopB, R::Stone}, {TopC, R::Water}, {TopD, R::Stone}}));

  ClickTile(TopA);
  EXPECT_EQ(Scene->Selected, TopA);
  // The selected tile is lifted by 8 and tinted gold.
  const Rectangle rect = MahjongScene::TileRect(TopA, TileLayout::Classic());
  bool lifted = false;
  // One and the same draw call has to be at the slot's x, exactly 8 above its resting y, and carry
  // the gold tint's blue value. Other tiles are drawn too, so the loop looks for any face that
  // meets all three.
  for (const headless::DrawCall& face : TileFaces(Frame()))
    lifted |= face.Design.x == rect.x && face.Design.y == rect.y - 8 && face.Tint.b == Theme::Gold.b;
  EXPECT_TRUE(lifted);

  ClickTile(TopA);
  EXPECT_EQ(Scene->Selected, std::nullopt);
  EXPECT_EQ(Scene->Message, MahjongScene::WelcomeMessage);

  // The tile was just put down, so it has to be picked up again before a mismatch can be tried.
  ClickTile(TopA);
  ClickTile(TopB);
  EXPECT_EQ(Scene->Selected, TopB);
  EXPECT_EQ(Scene->Message, "Those two do not match, so the new tile is now selected.");
  EXPECT_EQ(Scene->Round->Board.Remaining(), 4);
  EXPECT_TRUE(Host.Sent.empty());
}

TEST_F(MahjongSceneTest, MatchesPayTheVillageWithStreaksAndShowTheirGainsRising) {
  // The two Seed tiles stay on the board throughout. Without them the second Water match would
  // clear it and the round would end, with a dialog and a bonus in the way of the checks.
  const int left = SlotAt(2, 0, 0), right = SlotAt(12, 0, 0);
  Show(RoundWith(
      {{TopA, R::Water}, {TopC, R::Water}, {TopB, R::Water}, {TopD, R::Water}, {left, R::Seed}, {right, R::Seed}}));

  ClickTile(TopA);
  const headless::Frame& first = ClickTile(TopC);
  // The exact list shows that picking the first tile sent nothing and that the match sent one
  // message.
  EXPECT_EQ(Host.Sent, std::vector<GameMessage>{Earned{Bag({{R::Water, 1}})}});
  EXPECT_EQ(Host.Village.Resources.Count(R::Water), 1);
  EXPECT_TRUE(Scene->Round->Board.Removed[static_cast<std::size_t>(TopA)]);
  EXPECT_EQ(Scene->Message, "Well done! Match another Water pair for a streak bonus.");
  EXPECT_TRUE(Drew(first, "+1 Water"));
  EXPECT_TRUE(Drew(first, "4 tiles left"));
  EXPECT_TRUE(Drew(first, "This season: 1 Water"));

  // The second Water match follows the first directly, so it pays 2 instead of 1. The message
  // carries this match's gain alone, not the total of 3.
  ClickTile(TopB);
  ClickTile(TopD);
  EXPECT_EQ(Host.Sent.back(), GameMessage{Earned{Bag({{R::Water, 2}})}});
  EXPECT_EQ(Scene->Message, "Streak bonus! Match another Water pair for even more.");
  EXPECT_FALSE(Scene->Finished);

  // The gain is the longest of the two motions: it rises for 1.6 s, while the pair has shrunk away
  // after 0.35 s. After this wait both lists must be empty, or the screen would go on asking for
  // frames.
  Wait(1.6f);
  EXPECT_FALSE(Drew(headless::LastFrame(), "+2 Water"));
  EXPECT_TRUE(Scene->Floaters.empty());
  EXPECT_TRUE(Scene->Vanishing.empty());
}

TEST_F(MahjongSceneTest, ABlockedTileShakesForAMomentAndSaysWhy) {
  // Slots in a row are two columns apart, so the tiles at 2 and 6 stand directly against both
  // sides of this one and block it, although it has a Seed partner at 2.
  const int blocked = SlotAt(4, 4, 0);
  Show(RoundWith({{SlotAt(2, 4, 0), R::Seed}, {blocked, R::Seed}, {SlotAt(6, 4, 0), R::Stone}}));

  ClickTile(blocked);
  EXPECT_EQ(Scene->ShakeTile, blocked);
  EXPECT_EQ(Scene->Selected, std::nullopt);
  EXPECT_EQ(Scene->Message, MahjongScene::BlockedMessage);

  const Rectangle rect = MahjongScene::TileRect(blocked, TileLayout::Classic());
  // Finds the blocked tile among all drawn faces by its row and by an x within 4 of its resting
  // place; the neighbours in the row are a whole tile away and cannot be taken for it. A tile that
  // is not found is reported as a failure, since the returned 0 would otherwise look like a tile
  // at rest.
  auto offset = [&](const headless::Frame& frame) {
    for (const headless::DrawCall& face : TileFaces(frame))
      if (face.Design.y == rect.y && std::abs(face.Design.x - rect.x) <= 4) return face.Design.x - rect.x;
    ADD_FAILURE() << "the blocked tile was not drawn";
    return 0.0f;
  };
  float largest = 0;
  // A shaking tile passes through its resting place, so one frame could show an offset near 0. The
  // largest over 15 frames is compared instead.
  for (int frame = 0; frame < 15; ++frame) largest = std::max(largest, std::abs(offset(Frame())));
  EXPECT_GT(largest, 1.0f);
  Wait(0.3f);
  EXPECT_EQ(offset(Frame()), 0.0f);
}

TEST_F(MahjongSceneTest, AClickOnALowerTileUnderAnUpperTilesEdgeGoesToTheUpperTile) {
  const int lower = SlotAt(4, 4, 0), upper = SlotAt(6, 4, 1);
  const Vector2 point{377, 595};
  // These three checks guard the test's own premise: the point must lie on both the lower and the
  // upper tile but beside TopA. If the layout's measures change, they fail here rather than
  // letting the click below hit something else.
  ASSERT_TRUE(CheckCollisionPointRec(point, MahjongScene::TileRect(lower, TileLayout::Classic())));
  ASSERT_TRUE(CheckCollisionPointRec(point, MahjongScene::TileRect(upper, TileLayout::Classic())));
  ASSERT_FALSE(CheckCollisionPointRec(point, MahjongScene::TileRect(TopA, TileLayout::Classic())));

  // The lower tile is free in both cases; the upper one is blocked by TopA in the second.
  const std::tuple<bool, std::optional<int>, int> cases[] = {{false, upper, -1}, {true, std::nullopt, upper}};
  // In the first case the upper tile is free and takes the click; -1 means that no tile shakes. In
  // the second TopA blocks the upper tile, and the click must not fall through to the free lower
  // one: nothing is selected and the upper tile shakes.
  for (const auto& [covered, selected, shaken] : cases) {
    std::map<int, Resource> present{{lower, R::Water}, {upper, R::Stone}};
    if (covered) present[TopA] = R::Seed;
    Show(RoundWith(present));
    Click(point);
    EXPECT_EQ(Scene->Selected, selected) << "covered " << covered;
    EXPECT_EQ(Scene->ShakeTile, shaken) << "covered " << covered;
  }
}

TEST_F(MahjongSceneTest, TheLastMatchClearsTheBoardWithItsBonus) {
  Show(RoundWith({{TopA, R::Water}, {TopB, R::Water}}));
  ClickTile(TopA);
  const headless::Frame& frame = ClickTile(TopB);

  // The last match sends two messages in a fixed order: the pay for the pair first, then the end
  // of the round with its bonus. Sent[1] below relies on that order.
  ASSERT_EQ(Host.Sent.size(), 2u);
  const auto* finished = std::get_if<RoundFinished>(&Host.Sent[1]);
  // Stops the test here if the second message is of another type, because the lines below read
  // through the pointer.
  ASSERT_NE(finished, nullptr);
  EXPECT_EQ(finished->Bonus.Counts.size(), 4u);
  EXPECT_EQ(finished->Bonus.Count(R::Lantern), 1);
  EXPECT_EQ(Host.Village.SeasonsPlayed, 1);
  EXPECT_EQ(FinishedCalls, 1);
  EXPECT_TRUE(Scene->Finished);

  ASSERT_TRUE(gui.Dialog());
  EXPECT_EQ(gui.Dialog()->Title, "Board cleared!");
  // The season's total is the bonus plus the 1 Water the last pair paid. It is built from the
  // bonus actually sent, so the expected text holds whatever kinds the bonus contains.
  ResourceBag gathered = finished->Bonus;
  gathered.Add(R::Water, 1);
  EXPECT_EQ(gui.Dialog()->Message,
            "Wonderful! You cleared every tile.\nClearing bonus: " + finished->Bonus.Describe("") +
                ".\nThis season you gathered " + gathered.Describe("") + ".");
  EXPECT_EQ(DialogLabels(), std::vector<std::string>{"Visit the village"});
  EXPECT_TRUE(Drew(frame, "0 tiles left"));
  EXPECT_TRUE(Primary(frame, "Back to village"));
  EXPECT_FALSE(Enabled(frame, "End season"));

  ClickOn("Visit the village");
  EXPECT_EQ(Host.Leaves, 1);
}

TEST_F(MahjongSceneTest, HWithoutAHintOpensTheStuckDialogOnlyOnAStuckBoard) {
  MahjongRound open = RoundWith({{TopA, R::Water}, {TopB, R::Water}});
  MahjongRound stuck = StuckRound(1);
  // Both rounds have no hints left and differ only in whether a pair can be taken. On the open
  // board H does nothing at all; on the stuck one it opens the dialog, still without touching the
  // message line or the host.
  for (MahjongRound* round : {&open, &stuck}) {
    round->HintsLeft = 0;
    Show(*round);
    Press(KEY_H);
    const bool isStuck = round == &stuck;
    EXPECT_EQ(gui.Dialog() ? gui.Dialog()->Title : "", isStuck ? "No more matches" : "");
    EXPECT_EQ(Scene->Message, MahjongScene::WelcomeMessage);
    EXPECT_TRUE(Host.Sent.empty());
    // The dialog belongs to the gui, not to the scene, so it is dropped before the next round is
    // shown.
    gui.DropDialog();
  }
}

// Each case combines the shuffles left, whether the village can pay the match back and whether a
// shuffle could help. Buttons, message, Enter's choice and the ring's steps must all follow from
// the same three facts.
TEST_F(MahjongSceneTest, TheStuckDialogOffersWhatIsLeftAndEndingTheSeasonAlways) {
  struct Case {
    int Shuffles;
    bool Undoable;
    bool Stacked;  // only a stacked pair left: no shuffle can help
    std::vector<std::string> Labels;
    std::vector<bool> Primary;
    std::vector<std::string> Steps;  // one-button play: the button under the ring in each step
    std::string Message;
  };
  // The expected messages are put together from these pieces, so cases that share a reason or an
  // ending cannot drift apart in wording.
  const std::string shuffle = "Shuffle the tiles (1 left)", undo = "Undo my last match", end = "End the season";
  const std::string none = "None of the free tiles match", noShuffles = none + ", and no shuffles are left.",
                    stacked = none + ", and with only one tile free a shuffle cannot help.",
                    keep = " the season and keep everything you gathered.";
  const Case cases[] = {
      {1,
       true,
       false,
       {shuffle, undo, end},
       {true, false, false},
       {shuffle, shuffle, undo, undo, end, shuffle},
       none + ". You can shuffle the tiles, undo your last match, or end" + keep},
      {0,
       true,
       false,
       {undo, end},
       {false, false},
       {undo, undo, end, undo},
       noShuffles + " You can undo your last match, or end" + keep},
      {0, false, false, {end}, {true}, {end, end}, noShuffles + " You can end" + keep},
      {1,
       true,
       true,
       {undo, end},
       {false, false},
       {undo, undo, end, undo},
       stacked + " You can undo your last match, or end" + keep},
      {1, false, true, {end}, {true}, {end, end}, stacked + " You can end" + keep},
  };
  gui.SetScanSeconds(1);
  for (const Case& c : cases) {
    // Every case has the same standing match that paid 1 Water. What decides whether Undo is
    // offered is the village's stock: with 1 Water the gain can be taken back, with an empty bag
    // it cannot.
    Host.Village.Resources = c.Undoable ? Bag({{R::Water, 1}}) : ResourceBag{};
    // The stacked round keeps its one shuffle in both of its cases, yet Shuffle is not among the
    // labels: having one left is not enough if it cannot give a match.
    Show(WithWaterMatch(c.Stacked ? StuckRound(c.Shuffles) : StuckTopsRound(c.Shuffles)));
    Press(KEY_H);
    ASSERT_TRUE(gui.Dialog());
    EXPECT_EQ(DialogLabels(), c.Labels);
    EXPECT_EQ(gui.Dialog()->Message, c.Message) << "the message names only what is offered";
    std::vector<bool> primary;
    for (const DialogButton& button : gui.Dialog()->Buttons) primary.push_back(button.Primary);
    EXPECT_EQ(primary, c.Primary);
    // One entry per step of the ring. With all three buttons it stays two steps on Shuffle, two on
    // Undo and one on End, then wraps to Shuffle. If End is the sole button, the ring has nowhere
    // else to go and stays there.
    EXPECT_EQ(uitest::DialogSteps(
                  gui, [&] { Frame(); }, static_cast<int>(c.Steps.size())),
              c.Steps)
        << "the ring rests on what can be undone and passes over ending the season";
    gui.DropDialog();
  }
}

TEST_F(MahjongSceneTest, UndoWorksOnlyWhileTheVillageStillHoldsTheGains) {
  // The round starts with 2 tiles and one taken pair. With the Water still in the village an undo
  // gives 4 tiles; with it spent, U changes neither board nor message.
  for (const bool spent : {false, true}) {
    Host.Village.Resources = spent ? ResourceBag{} : Bag({{R::Water, 1}});
    Show(WithWaterMatch(RoundWith({{TopC, R::Stone}, {TopD, R::Stone}})));
    EXPECT_EQ(Enabled(headless::LastFrame(), "Undo"), !spent);
    Press(KEY_U);
    EXPECT_EQ(Scene->Round->Board.Remaining(), spent ? 2 : 4) << "spent " << spent;
    // Zero in both cases for different reasons: the undo took the 1 Water back, or it was already
    // gone.
    EXPECT_EQ(Host.Village.Resources.Count(R::Water), 0);
    EXPECT_EQ(Scene->Message, spent ? MahjongScene::WelcomeMessage : "Your last match is back on the board.");
  }
}

TEST_F(MahjongSceneTest, RedoByButtonOrRTakesTheUndonePairAgainAndPaysTheVillage) {
  for (const bool byKey : {false, true}) {
    // A new host for each pass, or the Seed and the messages from the first pass would be counted
    // in the second.
    Host = RecordingHost{};
    Show(RoundWith({{TopA, R::Seed}, {TopB, R::Seed}, {TopC, R::Stone}, {TopD, R::Stone}}));
    EXPECT_FALSE(Enabled(headless::LastFrame(), "Redo"));
    ClickTile(TopA);
    ClickTile(TopB);
    Press(KEY_U);
    ASSERT_EQ(Scene->Round->Board.Remaining(), 4);
    EXPECT_TRUE(Enabled(headless::LastFrame(), "Redo"));
    // Counted after the undo, so the redo has to account for exactly one message more, whatever
    // the match and the undo sent.
    const std::size_t sent = Host.Sent.size();

    if (byKey)
      Press(KEY_R);
    else
      ClickOn("Redo");
    EXPECT_EQ(Scene->Round->Board.Remaining(), 2) << byKey;
    ASSERT_EQ(Host.Sent.size(), sent + 1) << byKey;
    EXPECT_EQ(uitest::KindOf(Host.Sent.back()), "Earned");
    // The match paid 1 Seed, the undo took it back and the redo paid it again. A result of 2 would
    // mean that the undo had not been charged.
    EXPECT_EQ(Host.Village.Resources.Count(R::Seed), 1);
    EXPECT_EQ(Scene->Round->Earned, Bag({{R::Seed, 1}}));
    EXPECT_FALSE(Enabled(Frame(), "Redo")) << "nothing is left to redo";
  }
}

TEST_F(MahjongSceneTest, ARefusedRedoChangesNothingAndANewMatchEndsRedo) {
  Show(RoundWith({{TopA, R::Seed},
                  {TopB, R::Seed},
                  {TopC, R::Seed},
                  {TopD, R::Seed},
                  {SlotAt(2, 0, 0), R::Stone},
                  {SlotAt(12, 0, 0), R::Stone}}));
  // Two Seed matches in a row, so the second is paid as a streak. The Stone pair keeps the board
  // from being cleared by them.
  ClickTile(TopA);
  ClickTile(TopB);
  ClickTile(TopC);
  ClickTile(TopD);
  // Only the second match is undone. Redoing it would continue the streak of the first, which is
  // why the streak bonus set below decides what it pays.
  Press(KEY_U);
  const int seeds = Host.Village.Resources.Count(R::Seed);
  // A streak now pays less than nothing, which the village refuses.
  Host.Perks.emplace();
  Host.Perks->StreakBonus = -3;
  // A copy, not a reference, since it is compared with the round after the key press.
  const MahjongRound before = *Scene->Round;
  const std::size_t sent = Host.Sent.size();
  EXPECT_FALSE(Enabled(Frame(), "Redo"));
  // The button is off, but the key still reaches the host: one Earned message is sent and refused.
  // The round may change only once the host has accepted, so the pair stays on the board and
  // remains in Undone.
  Press(KEY_R);
  EXPECT_EQ(*Scene->Round, before);
  EXPECT_EQ(Scene->Round->Undone.size(), 1u);
  ASSERT_EQ(Host.Sent.size(), sent + 1);
  EXPECT_EQ(uitest::KindOf(Host.Sent.back()), "Earned");
  EXPECT_EQ(Host.Village.Resources.Count(R::Seed), seeds);

  // Back to the ordinary bonus, so that the matches below are accepted again.
  Host.Perks.reset();
  // Takes by hand the very pair that Redo would have taken. That counts as a new match and empties
  // the list.
  ClickTile(TopC);
  ClickTile(TopD);
  EXPECT_TRUE(Scene->Round->Undone.empty());
  // Two undos bring back both Seed pairs, so two matches could now be redone. Matching TopA with
  // TopB again must forget both, including TopC with TopD, which is still on the board.
  Press(KEY_U);
  Press(KEY_U);
  ClickTile(TopA);
  ClickTile(TopB);
  EXPECT_TRUE(Scene->Round->Undone.empty()) << "a new match forgets the undone pair";
  EXPECT_FALSE(Enabled(Frame(), "Redo"));
}

TEST_F(MahjongSceneTest, ThePanelSaysHowManyPairsCanBeTakenAfterEveryChange) {
  Host.Village.Resources = Bag({{R::Seed, 5}});
  Show(RoundWith({{TopA, R::Seed}, {TopB, R::Seed}, {TopC, R::Seed}, {TopD, R::Seed}}));
  // Pairs are counted, not tiles: four free tiles of one kind give 4 * 3 / 2 = 6 pairs. After one
  // match two tiles are left, which make 1 pair, with the word in the singular.
  EXPECT_TRUE(Drew(headless::LastFrame(), "6 pairs can be taken"));
  ClickTile(TopA);
  ClickTile(TopB);
  EXPECT_TRUE(Drew(Frame(), "1 pair can be taken"));
  // Undo and redo change the board without a new match, so the count has to follow them as well.
  Press(KEY_U);
  EXPECT_TRUE(Drew(Frame(), "6 pairs can be taken"));
  Press(KEY_R);
  EXPECT_TRUE(Drew(Frame(), "1 pair can be taken"));

  Show(StuckRound(1));
  EXPECT_TRUE(Drew(headless::LastFrame(), "No pairs can be taken"));
}

TEST_F(MahjongSceneTest, EscapePutsTheSelectedTileDownFirstThenLeaves) {
  Show(RoundWith({{TopA, R::Water}, {TopB, R::Water}}));
  // A selection gives Escape something to cancel, so the first press must stop there; leaving
  // takes a second press with nothing selected.
  ClickTile(TopA);
  Press(KEY_ESCAPE);
  EXPECT_EQ(Scene->Selected, std::nullopt);
  EXPECT_EQ(Host.Leaves, 0);
  Press(KEY_ESCAPE);
  EXPECT_EQ(Host.Leaves, 1);
}

TEST_F(MahjongSceneTest, AHintLightsAMatchingPairForFourSeconds) {
  Show(RoundWith({{TopA, R::Water}, {TopB, R::Water}, {TopC, R::Stone}, {TopD, R::Stone}}));
  // A tile is picked up first to show that a hint puts it down again. It is a Stone tile, while
  // the hint lights the Water pair, so the hint does not depend on the selection.
  ClickTile(TopC);
  Press(KEY_H);
  EXPECT_EQ(Scene->HintPair, (TilePair{TopA, TopB}));
  EXPECT_EQ(Scene->Selected, std::nullopt);
  EXPECT_EQ(Scene->Round->HintsLeft, 2);
  EXPECT_EQ(Scene->Message, "The two glowing tiles match.");
  // A spent hint changes the round, going from 3 to 2, and the host is told so once; picking up
  // TopC sent nothing.
  EXPECT_EQ(Host.Sent, std::vector<GameMessage>{BoardChanged{}});

  // Counts the glow by its drawing: a rounded outline 6 thick in Sprout's red and green. Each call
  // that fits adds 1, so the two tiles of the pair give 2.
  auto glowing = [](const headless::Frame& frame) {
    int count = 0;
    for (const headless::DrawCall& call : frame.OfKind(headless::DrawKind::RoundedOutline))
      count += call.Thickness == 6 && call.Tint.r == Theme::Sprout.r && call.Tint.g == Theme::Sprout.g;
    return count;
  };
  EXPECT_EQ(glowing(Frame()), 2);
  Wait(4);
  EXPECT_EQ(glowing(Frame()), 0);
}

TEST_F(MahjongSceneTest, AShuffleWithOnlyAStackedPairLeftIsKeptAndTheSeasonCanEnd) {
  Show(StuckRound(1));
  // S on this board opens the stuck dialog instead of shuffling. The remaining shuffle is kept but
  // not offered, so ending the season is the one button.
  Press(KEY_S);
  EXPECT_TRUE(Host.Sent.empty()) << "nothing shuffled";
  EXPECT_EQ(Scene->Round->ShufflesLeft, 1) << "a shuffle that cannot give a match is not spent";
  ASSERT_TRUE(gui.Dialog());
  EXPECT_EQ(DialogLabels(), std::vector<std::string>{"End the season"});
  EXPECT_NE(gui.Dialog()->Message.find("a shuffle cannot help"), std::string::npos) << gui.Dialog()->Message;

  ClickOn("End the season");
  // The expected result keeps its default values apart from the layout's name and the shuffles,
  // which are 0 because the press of S was not counted as one. The bonus is empty, as the board
  // was not cleared.
  RoundResult stuck;
  stuck.Variant = "Classic";
  stuck.Shuffles = 0;
  EXPECT_EQ(Host.Sent.back(), GameMessage{(RoundFinished{{}, stuck})});
  EXPECT_EQ(FinishedCalls, 1);
  ASSERT_TRUE(gui.Dialog());
  EXPECT_EQ(gui.Dialog()->Title, "Season over");
  EXPECT_EQ(gui.Dialog()->Message, "This season you gathered nothing this time.");
  EXPECT_EQ(Scene->Message, "The season is over. Your village is waiting.");

  // Behind the closed dialog the board takes no input; Escape still leaves.
  Press(KEY_ESCAPE);
  const headless::Frame& after = Frame();
  for (const char* label : {"Hint (3)", "Shuffle (1)", "Undo", "End season"}) EXPECT_FALSE(Enabled(after, label));
  EXPECT_TRUE(Primary(after, "Back to village"));
  // Upper is the free tile of the stack, so before the season's end this click would have selected
  // it.
  ClickTile(Upper);
  EXPECT_EQ(Scene->Selected, std::nullopt);
  // The board is still stuck, so during the season H could open the dialog again; now it must not.
  Press(KEY_H);
  EXPECT_FALSE(gui.Dialog());
  // The first Escape went to the dialog and closed it; this second one reaches the screen and
  // leaves.
  Press(KEY_ESCAPE);
  EXPECT_EQ(Host.Leaves, 1);
}

TEST_F(MahjongSceneTest, EndSeasonAsksFirstAndKeepsWhatWasGathered) {
  Show(WithWaterMatch(RoundWith({{TopC, R::Stone}, {TopD, R::Stone}})));
  // "End season" is the panel's button and opens the question; "End the season" is the dialog's
  // button and does it. Both labels are needed, in this order.
  ClickOn("End season");
  ASSERT_TRUE(gui.Dialog());
  EXPECT_EQ(gui.Dialog()->Title, "End the season now?");
  ClickOn("Keep playing");
  EXPECT_FALSE(gui.Dialog());
  EXPECT_TRUE(Host.Sent.empty());

  Frame();
  ClickOn("End season");
  ClickOn("End the season");
  RoundResult early;
  early.Variant = "Classic";
  early.LongestStreak = 1;  // the one standing match
  // One message in all: the standing match was written into the round by the helper, not played,
  // so no Earned was sent for it. The question and "Keep playing" left no trace either.
  EXPECT_EQ(Host.Sent, (std::vector<GameMessage>{RoundFinished{{}, early}}));
  ASSERT_TRUE(gui.Dialog());
  EXPECT_EQ(gui.Dialog()->Message, "This season you gathered 1 Water.");
}

TEST_F(MahjongSceneTest, TheSeasonsEndTellsANewBestInOneLine) {
  // The test before this one sets no key and has a streak of one, and its dialog ends after the
  // gathered resources.
  Host.GameKey = "jadestack";
  MahjongRound round = WithWaterMatch(RoundWith({{TopC, R::Stone}, {TopD, R::Stone}}));
  // A second Water match just after the first: a streak of two.
  round.History.push_back({TopA, TopB, R::Water, Bag({{R::Water, 1}}), R::Water});
  Show(std::move(round));
  ClickOn("End season");
  ClickOn("End the season");
  ASSERT_TRUE(gui.Dialog());
  // The extra history entry lengthens the streak to 2 but leaves the round's Earned alone, so the
  // text still says 1 Water.
  EXPECT_EQ(gui.Dialog()->Message, "This season you gathered 1 Water.\nA new best for the longest streak: 2.");
  EXPECT_EQ(Host.Records.LongestStreak, (Best{2, 0}));
}

TEST_F(MahjongSceneTest, TheRingReachesTheSpendingButtonsOnlyPastBackAndDialogsRestOnTheSafeChoice) {
  Show(WithWaterMatch(RoundWith({{TopC, R::Stone}, {TopD, R::Stone}})));
  Frame();
  // Undo and Redo are missing because they are off: the village holds no Water to give back, and
  // nothing has been undone. One-button play is not on yet, so the whole board is a single stop.
  EXPECT_EQ(uitest::RingOrder(gui, headless::LastFrame()),
            (std::vector<std::string>{"Records", "Settings", "board", "Back to village", "Hint (3)", "Shuffle (1)",
                                      "End season"}));
  struct Case {
    const char* Opens;  // the button that opens the dialog
    std::vector<std::string> Labels;
    std::vector<std::string> Steps;  // one-button play: the button under the ring in each step
  };
  gui.SetScanSeconds(1);
  // The ring stays two steps on "Keep playing", one on "End the season", then returns. A player
  // who presses a little late or not at all is thus most often on the choice that loses nothing.
  for (const Case& c : {Case{"End season",
                             {"Keep playing", "End the season"},
                             {"Keep playing", "Keep playing", "End the season", "Keep playing", "Keep playing"}}}) {
    SCOPED_TRACE(c.Opens);
    ClickOn(c.Opens);
    ASSERT_TRUE(gui.Dialog());
    EXPECT_EQ(DialogLabels(), c.Labels) << "the irreversible choice is the cycle's last step";
    EXPECT_EQ(gui.ScanIndex(), 0) << "the ring starts on the safe choice";
    EXPECT_TRUE(gui.Dialog()->Buttons.front().Primary) << "Enter means the safe choice too";
    EXPECT_EQ(uitest::DialogSteps(
                  gui, [&] { Frame(); }, static_cast<int>(c.Steps.size())),
              c.Steps)
        << "the ring rests on the safe choice";
    gui.DropDialog();
    Frame();
  }
}

TEST_F(MahjongSceneTest, TheScanRingVisitsTheFreeTilesInReadingOrder) {
  gui.SetScanSeconds(1);
  // Tiles stand against it at columns 2 and 6, so it is not free and must be missing from the
  // ring's targets.
  const int blocked = SlotAt(4, 4, 0);
  Show(RoundWith({{SlotAt(2, 4, 0), R::Seed},
                  {blocked, R::Seed},
                  {SlotAt(6, 4, 0), R::Stone},
                  {TopA, R::Water},
                  {TopD, R::Water}}));
  // The header's Records and Settings buttons come first and the panel's buttons after the tiles.
  // (6, 4, 0) and TopA share a row and a column: the lower slot index comes first.
  const std::vector<int> expected{SlotAt(2, 4, 0), SlotAt(6, 4, 0), TopA, TopD};
  // Checked before the loop, which reads the targets from index 2 on, past the two header buttons.
  ASSERT_GE(gui.Targets().size(), expected.size() + 2);
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(Gui::SameArea(gui.Targets()[i + 2], MahjongScene::TileRect(expected[i], TileLayout::Classic()))) << i;
}

TEST_F(MahjongSceneTest, TheRingStartsOnTheFirstFreeTileAndGoesOnToAPartnerAfterAChoice) {
  // At 100 s a step the ring does not move on by itself during the test; every move seen below is
  // the scene's answer to a press.
  gui.SetScanSeconds(100);
  gui.ResetScan();
  const int first = SlotAt(2, 4, 0), stone = SlotAt(6, 4, 0);
  Show(RoundWith({{first, R::Seed}, {stone, R::Stone}, {TopA, R::Stone}, {TopD, R::Seed}}));
  Frame();
  ASSERT_TRUE(gui.ScanArea().has_value());
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), MahjongScene::TileRect(first, TileLayout::Classic())))
      << "not on the header's Settings";
  // Space is the one switch: it chooses whatever the ring is on.
  Press(KEY_SPACE);
  EXPECT_EQ(Scene->Selected, first);
  // The ring's new place is read after one more frame. It passes over both Stone tiles, which come
  // earlier in reading order, because only TopD matches the chosen Seed.
  Frame();
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), MahjongScene::TileRect(TopD, TileLayout::Classic())))
      << "on to the other Seed tile";
  Press(KEY_SPACE);
  EXPECT_EQ(Scene->Round->Board.Remaining(), 2);
  Frame();
  // The pair was the last free tiles in reading order: the ring wraps to the
  // first free tile, not on to the panel's Hint.
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), MahjongScene::TileRect(stone, TileLayout::Classic())));
}

TEST_F(MahjongSceneTest, ByRowsThePartnerIsOfferedItselfSoAMatchTakesOnePressMore) {
  gui.SetScanSeconds(100);
  gui.SetScanByRows(true);
  gui.ResetScan();
  // The partner TopD shares its row with TopC.
  const int first = SlotAt(2, 4, 0);
  // TopC is Water, with no partner, and is there to share the row with TopD. Otherwise TopD would
  // be alone in its row and the test could not tell a row from a tile.
  Show(RoundWith({{first, R::Seed}, {TopA, R::Stone}, {TopB, R::Stone}, {TopC, R::Water}, {TopD, R::Seed}}));
  Frame();
  Press(KEY_SPACE);  // into the first tile's row
  Press(KEY_SPACE);  // the first tile
  ASSERT_EQ(Scene->Selected, first);
  Frame();
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), MahjongScene::TileRect(TopD, TileLayout::Classic())));
  // If the ring were on the row, this press would only enter it and 5 tiles would remain. It takes
  // the pair, so 3 are left.
  Press(KEY_SPACE);
  EXPECT_EQ(Scene->Round->Board.Remaining(), 3) << "the partner itself, not its row";
}

TEST_F(MahjongSceneTest, AfterAMatchTheRingLandsOnATileThatHasAFreePartner) {
  gui.SetScanSeconds(100);
  gui.ResetScan();
  // After the Seed pair goes, the next free tile in reading order is the lone
  // Water one; the ring passes it for the Stone pair.
  const int seedA = SlotAt(2, 4, 0), seedB = SlotAt(6, 4, 0);
  Show(RoundWith({{seedA, R::Seed}, {seedB, R::Seed}, {TopA, R::Water}, {TopB, R::Stone}, {TopD, R::Stone}}));
  // Puts the ring on the first Seed tile directly, so the test starts from a known place.
  gui.MoveScan(MahjongScene::TileRect(seedA, TileLayout::Classic()), 0);
  Press(KEY_SPACE);
  Frame();
  ASSERT_TRUE(Gui::SameArea(*gui.ScanArea(), MahjongScene::TileRect(seedB, TileLayout::Classic())));
  Press(KEY_SPACE);
  ASSERT_EQ(Scene->Round->Board.Remaining(), 3);
  Frame();
  ASSERT_TRUE(gui.ScanArea().has_value());
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), MahjongScene::TileRect(TopB, TileLayout::Classic())))
      << "not on the Water tile with no partner";
}

// Plays a whole dealt board with the ring alone: one press takes the tile offered, the next takes
// its partner. The scene must place the ring so well that no press is wasted, even though each
// comes late.
TEST_F(MahjongSceneTest, OneSwitchAtFiveSecondsWithEveryPressLateMatchesWhatTheRingOffersAndSpendsNothing) {
  gui.SetScanSeconds(5);
  gui.ResetScan();
  // Frames of 0.05 s keep the long run short: a 5 s step of the ring is 100 frames, and a press
  // 0.2 s late comes 4 frames after the ring has moved on.
  headless::SetFrameStep(0.05);
  // A fixed seed, so that each run deals from the same random numbers.
  std::mt19937 deal(3);
  MahjongRound round;
  round.Board = MahjongBoard::Deal(deal).value();
  round.HintsLeft = 3;
  round.ShufflesLeft = 1;
  Show(std::move(round));
  Frame();
  int presses = 0;
  // Ends at the first dialog. The limit of 400 presses stops the test if the ring goes round
  // without ever finishing the board.
  while (!gui.Dialog() && presses < 400) {
    ASSERT_TRUE(gui.ScanArea().has_value());
    const int before = Scene->Round->Board.Remaining();
    // The player wants what the ring was put on, and presses 0.2 s after it moved on.
    ASSERT_TRUE(uitest::ChooseLate(
        gui, [&] { Frame(); }, *gui.ScanArea(), 0.2f))
        << presses;
    ASSERT_TRUE(Scene->Selected.has_value()) << "a free tile with a partner, chosen";
    ASSERT_TRUE(gui.ScanArea().has_value());
    ASSERT_TRUE(uitest::ChooseLate(
        gui, [&] { Frame(); }, *gui.ScanArea(), 0.2f))
        << presses;
    presses += 2;
    EXPECT_EQ(Scene->Round->Board.Remaining(), before - 2) << "the partner offered, taken: a match per two presses";
  }
  // 40 presses are 20 matches; a board that got stuck after a few pairs would prove little.
  EXPECT_GE(presses, 40) << "a real stretch of play";
  EXPECT_EQ(Scene->Round->HintsLeft, 3) << "no hint spent";
  EXPECT_EQ(Scene->Round->ShufflesLeft, 1) << "no shuffle spent";
  ASSERT_TRUE(gui.Dialog().has_value());
  // Either ending is fine, as a deal may get stuck when played in the ring's order. The question
  // from "End season" has another title, so reaching that button by mistake fails here.
  EXPECT_TRUE(gui.Dialog()->Title == "Board cleared!" || gui.Dialog()->Title == "No more matches")
      << gui.Dialog()->Title << " after " << presses << " presses: played on to the end, not ended early";
}

TEST_F(MahjongSceneTest, AfterAMatchAHintOrAShuffleTheRingGoesToAFreeTileNotToTheButton) {
  gui.SetScanSeconds(100);
  gui.ResetScan();
  const int stone = SlotAt(2, 4, 0), seed = SlotAt(6, 4, 0);
  Show(RoundWith(
      {{stone, R::Stone}, {seed, R::Seed}, {TopA, R::Seed}, {TopB, R::Stone}, {TopC, R::Water}, {TopD, R::Water}}));
  // False if there is no ring at all, which also keeps the area from being read when it is not
  // there.
  const auto ringOn = [&](int tile) {
    return gui.ScanArea() && Gui::SameArea(*gui.ScanArea(), MahjongScene::TileRect(tile, TileLayout::Classic()));
  };
  gui.MoveScan(MahjongScene::TileRect(seed, TileLayout::Classic()), 0);
  Press(KEY_SPACE);
  Frame();
  ASSERT_TRUE(ringOn(TopA));
  Press(KEY_SPACE);
  Frame();
  EXPECT_EQ(Scene->Round->Board.Remaining(), 4);
  // The pair was on (6, 4, 0) and TopA. The ring goes on from there to TopB instead of back to the
  // first tile.
  EXPECT_TRUE(ringOn(TopB)) << "the next free tile after where the pair was";

  ClickOn("Hint (3)");
  Frame();
  ASSERT_TRUE(Scene->HintPair.has_value());
  EXPECT_TRUE(ringOn(Scene->HintPair->First)) << "on the glowing pair, not on Hint again";

  // The click puts the ring's attention on the panel, so the scene has to bring it back to the
  // board. The variable names a slot: after the shuffle another kind may lie there.
  ClickOn("Shuffle (1)");
  Frame();
  EXPECT_TRUE(ringOn(stone)) << "the first free tile, not on Shuffle again";
}

// The ring after a shuffle and after a match, played with the ring alone, one
// by one and by rows: by rows a tile that shares its row with another free tile
// takes two presses (its row, then it), a tile alone in its row one.
class RingPlay : public SceneTest, public ::testing::WithParamInterface<ScanMode> {
 protected:
  RingPlay() {
    gui.SetScanSeconds(100);  // one-button play, too slow to step during the test
    // Any mode other than ByRows is played one by one, here and in Choose.
    gui.SetScanByRows(GetParam() == ScanMode::ByRows);
    gui.ResetScan();
  }
  // The caller states whether the tile has a free neighbour in its row at that moment, since this
  // changes as tiles are taken.
  void Choose(bool sharesItsRow) {
    const int presses = GetParam() == ScanMode::ByRows && sharesItsRow ? 2 : 1;
    for (int i = 0; i < presses; ++i) Press(KEY_SPACE);
  }
  // The first two slots in reading order share the top row: the ring's first
  // free tile and its neighbour, with their partners on the top layer.
  const int First = TileLayout::Classic().ReadingOrder[0], Second = TileLayout::Classic().ReadingOrder[1];
  MahjongRound Round() { return RoundWith({{First, R::Seed}, {Second, R::Stone}, {TopA, R::Seed}, {TopB, R::Stone}}); }
};

TEST_P(RingPlay, AfterAShuffleTheRingChoosesTheFirstFreeTile) {
  // Choose(true) below is right only if these two slots are in one row, so the layout is checked
  // first.
  ASSERT_EQ(TileLayout::Classic().Slots[static_cast<std::size_t>(First)].Y,
            TileLayout::Classic().Slots[static_cast<std::size_t>(Second)].Y);
  Show(Round());
  gui.MoveScan(MahjongScene::TileRect(TopB, TileLayout::Classic()), gui.ScanIndex());  // anywhere but the first tile
  Frame();
  ClickOn("Shuffle (1)");
  ASSERT_EQ(Scene->Round->ShufflesLeft, 0);
  // An open dialog would take the presses meant for the board.
  ASSERT_FALSE(gui.Dialog().has_value());
  Frame();
  // Second is still free beside it, so by rows this takes two presses. The shuffle may have
  // changed the kinds, so only the slot is checked.
  Choose(true);
  EXPECT_EQ(Scene->Selected, First);
}

TEST_P(RingPlay, AfterAMatchTheRingChoosesTheNextFreeTile) {
  Show(Round());
  // The match is made with the mouse, so the ring's next place comes from where the pair was, not
  // from earlier presses. Second and TopB are left, both Stone; Second lies before TopA in reading
  // order, so TopB is next.
  ClickTile(First);
  ClickTile(TopA);
  ASSERT_EQ(Scene->Round->Board.Remaining(), 2);
  Frame();
  Choose(false);  // TopB, the next in reading order, is alone in its row now
  EXPECT_EQ(Scene->Selected, TopB);
}

// Runs both tests for every member of ScanMode, so a mode added to the enum is covered without a
// change here. The member's name becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(EveryScanMode, RingPlay, ::testing::ValuesIn(AllMembers<ScanMode>()),
                         [](const auto& param) { return std::string(MemberName(param.param)); });

}  // namespace
}  // namespace jadestack::screentest
