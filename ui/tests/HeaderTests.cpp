// The header bar: fitted texts, the progress bar, the Settings button and the
// resource row.
#include <gtest/gtest.h>

#include "ui/Header.h"
#include "ui/Theme.h"
#include "ui/tests/GuiFixture.h"
#include "ui/tests/RecordingHost.h"
#include "ui/tests/ShellTesting.h"

namespace shelltest {
namespace {

// Draws the header alone against a RecordingHost, which both supplies the resource counts shown
// and counts the screens the buttons open.
class HeaderTest : public GuiFixture {
 protected:
  const headless::Frame& Draw(std::string_view rank, std::optional<float> progress = 0.5f) {
    return RunFrame([&](Gui& g) { Header::Draw(g, host, "Hollowmere", "Spring, year 1", rank, progress); });
  }
  uitest::RecordingHost host;
};

TEST_F(HeaderTest, LongRankTextShrinksToItsWidthAtExtraLarge) {
  gui.SetScale(1.3f);
  const std::string longRank = "Village with 79 beauty. Town needs 1 more. And a good deal more words to be too wide.";
  // The lookup uses the whole text, so the rank must be drawn shrunk rather than cut short.
  std::optional<headless::DrawCall> call = TextCall(Draw(longRank), longRank);
  ASSERT_TRUE(call);
  EXPECT_LE(call->Design.width, 480.5f);
  EXPECT_LT(call->Size, 24 * 1.3f);

  call = TextCall(Draw("Town with 90 beauty."), "Town with 90 beauty.");
  ASSERT_TRUE(call);
  // A short text drawn next is back at full size, 24 * 1.3 = 31.2, so the earlier shrinking does
  // not stick.
  EXPECT_FLOAT_EQ(call->Size, 24 * 1.3f);
  EXPECT_FLOAT_EQ(call->Design.x, 640);
  EXPECT_FLOAT_EQ(call->Design.y, 72);
}

TEST_F(HeaderTest, ProgressBarIsDrawnOnlyWhenGiven) {
  auto bars = [](const headless::Frame& frame) {
    std::vector<Rectangle> found;
    // The bar has no name in the frame, so it is recognised by its top edge and height. Moving or
    // resizing it in the header means changing these numbers too.
    for (const headless::DrawCall& call : frame.OfKind(headless::DrawKind::RoundedRectangle))
      if (call.Design.y == 108 && call.Design.height == 12) found.push_back(call.Design);
    return found;
  };
  std::vector<Rectangle> drawn = bars(Draw("Hamlet with 15 beauty.", 0.25f));
  // The track comes first at full width, then the filled part: 0.25 * 480 = 120.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_FLOAT_EQ(drawn[0].width, 480);
  EXPECT_FLOAT_EQ(drawn[1].width, 120);
  EXPECT_TRUE(bars(Draw("Hamlet with 15 beauty.", std::nullopt)).empty());
}

TEST_F(HeaderTest, RecordsAndSettingsButtonsOpenTheirScreensAndAreScanTargetsInThatOrder) {
  // The click is only queued here; the Draw that follows acts on it. The point lies inside the
  // second area checked below, and the next click at 1234 inside the first.
  ClickAt({1440, 78});
  Draw("Hamlet");
  EXPECT_EQ(host.SettingsOpened, 1);
  EXPECT_EQ(host.RecordsOpened, 0);
  ClickAt({1234, 78});
  Draw("Hamlet");
  EXPECT_EQ(host.RecordsOpened, 1);
  EXPECT_EQ(host.SettingsOpened, 1);

  // A scan time above zero turns on one-button play, which makes the frame collect its targets.
  gui.SetScanSeconds(1);
  Draw("Hamlet");
  ASSERT_GE(gui.Targets().size(), 2u);
  EXPECT_TRUE(Gui::SameArea(gui.Targets()[0], {1136, 42, 196, 72}));
  EXPECT_TRUE(Gui::SameArea(gui.Targets()[1], {1344, 42, 196, 72}));
}

TEST_F(HeaderTest, ResourceRowShowsEveryKindWithZeroForMissingOnes) {
  host.Village.Resources.Counts = {{Resource::Stone, 12}, {Resource::Lantern, 3}};
  const headless::Frame& frame = Draw("Hamlet");
  const auto kinds = AllMembers<Resource>();
  const float n = static_cast<float>(kinds.size());
  // The cells share 1536 units equally after the 12-unit gaps between them: 8 kinds would give
  // (1536 - 84) / 8 = 181.5 each.
  const float width = (1536 - (n - 1) * 12) / n;
  std::vector<headless::DrawCall> counts, names;
  for (const headless::DrawCall& call : frame.OfKind(headless::DrawKind::Text)) {
    // Texts higher up belong to the rest of the header. Those left are told apart by the red part
    // of their colour: ink for counts, another colour for names.
    if (call.Design.y < 146) continue;
    (call.Tint.r == Theme::Ink.r ? counts : names).push_back(call);
  }
  ASSERT_EQ(counts.size(), kinds.size());
  ASSERT_EQ(names.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const Resource kind = kinds[i];
    const std::string count = kind == Resource::Stone ? "12" : kind == Resource::Lantern ? "3" : "0";
    // Left margin, then whole cells with their gaps, then 72 units into the cell, so the first
    // count starts at 104.
    const float x = 32 + static_cast<float>(i) * (width + 12) + 72;
    EXPECT_EQ(counts[i].Text, count);
    EXPECT_EQ(names[i].Text, MemberName(kind));
    EXPECT_FLOAT_EQ(counts[i].Design.x, x);
    EXPECT_FLOAT_EQ(names[i].Design.y, counts[i].Design.y + gui.Measure(gui.Assets().Bold, count, 32).y);
  }
}

}  // namespace
}  // namespace shelltest
