// Pairfinder by ear: the ring says the face-down cards by their place labels,
// a turned card says what it shows, and in taking turns whose turn it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pairfinder/screens/MemoryScene.h"
#include "pairfinder/screens/MemoryTable.h"
#include "pairfinder/screens/tests/PairfinderFixture.h"
#include "ui/tests/HeardSpeech.h"
#include "ui/tests/Listening.h"

namespace {

using namespace pairfinder;
using Lines = std::vector<std::string>;
using pairfindertest::PlainSetup;
using pairfindertest::SetsOnTable;
using pairfindertest::TwoStrangers;

// Collects the spoken lines in two streams: heard.Moves has what the ring says as it moves, and
// heard.Events what the game says by itself. Reading a stream also empties it, so each check
// starts afresh.
class SpokenTable : public uitest::Listening<pairfindertest::PairfinderFixture, uitest::HeardSpeech> {
 protected:
  // Starts the ring from the beginning and moves the mouse out of the way, so that the first Tab
  // lands on card 0 and no card is pointed at. The words of the opening stay in heard, and a test
  // that does not want them takes them first.
  void Deal(MemorySetup setup) {
    gui.ResetScan();
    Table = std::make_unique<MemoryTable>(Host, setup, MemoryRound::Start(setup, {}, Random), Random);
    PointerAway();
    Frame(*Table);
    Frame(*Table);
  }
  MemoryScene& Scene() { return dynamic_cast<MemoryScene&>(*Table->Scene); }
  MemoryRound& Round() { return *Scene().Round; }
  // What card `index` shows, as said: "B3, Oak leaf".
  std::string Shows(int index) { return Round().LabelOf(index) + ", " + Round().FrontOf(index).Name(); }

  std::unique_ptr<MemoryTable> Table;
};

TEST_F(SpokenTable, TheRingSaysEachFaceDownCardByItsPlace) {
  Deal(PlainSetup());
  heard.Take();
  // Each key goes on from where the last one left the ring. On four columns that is 0, 1, 2 along
  // the top row, then down to 2 + 4 = 6 and left to 5.
  const struct {
    int Key;
    int Card;  // the card said, face down
  } cases[] = {
      {KEY_TAB, 0}, {KEY_TAB, 1}, {KEY_RIGHT, 2}, {KEY_DOWN, 2 + Round().Columns}, {KEY_LEFT, 1 + Round().Columns}};
  for (const auto& c : cases) {
    Press(*Table, c.Key);
    EXPECT_EQ(heard.Moves(), Lines{Round().LabelOf(c.Card) + ", face down"}) << "key " << c.Key;
  }
}

// Tab goes to cards 0 and 1, then Enter turns card 1 and the ring moves to 2, and Enter again
// turns 2. The turned card itself is not among the ring's lines.
TEST_F(SpokenTable, ACardTurnedByKeySaysOnlyTheCardTheRingGoesOnTo) {
  Deal(PlainSetup());
  const std::vector<std::vector<int>> sets = SetsOnTable(Round());
  // The two Enters turn cards 1 and 2, and the deal decides whether they belong together. If so,
  // the ring goes on to card 3; if not, to the button that carries on.
  const bool tryIsASet = std::any_of(sets.begin(), sets.end(), [](const std::vector<int>& set) {
    return std::find(set.begin(), set.end(), 1) != set.end() && std::find(set.begin(), set.end(), 2) != set.end();
  });
  heard.Take();
  // Each key, then one more frame: everything the ring said in between. The
  // card after the one turned is not yet drawn when it turns.
  const struct {
    int Key;
    std::string Said;
  } cases[] = {
      {KEY_TAB, Round().LabelOf(0) + ", face down"},
      {KEY_TAB, Round().LabelOf(1) + ", face down"},
      {KEY_ENTER, Round().LabelOf(2) + ", face down"},
      {KEY_ENTER, tryIsASet ? Round().LabelOf(3) + ", face down" : "Flip them back"},
  };
  for (const auto& c : cases) {
    Press(*Table, c.Key);
    Frame(*Table);
    // Exactly one line is expected, so a card named twice, or a stop named on the way, fails as
    // well.
    EXPECT_EQ(heard.Moves(), Lines{c.Said}) << "key " << c.Key;
  }
}

TEST_F(SpokenTable, ATurnedCardSaysWhatItShowsAndAMissNamesItsSecondCard) {
  Deal(PlainSetup());
  const auto [a, b] = TwoStrangers(Round());
  heard.Take();
  Click(*Table, Scene().CardRect(a));
  // The first card of a try is named by the message line.
  const Lines opened = heard.Events();
  // A single line, since the message already names the card and saying the card by itself would
  // repeat it.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].starts_with(Round().FrontOf(a).Name() + ". Pick 1 more.")) << opened[0];
  Click(*Table, Scene().CardRect(b));
  const Lines missed = heard.Events();
  // The message about a miss does not name the second card, so the card is said first, by place
  // and name, and a second line follows.
  ASSERT_EQ(missed.size(), 2u) << ::testing::PrintToString(missed);
  EXPECT_EQ(missed[0], Shows(b));
}

TEST_F(SpokenTable, ASetFoundSaysTheCardAndThePay) {
  Deal(PlainSetup());
  const std::vector<int> set = SetsOnTable(Round()).front();
  Click(*Table, Scene().CardRect(set[0]));
  // Drops what was said about the first card, leaving only the words of the found set.
  heard.Take();
  Click(*Table, Scene().CardRect(set[1]));
  const Lines found = heard.Events();
  // The order matters to the listener: first the card just turned, then what it earned, then at
  // least one line more. The size is asserted first because the lines are read by index.
  ASSERT_GE(found.size(), 3u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0], Shows(set[1]));
  EXPECT_TRUE(found[1].starts_with("+")) << found[1];
}

