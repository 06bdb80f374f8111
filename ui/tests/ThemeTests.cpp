#include <gtest/gtest.h>

#include "ui/Theme.h"

namespace {

bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(Theme, HexSplitsTheChannelsAndIsOpaque) {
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
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Theme::Scale(c.Size), c.Scale) << c.Label;
    EXPECT_EQ(Theme::Label(c.Size), c.Label);
  }
}

TEST(Theme, ScanSpeedsGiveSecondsPerStep) {
  const std::pair<ScanSpeed, float> cases[] = {
      {ScanSpeed::Off, 0}, {ScanSpeed::Slow, 2.5f}, {ScanSpeed::Medium, 1.6f},
      {ScanSpeed::Fast, 1.0f}, {static_cast<ScanSpeed>(9), 0},
  };
  for (auto [speed, seconds] : cases) EXPECT_FLOAT_EQ(Theme::ScanSeconds(speed), seconds);
}

}  // namespace
