// How a playing card is drawn on wide and tall areas.
#include "quadrille/core/tests/CardText.h"
#include "quadrille/screens/CardFace.h"
#include "quadrille/screens/tests/ScreenFixture.h"
#include "ui/Theme.h"

namespace quadrille::testing {
namespace {

using headless::DrawCall;
using headless::DrawKind;

class Face : public ScreenTest {
 protected:
  // The letter and the suit picture of one card drawn alone.
  std::pair<DrawCall, DrawCall> Draw(std::string_view card, Rectangle area) {
    // Each call draws one card in a frame of its own and returns copies, so a test can hold the
    // calls of an earlier card while it draws the next.
    const headless::Frame& frame = Harness.RunFrame([&](Gui& g) { CardFace::Draw(g, CardOf(card), area); });
    std::vector<DrawCall> texts = frame.OfKind(DrawKind::Text);
    std::vector<DrawCall> pictures = frame.OfKind(DrawKind::Texture);
    // A wrong count is reported and the test goes on; at(0) then throws on an empty list instead
    // of reading past its end.
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(pictures.size(), 1u);
    return {texts.at(0), pictures.at(0)};
  }
};

TEST_F(Face, RedAndBlackLetters) {
  struct Case {
    std::string_view Card;
    std::string Letter;
    Color Colour;
  };
  const Case cases[] = {
      {"QH", "Q", CardFace::Red}, {"AD", "A", CardFace::Red}, {"7S", "7", Theme::Ink}, {"JC", "J", Theme::Ink}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Letter);
    auto [letter, suit] = Draw(c.Card, {100, 100, 134.8f, 112});
    EXPECT_EQ(letter.Text, c.Letter);
    EXPECT_TRUE(Same(letter.Tint, c.Colour));
  }
}

TEST_F(Face, WideCardsReadLetterThenSuitAndTallCardsLetterAboveSuit) {
  // Wider than tall: the letter is 0.72 of the height, 138.24 here, and the suit's middle is at
  // 100 + 192 / 2 = 196.
  auto [wideLetter, wideSuit] = Draw("5H", {100, 100, 230, 192});
  EXPECT_LT(wideLetter.Design.x + wideLetter.Design.width, wideSuit.Design.x);
  EXPECT_FLOAT_EQ(wideLetter.Size, 0.72f * 192);
  EXPECT_NEAR(wideSuit.Design.y + wideSuit.Design.height * 0.5f, 196, 0.5) << "the suit sits at mid-height";

  // Taller than wide: half of 184 gives a letter of 92, and the middle across is 100 + 140 / 2 =
  // 170.
  auto [tallLetter, tallSuit] = Draw("5H", {100, 100, 140, 184});
  EXPECT_LE(tallLetter.Design.y + tallLetter.Design.height, tallSuit.Design.y + 1);
  EXPECT_FLOAT_EQ(tallLetter.Size, 0.5f * 184);
  EXPECT_NEAR(tallSuit.Design.x + tallSuit.Design.width * 0.5f, 170, 0.5) << "the suit is centred across";
}

TEST_F(Face, TheTenShrinksToFitANarrowCard) {
  const Rectangle area{100, 100, 134.8f, 112};
  auto [ten, suit] = Draw("10S", area);
  // With 8 units kept free at each side, the letter gets half of the remaining width: (134.8 - 16)
  // / 2 = 59.4.
  float letterHalf = (area.width - 16) * 0.5f;
  EXPECT_LT(ten.Size, 0.72f * area.height);
  EXPECT_LE(ten.Design.width, letterHalf + 0.01f);
  EXPECT_GE(ten.Design.x, area.x + 8 - 0.01f);
  auto [seven, _] = Draw("7S", area);
  EXPECT_FLOAT_EQ(seven.Size, 0.72f * area.height) << "a letter that fits keeps its size";
}

TEST_F(Face, EachSuitShowsItsOwnPicture) {
  std::set<unsigned> textures;
  // The set drops repeats, so four ids mean that no two suits share a picture.
  for (std::string_view card : {"2S", "2H", "2D", "2C"}) textures.insert(Draw(card, {0, 0, 140, 184}).second.TextureId);
  EXPECT_EQ(textures.size(), 4u);
  EXPECT_EQ(textures.count(0), 0u) << "every suit picture decoded";
}

}  // namespace
}  // namespace quadrille::testing
