// Placing a card on the grid screen: the sentence, the message to the host and
// the gain label.
#include <map>
#include <string>

#include "quadrille/core/tests/CardText.h"
#include "quadrille/core/tests/RoundFixture.h"
#include "quadrille/screens/GridLayout.h"
#include "quadrille/screens/tests/ScreenFixture.h"

namespace quadrille::testing {
namespace {

class GridPlace : public ScreenTest {};

TEST_F(GridPlace, DescribesWhatThePlacementPaidAndReportsIt) {
  struct Case {
    const char* Name;
    CardGame Game;
    std::map<int, std::string_view> Grid;
    std::string_view Current;
    std::map<int, Resource> Signs;
    // The Pagoda's extra 1 needs a second paying line. In the first case the pair brings 1 Stone,
    // so the 5 Water are 4 for the full house and 1 from the Pagoda; the case with a single line
    // of 21 gets no extra.
    bool Pagoda;
    // Places count row by row from 0, so the centre is 12 on 5 by 5 and 4 on 3 by 3.
    int Place;
    std::string Sentence;
    // In Make 21 a line of 21 pays 2 and one of 18, 19 or 20 pays 1, in Bamboo where the line has
    // no sign. The 10S in the centre makes 5 + 10 + 6 = 21 and three lines of 20, hence 2 + 1 + 1
    // + 1 = 5 Bamboo.
    ResourceBag Gains;  // empty: BoardChanged is sent instead of Earned
  };
  const Case cases[] = {
      {"poker centre: a full house, a pair and the pagoda",
       CardGame::PokerHands,
       {{10, "KH"}, {11, "KS"}, {13, "5D"}, {14, "5C"}, {2, "3H"}, {7, "3S"}, {17, "8D"}, {22, "9C"}},
       "KD",
       {{2, Resource::Water}, {7, Resource::Stone}},
       true,
       12,
       // The gains are listed in resource order, Stone before Water.
       "Full house and one pair. Your Pagoda adds 1. You get 1 Stone, 5 Water.",
       Bag({{Resource::Water, 5}, {Resource::Stone, 1}})},
      {"two totals, the better first though its line comes later",
       CardGame::Make21,
       {{1, "5D"}, {2, "6H"}, {3, "KH"}, {6, "4S"}},
       "7C",
       {{0, Resource::Wind}, {3, Resource::Sun}},
       false,
       0,
       "A line of 21 and a line of 18. You get 2 Sun, 1 Wind.",
       Bag({{Resource::Sun, 2}, {Resource::Wind, 1}})},
      {"the same total twice",
       CardGame::Make21,
       {{1, "KH"}, {2, "2S"}, {3, "5D"}, {6, "7H"}},
       "7C",
       {{0, Resource::Bamboo}, {3, Resource::Seed}},
       false,
       0,
       "A line of 19 twice. You get 1 Bamboo, 1 Seed.",
       Bag({{Resource::Bamboo, 1}, {Resource::Seed, 1}})},
      {"four lines through the centre, best pay first",
       CardGame::Make21,
       {{3, "5H"}, {5, "6D"}, {1, "4C"}, {7, "6S"}, {0, "3D"}, {8, "7H"}, {2, "2C"}, {6, "8S"}},
       "10S",
       {},
       false,
       4,
       "A line of 21 and a line of 20 3 times. You get 5 Bamboo.",
       Bag({{Resource::Bamboo, 5}})},
      {"one paying line: no pagoda sentence, the dead line left out",
       CardGame::Make21,
       {{1, "KH"}, {2, "4S"}, {3, "2D"}, {6, "3H"}},
       "7C",
       {},
       true,
       0,
       "A line of 21. You get 2 Bamboo.",
       Bag({{Resource::Bamboo, 2}})},
      {"nothing paid: every line named, equal names once",
       CardGame::PokerHands,
       {{1, "5S"}, {2, "9D"}, {3, "JC"}, {4, "3H"}, {5, "4D"}, {10, "8S"}, {15, "QC"}, {20, "6H"}},
       "2H",
       {},
       true,
       0,
       "No hand. That pays nothing.",
       {}},
      {"nothing paid on two different totals",
       CardGame::Make21,
       {{1, "KH"}, {2, "QS"}, {3, "2D"}, {6, "3H"}},
       "7C",
       {},
       false,
       0,
       "27 is too high and 12 is too low. That pays nothing.",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh village for each case, since the resources compared at the end must hold this
    // placement's gains and nothing from the case before.
    host.Village = VillageState{};
    if (c.Pagoda) host.Village.Plots[0] = BuildingKind::Pagoda;
    Continue(RoundWith(c.Game, c.Grid, c.Current, c.Signs));
    Frame();
    // Drops whatever opening the table sent, so that the count below covers the click alone.
    TakeMessages();

    ClickPlace(c.Place);

    EXPECT_EQ(Grid().Message, c.Sentence);
    std::vector<GameMessage> sent = TakeMessages();
    ASSERT_EQ(sent.size(), 1u);
    if (c.Gains.IsEmpty())
      EXPECT_EQ(sent[0], GameMessage{BoardChanged{}});
    else
      EXPECT_EQ(sent[0], GameMessage{Earned{c.Gains}});
    // The host applies what is reported to its village, which started empty, so the whole store
    // equals the gains.
    EXPECT_EQ(host.Village.Resources, c.Gains);
  }
}

TEST_F(GridPlace, APlacementThatCompletesNoLineRestoresTheHint) {
  Continue(RoundWith(CardGame::Make21, {{1, "KH"}, {2, "4S"}}, "7C"));
  Frame();
  // 7 + 10 + 4 fills the top row with 21, which leaves a paid sentence and marked lines for the
  // next placement to clear.
  ClickPlace(0);
  ASSERT_EQ(Grid().Message, "A line of 21. You get 2 Bamboo.");
  TakeMessages();

  // Place 8 lies on the last row, the last column and a diagonal, and each still has a gap with
  // only 0, 1 and 2 taken.
  ClickPlace(8);

  EXPECT_EQ(Grid().Message, GridScene::PlaceHint);
  EXPECT_TRUE(Grid().Flashed.empty()) << "the lines of the earlier placement are no longer marked";
  EXPECT_EQ(Grid().LastPlace, 8);
  EXPECT_EQ(TakeMessages(), std::vector<GameMessage>{BoardChanged{}});
}

TEST_F(GridPlace, AnOccupiedPlaceTakesNoClickAndTheMessageStays) {
  Continue(RoundWith(CardGame::PokerHands, {{0, "2H"}}, "7C"));
  Frame();
  TakeMessages();
  ClickPlace(0);
  // Both ends are checked: the card lying there is not replaced, and the current card is not used
  // up.
  EXPECT_EQ(Grid().Round->Grid[0], CardOf("2H"));
  EXPECT_EQ(Grid().Round->Current(), CardOf("7C"));
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(GridPlace, TheGainRisesFromThePlaceAndFadesAfterAFewSeconds) {
  Continue(RoundWith(CardGame::Make21, {{1, "KH"}, {2, "4S"}}, "7C", {{0, Resource::Sun}}));
  Frame();
  ClickPlace(0);

  // TextCalls matches whole strings, so the message line, which also names the 2 Sun, is not
  // counted as the label.
  std::vector<headless::DrawCall> label = TextCalls(Frame(), "+2 Sun");
  ASSERT_EQ(label.size(), 1u);
  Rectangle place = GridLayout::PlaceRect(3, 0);
  EXPECT_NEAR(label[0].Design.x + label[0].Design.width * 0.5f, place.x + place.width * 0.5f, 1) << "clear of the edge";
  EXPECT_LT(label[0].Design.y, place.y + place.height * 0.5f);

  // Runs the table's frames while the clock moves on, long enough for the label's 2.6 seconds to
  // pass.
  Harness.Wait(2.6f, [&](Gui& g) { table->Frame(g); });
  EXPECT_TRUE(TextCalls(Frame(), "+2 Sun").empty());
  EXPECT_TRUE(Grid().Floating.empty());
}

}  // namespace
}  // namespace quadrille::testing
