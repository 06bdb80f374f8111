/*
 * Checks how Gui splits text into words, wraps it to a width, draws it line by line and shrinks it
 * to fit. Wrapping builds on the splitting, so a count stays on the same line as its word. Base
 * sizes go in unscaled and Gui applies the text scale, so expected sizes are multiplied by it
 * here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ui/Theme.h"
#include "ui/tests/GuiFixture.h"

namespace {

using Lines = std::vector<std::string>;

TEST(Words, KeepCountsWithTheWordAfterThem) {
  const std::pair<const char*, Lines> cases[] = {
      {"Earn 3 Bamboo and 2 Stone", {"Earn", "3 Bamboo", "and", "2 Stone"}},
      {"Gain +2 Stone", {"Gain", "+2 Stone"}},
      {"1 2 3 Wind", {"1 2 3 Wind"}},
      {"Costs 12", {"Costs", "12"}},  // trailing counts stay a word of their own
      {"+ and ++ are no counts", {"+", "and", "++", "are", "no", "counts"}},
      {"3a is a word", {"3a", "is", "a", "word"}},
      {"", {""}},
  };
  for (const auto& [paragraph, words] : cases) EXPECT_EQ(Gui::Words(paragraph), words) << paragraph;
}

class TextLayout : public GuiFixture {};

TEST_F(TextLayout, EmptyParagraphBetweenTwoGivesAnEmptyLine) {
  EXPECT_EQ(gui.Wrap("One\n\nTwo", 26, 680, false), (Lines{"One", "", "Two"}));
}

TEST_F(TextLayout, LongWordIsNeverBroken) {
  // Both words are wider than 40, so each gets a line of its own and sticks out instead of being
  // split.
  EXPECT_EQ(gui.Wrap("Wonderfully enormous", 26, 40, true), (Lines{"Wonderfully", "enormous"}));
}

TEST_F(TextLayout, WrappedLinesFitTheWidthAndKeepEveryWord) {
  const std::string text = "You earned 3 Bamboo and 2 Stone for the pair, and the season moves on to summer.";
  for (float scale : {1.0f, 1.15f, 1.3f}) {
    gui.SetScale(scale);
    Lines lines = gui.Wrap(text, 26, 300, false);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(gui.Measure(assets.Regular, line, 26 * scale).x, 300) << line;
      // The sentence ends in a full stop, so a digit at a line's end can only be a count cut off
      // from its word. The cast keeps isdigit defined for negative chars.
      EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(line.back()))) << "a count parted from its word: " << line;
      joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);
  }
}

TEST_F(TextLayout, ParagraphDrawsLineByLineAndReportsItsHeight) {
  gui.SetScale(1.3f);
  float height = 0;
  const headless::Frame& frame =
      RunFrame([&](Gui& g) { height = g.Paragraph("Alpha\nBeta\nGamma", 100, 200, 600, 20, Theme::Ink, true); });
  std::vector<headless::DrawCall> texts = frame.OfKind(headless::DrawKind::Text);
  ASSERT_EQ(texts.size(), 3u);
  // One 1.3 is the text scale and the other the line spacing: 20 becomes 26, then 33.8 a line, so
  // the lines start at 200, 233.8 and 267.6.
  const float lineHeight = 20 * 1.3f * 1.3f;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(texts[i].Design.x, 100);
    EXPECT_FLOAT_EQ(texts[i].Design.y, 200 + i * lineHeight);
    EXPECT_FLOAT_EQ(texts[i].Size, 26);
    EXPECT_FLOAT_EQ(texts[i].Spacing, 26 * 0.02f);
  }
  EXPECT_FLOAT_EQ(height, 3 * lineHeight);
  EXPECT_FLOAT_EQ(gui.ParagraphHeight("Alpha\nBeta\nGamma", 20, 600), height);
}

TEST_F(TextLayout, FittingShrinksButNeverGrows) {
  gui.SetScale(1.15f);
  EXPECT_FLOAT_EQ(gui.FitSize(assets.Bold, "Go", 26, 680), 26 * 1.15f);
  const std::string wide = "A label far too long for the narrow place it was given";
  float size = gui.FitSize(assets.Bold, wide, 26, 200);
  EXPECT_LT(size, 26 * 1.15f);
  // The size returned already includes the scale, so it is measured as it is.
  EXPECT_NEAR(gui.Measure(assets.Bold, wide, size).x, 200, 0.5);
  EXPECT_FLOAT_EQ(gui.FitSize(assets.Bold, wide, 26, -10), 0) << "no place, no text";
}

}  // namespace
