/*
 * Checks where cards are placed and how their fronts, their backs and the player badges are drawn.
 * Apart from the placement, which is plain arithmetic, each test draws one frame through the
 * harness and looks at the recorded draw calls: their kind, tint, text and size. The expected
 * numbers follow from one fixed card of 300 by 240, so a change to that card or to the proportions
 * in the drawing code shows up here. A test finishes with one frame before it draws the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "pairfinder/core/CardSets.h"
#include "pairfinder/screens/Album.h"
#include "pairfinder/screens/PlayerBadge.h"
#include "pairfinder/screens/tests/PairfinderFixture.h"

namespace {

using headless::DrawCall;
using headless::DrawKind;
using namespace pairfinder;

// raylib's Color is a plain struct without an equality operator, so the four channels are compared
// one by one, alpha included.
bool SameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Picks the parts of a drawing by their exact colour, which is how the tests tell a picture area,
// a panel or a mount from the other shapes of the same kind.
std::vector<DrawCall> Tinted(const headless::Frame& frame, DrawKind kind, Color colour) {
  std::vector<DrawCall> calls = frame.OfKind(kind);
  std::erase_if(calls, [&](const DrawCall& c) { return !SameColour(c.Tint, colour); });
  return calls;
}

// Searches the sets in order and takes the first card of that name. An unknown name throws, so a
// renamed card fails its test with a clear message instead of drawing something else.
CardFront FrontNamed(std::string_view name) {
  for (const CardSet& set : CardSets::All())
    for (std::size_t i = 0; i < set.Cards.size(); ++i)
      if (set.Cards[i] == name) return {set, static_cast<int>(i)};
  throw std::logic_error("no card named " + std::string(name));
}

// Relies on the example of "Letters" beginning with the set of B, in which item 0 is the capital
// and item 2 is "Bee".
CardFront LetterB(int item) { return {CardSets::ExampleOf("Letters")[0].Set, item}; }

TEST(PlaceOf, KeepsCardsAtMostOneAndAHalfTimesAsWideAsHighAndCentresTheBlock) {
  struct Case {
    const char* Name;
    Rectangle Area;
    int Index;
    Rectangle Expected;
  };
  // 12 cards in 4 columns: rows are (736 - 24) / 3 high. Wide: the width is capped at 1.5 times
  // that and the block of 4 x 356 + 36 is centred in 1536; narrow: each card takes its cell.
  const float h = (736.0f - 24) / 3;
  // The height of 237.33 allows a width of 356, so the wide block takes 4 x 356 + 36 = 1460 and
  // starts (1536 - 1460) / 2 = 38 inside the area, at 70. In the narrow area a cell is (400 - 36)
  // / 4 = 91. Index 5 is the second card of the second row and index 11 the last card of the
  // third, each step adding 12 to the card's size.
  for (const Case& c : {Case{"wide, first", {32, 120, 1536, 736}, 0, {70, 120, 356, h}},
                        Case{"wide, row 2 column 2", {32, 120, 1536, 736}, 5, {70 + 368, 120 + h + 12, 356, h}},
                        Case{"narrow, first", {10, 0, 400, 736}, 0, {10, 0, 91, h}},
                        Case{"narrow, last", {10, 0, 400, 736}, 11, {10 + 3 * 103, 2 * (h + 12), 91, h}}}) {
    SCOPED_TRACE(c.Name);
    const Rectangle r = Album::PlaceOf(c.Index, 4, 12, c.Area);
    EXPECT_FLOAT_EQ(r.x, c.Expected.x);
    EXPECT_FLOAT_EQ(r.y, c.Expected.y);
    EXPECT_FLOAT_EQ(r.width, c.Expected.width);
    EXPECT_FLOAT_EQ(r.height, c.Expected.height);
  }
}

class AlbumDrawing : public pairfindertest::PairfinderFixture {
 protected:
  // Draws a single front on the fixed card in a frame of its own and returns what was recorded.
  const headless::Frame& DrawFront(const CardFront& front, CardFace face, bool found,
                                   std::optional<std::string_view> footer = std::nullopt) {
    return Harness.RunFrame([&](Gui& g) { Album::DrawFront(g, Card, front, face, footer, found); });
  }

  // High enough that the mounts reach their upper limit of 30, since 0.15 x 240 is 36.
  static constexpr Rectangle Card{100, 100, 300, 240};
  // The content area of a card without caption and footer, inset for words.
  static constexpr float BareContentHeight = 240 - 16;
  // 224 x 0.92 = 206.08, the height against which the letter sizes below are measured.
  static constexpr float WordsHeight = BareContentHeight * (1 - 0.08f);
};

// The capital is drawn as text even though the face asks for pictures. Its size is 0.95 x 206.08,
// about 195.8. Another item of the same set has a picture, with its name below.
TEST_F(AlbumDrawing, ALetterSetsCapitalIsOneLargeLetterWithoutCaptionAndItsWordsArePictures) {
  const headless::Frame& capital = DrawFront(LetterB(0), CardFace::Pictures, false);
  const std::vector<DrawCall> texts = capital.OfKind(DrawKind::Text);
  ASSERT_EQ(texts.size(), 1u) << capital.AllText();
  EXPECT_EQ(texts[0].Text, "B");
  EXPECT_NEAR(texts[0].Size, 0.95f * WordsHeight, 0.01f);
  EXPECT_TRUE(capital.OfKind(DrawKind::Texture).empty());

  const headless::Frame& word = DrawFront(LetterB(2), CardFace::Pictures, false);
  EXPECT_EQ(word.OfKind(DrawKind::Texture).size(), 1u);
  EXPECT_EQ(word.AllText(), "Bee") << "the name is the caption";
}

TEST_F(AlbumDrawing, TheFaceChoosesBetweenPictureAndWordsOutsideTheLetters) {
  const headless::Frame& picture = DrawFront(FrontNamed("Frog"), CardFace::Pictures, false, "At the pond");
  EXPECT_EQ(picture.OfKind(DrawKind::Texture).size(), 1u);
  // The whole text is compared, so this also fixes the order, caption before footer, and that
  // nothing else is written.
  EXPECT_EQ(picture.AllText(), "Frog\nAt the pond");

  const headless::Frame& words = DrawFront(FrontNamed("Frog"), CardFace::Words, false);
  EXPECT_TRUE(words.OfKind(DrawKind::Texture).empty());
  // Without a footer the name appears once: on a card of words it is the content and gets no
  // caption as well.
  EXPECT_EQ(words.AllText(), "Frog");
}

// The card pictures are 512 x 512: on a card this size each is held at about the
// size it is drawn, never coarser, with a chain for the narrower card of a turn.
TEST_F(AlbumDrawing, AFrontsPictureIsHeldAtTheSizeItIsDrawnWithAChain) {
  struct Case {
    const char* Name;
    std::optional<std::string_view> Footer;  // a footer leaves the picture less room
  };
  for (const Case& c : {Case{"Frog", std::nullopt}, Case{"Snail", "Garden visitors"}}) {
    SCOPED_TRACE(c.Name);
    const std::vector<DrawCall> pictures =
        DrawFront(FrontNamed(c.Name), CardFace::Pictures, false, c.Footer).OfKind(DrawKind::Texture);
    ASSERT_EQ(pictures.size(), 1u);
    // The cache is keyed by the path of the picture. A picture that was not loaded under this path
    // makes the lookup fail, and the id then proves that the drawn texture is the held one.
    const Texture2D held = Harness.Cache->Pictures.at("Images/Pairfinder/cards/" + std::string(c.Name) + ".png");
    EXPECT_EQ(pictures[0].TextureId, held.id);
    // The two bounds together allow the held picture to be up to a fifth wider than drawn, far
    // from loading the full 512 pixels for a small card.
    EXPECT_GE(static_cast<float>(held.width), pictures[0].Screen.width) << "never coarser than drawn";
    EXPECT_LE(static_cast<float>(held.width), 1.2f * pictures[0].Screen.width);
    EXPECT_EQ(held.width, held.height);
    // A texture without a chain counts as having one level, so more than one means that smaller
    // versions exist.
    EXPECT_GT(held.mipmaps, 1) << "a turning card is drawn narrower";
  }
}

// The name is split at its space and the lines are compared in drawing order. Each may be 0.45 x
// 206.08 high, about 92.7, and the added 0.01 only absorbs rounding.
TEST_F(AlbumDrawing, ATwoWordNameTakesTwoLinesOfAtMostNearlyHalfTheHeight) {
  const headless::Frame& frame = DrawFront(FrontNamed("Ice cream"), CardFace::Words, false);
  const std::vector<DrawCall> texts = frame.OfKind(DrawKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "Ice");
  EXPECT_EQ(texts[1].Text, "cream");
  EXPECT_GT(texts[1].Design.y, texts[0].Design.y);
  for (const DrawCall& t : texts) EXPECT_LE(t.Size, 0.45f * WordsHeight + 0.01f);
}

// The same card is drawn twice, not found and then found, so the difference in area colour and
// mounts comes from the found flag alone.
TEST_F(AlbumDrawing, AFoundCardHasTheDarkerAreaAndFourMountsOutsideItsCorners) {
  const Color picture{241, 231, 207, 255};
  const Color foundArea{220, 203, 166, 255};
  const Color mount{66, 48, 38, 255};

  const headless::Frame& plain = DrawFront(FrontNamed("Frog"), CardFace::Words, false);
  std::vector<DrawCall> areas = Tinted(plain, DrawKind::Rectangle, picture);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_FLOAT_EQ(areas[0].Design.height, BareContentHeight) << "16 pixels below without caption and footer";
  EXPECT_TRUE(Tinted(plain, DrawKind::Triangle, mount).empty());

  const headless::Frame& found = DrawFront(FrontNamed("Frog"), CardFace::Words, true);
  EXPECT_EQ(Tinted(found, DrawKind::Rectangle, foundArea).size(), 1u);
  const std::vector<DrawCall> mounts = Tinted(found, DrawKind::Triangle, mount);
  ASSERT_EQ(mounts.size(), 4u);
  std::set<std::pair<float, float>> corners;  // the bounding boxes reach 3 pixels past each corner
  for (const DrawCall& m : mounts) {
    // Takes the outer edge of each mount. One on the left begins at 97, outside the card, and that
    // is its outer edge; one on the right begins at 373, inside the card, so its outer edge is 373
    // + 30 = 403. The same goes for 97 and 343 from top to bottom.
    const float x = m.Design.x < Card.x ? m.Design.x : m.Design.x + m.Design.width;
    const float y = m.Design.y < Card.y ? m.Design.y : m.Design.y + m.Design.height;
    corners.insert({x, y});
    EXPECT_FLOAT_EQ(m.Design.width, 30) << "legs of min(30, 0.15 x height)";
  }
  // Four mounts giving four different corners means that each corner has exactly one.
  EXPECT_EQ(corners, (std::set<std::pair<float, float>>{{97, 97}, {403, 97}, {97, 343}, {403, 343}}));
}

// The panel is found by its colour, so brightening shows twice: the plain colour is gone and the
// one lightened by 0.2 is there once.
TEST_F(AlbumDrawing, ABackShowsItsLabelOnlyWhenGivenAndHoveringBrightensThePanel) {
  const Rectangle back{100, 100, 200, 240};
  const Color main{47, 75, 110, 255};
  const headless::Frame& plain = Harness.RunFrame([&](Gui& g) { Album::DrawBack(g, back, 0, false, std::nullopt); });
  EXPECT_TRUE(plain.OfKind(DrawKind::Text).empty());
  EXPECT_EQ(Tinted(plain, DrawKind::Rectangle, main).size(), 1u);

  const headless::Frame& labelled = Harness.RunFrame([&](Gui& g) { Album::DrawBack(g, back, 2, true, "B2"); });
  EXPECT_EQ(labelled.AllText(), "B2");
  EXPECT_TRUE(Tinted(labelled, DrawKind::Rectangle, main).empty()) << "brightened under the mouse";
  EXPECT_EQ(Tinted(labelled, DrawKind::Rectangle, ColorBrightness(main, 0.2f)).size(), 1u) << "pattern 2 is pattern 0";
}

// Draws each look at the same place and size, so that differences between the frames can come only
// from the look.
TEST_F(AlbumDrawing, TheSixBadgesDifferInColourAndSymbol) {
  const Vector2 centre{200, 200};
  const float r = 40;
  const float s = 0.58f * r;
  std::set<std::tuple<int, int, int>> colours;
  std::set<std::string> symbols;
  for (PlayerLook look : AllMembers<PlayerLook>()) {
    SCOPED_TRACE(std::string(MemberName(look)));
    const headless::Frame& frame = Harness.RunFrame([&](Gui&) { PlayerBadge::Draw(look, centre, r); });
    const std::vector<DrawCall> circles = frame.OfKind(DrawKind::Circle);
    // The first circle is the white ring and the second the coloured disc. The Circle look adds a
    // third as its symbol, hence at least two.
    ASSERT_GE(circles.size(), 2u);
    EXPECT_TRUE(SameColour(circles[1].Tint, PlayerBadge::ColourOf(look)));
    colours.insert({circles[1].Tint.r, circles[1].Tint.g, circles[1].Tint.b});
    // Describes a frame by the kind, segments and rotation of its calls. Sizes and positions are
    // left out, so the square and the diamond, both with four sides, count as different by their
    // rotations of 45 and 0.
    std::string symbol;
    for (const DrawCall& c : frame.Calls)
      if (&c != &frame.Calls[0] && c.Kind != DrawKind::Clear)
        symbol += std::string(headless::DrawKindName(c.Kind)) + std::to_string(c.Segments) + "@" +
                  std::to_string(static_cast<int>(c.Rotation)) + " ";
    symbols.insert(symbol);
  }
  // A set drops duplicates, so six entries mean that no two looks share a colour, and likewise for
  // the symbols.
  EXPECT_EQ(colours.size(), 6u);
  EXPECT_EQ(symbols.size(), 6u);

  const headless::Frame& star = Harness.RunFrame([&](Gui&) { PlayerBadge::Draw(PlayerLook::Star, centre, r); });
  const std::vector<DrawCall> triangles = star.OfKind(DrawKind::Triangle);
  // Five points with two triangles each.
  ASSERT_EQ(triangles.size(), 10u);
  // Looks for the smallest y, the highest place on the screen. With a radius of 40 the tip is 1.25
  // x 23.2 = 29 above the centre, at y 171.
  float top = centre.y;
  for (const DrawCall& t : triangles)
    for (Vector2 p : t.Points) top = std::min(top, p.y);
  EXPECT_NEAR(top, centre.y - 1.25f * s, 1e-3f) << "a point straight up";
}

}  // namespace
