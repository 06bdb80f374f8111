// What the grid screen shows: the signs by their line's state, the lines under
// the mouse and the lines just completed.
#include <string>

#include "quadrille/core/tests/RoundFixture.h"
#include "quadrille/screens/GridLayout.h"
#include "quadrille/screens/tests/ScreenFixture.h"
#include "ui/Theme.h"

namespace quadrille::testing {
namespace {

using headless::DrawCall;
using headless::DrawKind;

bool Inside(Rectangle inner, Rectangle outer) {
  // Right and bottom edges get 0.01 of slack, since a position plus a size can come out slightly
  // larger by rounding.
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width + 0.01f &&
         inner.y + inner.height <= outer.y + outer.height + 0.01f;
}

class GridDrawing : public ScreenTest {
 protected:
  // The sign's fill: the first rounded rectangle drawn exactly on its area.
  std::optional<Color> SignFill(const headless::Frame& frame, Rectangle sign) {
    // The first match counts, as the fill is drawn before what lies on it. No match gives nullopt,
    // so a missing sign can't pass for a colour.
    for (const DrawCall& call : frame.OfKind(DrawKind::RoundedRectangle))
      if (Gui::SameArea(call.Design, sign)) return call.Tint;
    return std::nullopt;
  }
  // The text drawn inside the sign, or "" when none.
  std::string SignText(const headless::Frame& frame, Rectangle sign) {
    for (const DrawCall& call : frame.OfKind(DrawKind::Text))
      if (Inside(call.Design, sign)) return call.Text;
    return "";
  }
  // The outline colours drawn exactly on an area.
  std::vector<Color> Outlines(const headless::Frame& frame, Rectangle area) {
    // Kept in drawing order: the last colour is the one seen on top where several outlines share
    // an area.
    std::vector<Color> colours;
    for (const DrawCall& call : frame.OfKind(DrawKind::RoundedOutline))
      if (Gui::SameArea(call.Design, area)) colours.push_back(call.Tint);
    return colours;
  }
};

TEST_F(GridDrawing, SignsShowTheLineStateAndThePayWithThePerks) {
  host.Village.Plots[0] = BuildingKind::KoiPond;  // doubles Water
  // Row 0 a pair in Water, row 1 a pair in Stone, row 2 no hand, row 3 four cards.
  Continue(RoundWith(CardGame::PokerHands,
                     {{0, "2H"},
                      {1, "2S"},
                      {2, "5D"},
                      {3, "8C"},
                      {4, "JD"},
                      {5, "3H"},
                      {6, "3S"},
                      {7, "6D"},
                      {8, "9C"},
                      {9, "QD"},
                      {10, "4H"},
                      {11, "7S"},
                      {12, "10D"},
                      {13, "KC"},
                      {14, "AD"},
                      {15, "4C"},
                      {16, "6S"},
                      {17, "8H"},
                      {18, "JC"}},
                     "5C", {{0, Resource::Water}, {1, Resource::Stone}}));
  const headless::Frame& frame = Frame();

  struct Case {
    int Line;
    Color Fill;
    std::string Text;
  };
  const Case cases[] = {
      {0, Theme::Gold, "+2"},  // one pair pays 1, doubled by the koi pond
      {1, Theme::Gold, "+1"}, {2, Theme::Pebble, "0"},
      {3, Theme::Paper, ""},  // not full; Poker Hands shows no running total
      {10, Theme::Paper, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Line);
    Rectangle sign = GridLayout::SignRect(5, c.Line);
    std::optional<Color> fill = SignFill(frame, sign);
    ASSERT_TRUE(fill.has_value());
    EXPECT_TRUE(Same(*fill, c.Fill));
    EXPECT_EQ(SignText(frame, sign), c.Text);
  }
}

TEST_F(GridDrawing, MakeTwentyOneShowsRunningTotalsOfLinesNotYetFull) {
  Continue(RoundWith(CardGame::Make21, {{0, "AS"}, {1, "AH"}, {3, "9D"}, {6, "2C"}}, "5C"));
  const headless::Frame& frame = Frame();
  EXPECT_EQ(SignText(frame, GridLayout::SignRect(3, 0)), "12") << "two aces: 11 and 1";
  EXPECT_EQ(SignText(frame, GridLayout::SignRect(3, 6)), "11");
  EXPECT_EQ(SignText(frame, GridLayout::SignRect(3, 3)), "0") << "a full column shows its pay, not its total";
  EXPECT_EQ(SignText(frame, GridLayout::SignRect(3, 5)), "") << "an empty line shows no total";
}

TEST_F(GridDrawing, TheHoveredPlaceLightsItsLines) {
  Continue(RoundWith(CardGame::PokerHands, {}, "5C"));
  uitest::TestUi::MoveMouse({400, 560});  // over place 12, the centre
  const headless::Frame& frame = Frame();

  EXPECT_EQ(Outlines(frame, GridLayout::PlaceRect(5, 12)).size(), 1u);
  EXPECT_TRUE(Same(Outlines(frame, GridLayout::PlaceRect(5, 12)).at(0), Theme::Gold));
  for (int line = 0; line < 12; ++line) {
    SCOPED_TRACE(line);
    bool through = line == 2 || line == 7 || line == 10 || line == 11;
    std::vector<Color> outlines = Outlines(frame, GridLayout::SignRect(5, line));
    ASSERT_EQ(outlines.size(), through ? 1u : 0u);
    if (through) {
      EXPECT_TRUE(Same(outlines[0], Theme::Gold));
    }
  }
}

TEST_F(GridDrawing, CompletedLinesAndTheLastCardStayMarked) {
  Continue(RoundWith(CardGame::Make21, {{1, "KH"}, {2, "4S"}, {3, "5D"}, {6, "6H"}}, "7C"));
  Frame();
  ClickPlace(0);
  const headless::Frame& frame = Frame();
  for (int line : {0, 3}) {
    std::vector<Color> outlines = Outlines(frame, GridLayout::SignRect(3, line));
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_TRUE(Same(outlines[0], Theme::Accent));
  }
  EXPECT_TRUE(Outlines(frame, GridLayout::SignRect(3, 6)).empty());
  std::vector<Color> last = Outlines(frame, GridLayout::PlaceRect(3, 0));
  ASSERT_FALSE(last.empty());
  EXPECT_TRUE(Same(last.back(), Theme::Gold));
}

TEST_F(GridDrawing, ThePanelNamesTheGridTheCardsToGoAndTheSeason) {
  CardRound round = RoundWith(CardGame::Make21, {}, "QH");
  // Counted from 0, so 2 is the third and last grid. With two grids of 9 behind it and 8 places
  // filled, 27 - 18 - 8 = 1 card is to go.
  round.GridNumber = 2;
  // The cards are written straight into the grid, not placed, so nothing is earned. They must
  // differ from each other and from the queen of hearts, as a round holding a card twice is not
  // opened.
  for (std::int32_t p = 0; p < 8; ++p)
    round.Grid[static_cast<std::size_t>(p)] = Card::All()[static_cast<std::size_t>(p + 30)];
  Continue(round);
  const headless::Frame& frame = Frame();
  EXPECT_EQ(TextCalls(frame, "Make 21, grid 3 of 3").size(), 1u);
  EXPECT_EQ(TextCalls(frame, "1 card to go").size(), 1u);
  EXPECT_EQ(TextCalls(frame, "Queen of hearts").size(), 1u);
  EXPECT_EQ(TextCalls(frame, "This season: nothing yet").size(), 1u);
  EXPECT_EQ(host.HeaderTitle, "Quadrille");
}

}  // namespace
}  // namespace quadrille::testing
