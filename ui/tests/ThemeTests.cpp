/*
 * Checks Theme's conversions from settings and hex numbers with small tables, then the palette
 * itself by contrast ratio. Nothing is drawn: see-through colours are first laid over their ground
 * with Over, because a ratio only means something between the colours that end up on screen. A
 * palette change that makes a listed pair too faint fails under that pair's name.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "ui/ComfortSettings.h"
#include "ui/Theme.h"

namespace {

// Color is a plain C struct without an equality operator, so the channels are compared one by one,
// alpha included.
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(Theme, HexSplitsTheChannelsAndIsOpaque) {
  // 0x1565C0 splits into red 21, green 101 and blue 192; the six digits hold no alpha, so Hex has
  // to supply it.
  EXPECT_TRUE(Same(Theme::Hex(0x1565C0), Theme::Focus));
  EXPECT_TRUE(Same(Theme::Hex(0xE3ECD3), Theme::Background));
}

TEST(Theme, TextSizesGiveScaleAndLabel) {
  struct Case {
    TextSize Size;
    float Scale;
    const char* Label;
  };
  const Case cases[] = {
      {TextSize::Normal, 1.0f, "Normal"},
      {TextSize::Large, 1.15f, "Large"},
      {TextSize::ExtraLarge, 1.3f, "Extra large"},
      {static_cast<TextSize>(7), 1.0f, "7"},  // a save file may hold a number that is no member
  };
  // The number that is no member keeps the normal scale, so text stays readable, and its label is
  // the number itself.
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Theme::Scale(c.Size), c.Scale) << c.Label;
    EXPECT_EQ(Theme::Label(c.Size), c.Label);
  }
}

TEST(Theme, ScanSpeedsGiveSecondsPerStep) {
  // Zero seconds means no stepping, so a number that is no member acts like Off.
  const std::pair<ScanSpeed, float> cases[] = {
      {ScanSpeed::Off, 0},     {ScanSpeed::Slow, 2.5f},        {ScanSpeed::Medium, 1.6f},
      {ScanSpeed::Fast, 1.0f}, {static_cast<ScanSpeed>(9), 0},
  };
  for (auto [speed, seconds] : cases) EXPECT_FLOAT_EQ(Theme::ScanSeconds(speed), seconds);
}

}  // namespace

TEST(ThemeContrast, MatchesKnownRatios) {
  // Black on white is the highest ratio there is, 1.05 / 0.05 = 21, and equal colours give the
  // lowest, 1. The mid grey below tests the brightness curve, which both ends would pass even if
  // it were wrong.
  EXPECT_NEAR(Theme::Contrast(Theme::Hex(0x000000), Theme::White), 21.0f, 0.01f);
  EXPECT_NEAR(Theme::Contrast(Theme::White, Theme::White), 1.0f, 0.001f);
  EXPECT_NEAR(Theme::Contrast(Theme::Hex(0x777777), Theme::White), 4.48f, 0.02f);
  // Black at 128 of 255 leaves 127 of the white beneath, and the mix comes out opaque.
  const Color half{0, 0, 0, 128};
  const Color grey = Theme::Over(half, Theme::White);
  EXPECT_EQ(grey.r, 127);
  EXPECT_EQ(grey.a, 255);
}

// The ring passes 3:1 against everything it sits on: its white band on dark
// ground or its dark band on light ground, whichever meets the ground.
TEST(ThemeContrast, TheRingStandsOutOnEveryGroundItCanSitOn) {
  struct Ground {
    const char* Name;
    Color Colour;
  };
  const Ground grounds[] = {
      {"the page", Theme::Background},
      {"a card or plain button", Theme::Paper},
      {"a dimmed card", Theme::PaperDim},
      {"a button's edge", Theme::Edge},
      {"the green board", Theme::Leaf},
      {"the darker board", Theme::LeafDark},
      {"a primary button", Theme::Accent},
      {"a gold highlight", Theme::Gold},
      {"a light green highlight", Theme::Sprout},
      {"a tile's edge", Theme::Pebble},
      {"a card's edge", Theme::Sand},
      {"a text box", Theme::White},
      {"an empty spot on the board", Theme::Over(Theme::Mist, Theme::Leaf)},
      {"an empty spot on the page", Theme::Over(Theme::Mist, Theme::Background)},
      {"the veil behind a dialog", Theme::Over(Theme::Dim, Theme::Background)},
      {"text", Theme::Ink},
  };
  for (const Ground& ground : grounds) {
    // One band is enough. On the white text box the white band scores 1, so the dark edge alone
    // must reach 3.
    const float best =
        std::max(Theme::Contrast(Theme::White, ground.Colour), Theme::Contrast(Theme::RingEdge, ground.Colour));
    EXPECT_GE(best, 3.0f) << ground.Name;
  }
}

// Every pair the player must read or tell apart, at least 3:1; each as drawn.
TEST(ThemeContrast, EveryColourPairThatMustBeReadHasAtLeastThreeToOne) {
  // This repeats the opacity a disabled button is drawn with, so the two must change together or
  // the table checks colours that nobody sees.
  const float fade = 0.45f;  // a disabled button's face
  // The face is mixed into its ground first and the label then laid over the result, in the order
  // they are drawn. The label is not faded with the face.
  const auto faded = [&](Color face, Color ground) { return Theme::Over(ColorAlpha(face, fade), ground); };
  struct Pair {
    const char* Name;
    Color Front, Back;
  };
  const Pair pairs[] = {
      {"text on the background", Theme::Ink, Theme::Background},
      {"text on cards and plain buttons", Theme::Ink, Theme::Paper},
      {"secondary text on cards", Theme::InkSoft, Theme::Paper},
      {"primary button label", Theme::White, Theme::Accent},
      {"blue ring inside its white band", Theme::Focus, Theme::White},
      {"a turned card's outline on its face", Theme::Ink, Theme::Paper},
      {"disabled plain label", Theme::Over(Theme::DisabledLabel, faded(Theme::Paper, Theme::Background)),
       faded(Theme::Paper, Theme::Background)},
      {"disabled primary label", Theme::Over(Theme::DisabledLabel, faded(Theme::Accent, Theme::Background)),
       faded(Theme::Accent, Theme::Background)},
      {"disabled primary label on a card", Theme::Over(Theme::DisabledLabel, faded(Theme::Accent, Theme::Paper)),
       faded(Theme::Accent, Theme::Paper)},
      {"hint glow at its faintest on the board",
       Theme::Over(ColorAlpha(Theme::Sprout, Theme::HintGlowFaintest), Theme::Leaf), Theme::Leaf},
      {"hint glow's edge on a tile's face", Theme::HintEdge, Theme::White},
      {"hint glow's edge on a tile's paper", Theme::HintEdge, Theme::Paper},
      {"the ring's dark band beside its white one", Theme::RingEdge, Theme::White},
  };
  for (const Pair& pair : pairs) EXPECT_GE(Theme::Contrast(pair.Front, pair.Back), 3.0f) << pair.Name;
}