TEST_F(SpokenTable, TakingTurnsSaysWhoseTurnItIs) {
  Deal(PlainSetup(PlayMode::TakingTurns));
  const std::string first = Round().Players.at(0).Name;
  // The table hands the question on to the scene that is showing, so both answers must be the
  // same.
  EXPECT_EQ(Table->Whereabouts(), Scene().Whereabouts()) << "F8 asks the table";
  EXPECT_TRUE(Scene().Whereabouts().starts_with("Pairfinder, 0 of ")) << Scene().Whereabouts();
  EXPECT_NE(Scene().Whereabouts().find(first + "'s turn"), std::string::npos) << Scene().Whereabouts();
  // Nothing was taken after Deal, so these are the words of the opening itself, and the player's
  // call to begin is the last of them.
  const Lines said = heard.Events();
  ASSERT_FALSE(said.empty());
  EXPECT_TRUE(said.back().starts_with(first + ", find ")) << said.back();
}

}  // namespace

namespace {

using namespace pairfinder;

using SpokenMenu = uitest::Listening<pairfindertest::PairfinderFixture, uitest::HeardSpeech>;

TEST_F(SpokenMenu, TheModesSayWhichIsChosenAndEachPlayerHasABadgeAndAName) {
  MemorySetup setup = pairfindertest::PlainSetup(PlayMode::TakingTurns);
  // With no round to go on with, the table opens on the menu, where the game is set up.
  MemoryTable table(Host, setup, std::nullopt, Random);
  PointerAway();
  Frame(table);
  std::vector<std::string> moves;
  // Thirty steps may take the ring past its end and round again. That does no harm, as only the
  // presence of a line is checked and not its count or place.
  for (int i = 0; i < 30; ++i) {
    Press(table, KEY_TAB);
    for (const std::string& move : heard.Moves()) moves.push_back(move);
  }
  // Looks for the whole line, so "Taking turns, chosen" also proves that the chosen mode is marked
  // as such.
  const auto has = [&](const std::string& line) { return std::find(moves.begin(), moves.end(), line) != moves.end(); };
  EXPECT_TRUE(has("On my own")) << ::testing::PrintToString(moves);
  EXPECT_TRUE(has("Taking turns, chosen"));
  EXPECT_TRUE(has("Call it out"));
  const std::string first = setup.Players.at(0).Name;
  EXPECT_TRUE(has(first + "'s badge, change it"));
  EXPECT_TRUE(has("Name, " + first));
}

TEST_F(SpokenMenu, EachOptionSaysItsQuestionAndWhetherItIsChosenAndPlaySaysTheDeal) {
  MemoryTable table(Host, pairfindertest::PlainSetup(), std::nullopt, Random);
  PointerAway();
  Frame(table);
  EXPECT_EQ(table.Whereabouts(), "Pairfinder, setting up a game") << "F8";
  // The first Tab puts the ring on its starting target, which is then left out of the count, so
  // the cycle below begins with the target after it.
  Press(table, KEY_TAB);
  heard.Take();
  // One whole round of the ring, from the first target after the one it starts on.
  const std::size_t targets = gui.Targets().size();
  std::vector<std::string> cycle;
  for (std::size_t i = 0; i < targets; ++i) {
    Press(table, KEY_TAB);
    for (const std::string& move : heard.Moves()) cycle.push_back(move);
  }
  // Each option is said with its question in front, so a bare "Yes" or "2" is never heard alone,
  // and the option in force has "chosen" at its end.
  EXPECT_EQ(cycle, (std::vector<std::string>{"Surprise me",
                                             "How to play tab, chosen",
                                             "More options tab",
                                             "Records",
                                             "Settings",
                                             "Village",
                                             "On my own, chosen",
                                             "Taking turns",
                                             "Call it out",
                                             "Find cards that, Belong together, chosen",
                                             "Find cards that, Are the same",
                                             "Cards show, Pictures, chosen",
                                             "Cards show, Words",
                                             "Cards show, Letters",
                                             "Category, Nature, chosen",
                                             "Category, Food",
                                             "Cards in a set, 2, chosen",
                                             "Cards in a set, 3",
                                             "Cards in a set, 4",
                                             "Cards in a set, 5",
                                             "Play, 12 cards: 6 sets of 2."}));

  // A choice made is said in place; the ring goes on from it.
  const struct {
    int Key;
    std::vector<std::string> Said;
  } cases[] = {
      {KEY_TAB, {"Surprise me"}},
      {KEY_TAB, {"How to play tab, chosen"}},
      {KEY_TAB, {"More options tab"}},
      {KEY_ENTER, {"More options tab, chosen"}},
      {KEY_TAB, {"Look at the cards first, Yes"}},
      {KEY_TAB, {"Look at the cards first, No, chosen"}},
      {KEY_TAB, {"Surprises under some cards, Yes"}},
      {KEY_ENTER, {"Surprises under some cards, Yes, chosen"}},
      {KEY_LEFT, {"Cards in a set, 5"}},
      {KEY_ENTER, {"Cards in a set, 5, chosen"}},
  };
  for (const auto& c : cases) {
    Press(table, c.Key);
    Frame(table);  // a choice shows in the frame after it
    // Compares the whole list, so a choice has to be said once, and the ring may not be heard
    // jumping elsewhere when the options change.
    EXPECT_EQ(heard.Moves(), c.Said) << "key " << c.Key;
  }
}

}  // namespace
