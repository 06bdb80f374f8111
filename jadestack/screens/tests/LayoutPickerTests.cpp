// The layout picker before a new board: its cards and buttons in the ring's
// order, choosing by click, by the one-button key and at random, the choice
// remembered, and every layout's picture and board within their areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "jadestack/core/LayoutChoice.h"
#include "jadestack/screens/LayoutPicker.h"
#include "jadestack/screens/tests/SceneFixture.h"
#include "platform/Desktop.h"
#include "ui/ComfortSettings.h"
#include "ui/Theme.h"
#include "ui/tests/HeardSpeech.h"
#include "ui/tests/SkippedFrame.h"
#include "village/MemberNames.h"
#include "village/TextSize.h"

namespace jadestack::screentest {
namespace {

using Json = nlohmann::ordered_json;

// Within the outer rectangle, give or take a rounding error.
bool Inside(Rectangle inner, Rectangle outer) {
  constexpr float slack = 0.01f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

Vector2 MiddleOf(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

class LayoutPickerTest : public ::testing::Test {
 protected:
  uitest::TestUi Harness{std::vector<AssetSource>{JadestackAssets()}};
  Gui& gui = *Harness.Ui;
  RecordingHost Host;
  std::mt19937 Random{9};
  std::vector<const TileLayout*> Started;
  std::unique_ptr<LayoutPicker> Picker;

  // A picker whose choice starts a play screen on a new round of the layout.
  void Show() {
    Picker = std::make_unique<LayoutPicker>(Host, Random, [this](const TileLayout& layout) -> std::shared_ptr<IScene> {
      Started.push_back(&layout);
      MahjongRound round = MahjongRound::Start(VillageHelp{}, Random, layout);
      return std::make_shared<MahjongScene>(Host, std::make_shared<MahjongRound>(std::move(round)), Random, [] {});
    });
    Frame();
  }
  const headless::Frame& Frame() {
    return Harness.RunFrame([this](Gui& g) { Picker->Frame(g); });
  }
};

TEST_F(LayoutPickerTest, TheCardsAreOneRowOfTargetsInLayoutOrderThenSurpriseMeThenBack) {
  Show();
  const std::vector<Rectangle>& targets = gui.Targets();
  const std::size_t count = TileLayout::All().size();
  std::size_t first = 0;
  while (first < targets.size() && !Gui::SameArea(targets[first], LayoutPicker::CardArea(0))) ++first;
  ASSERT_LT(first, targets.size()) << "the first card is no target";
  ASSERT_GE(targets.size(), first + count + 2);
  for (std::size_t i = 0; i < count; ++i)
    EXPECT_TRUE(Gui::SameArea(targets[first + i], LayoutPicker::CardArea(static_cast<int>(i)))) << i;
  EXPECT_TRUE(Gui::SameArea(targets[first + count], LayoutPicker::SurpriseButton));
  EXPECT_TRUE(Gui::SameArea(targets[first + count + 1], LayoutPicker::BackButton));

  // Scanning by rows, the cards are passed over as one row: Surprise me is one step on.
  gui.SetScanSeconds(100);
  gui.SetScanByRows(true);
  gui.ResetScan();
  gui.MoveScan(LayoutPicker::CardArea(0), static_cast<int>(first));
  Frame();
  ASSERT_TRUE(gui.ScanArea());
  headless::AdvanceClock(100);
  Frame();
  Frame();
  ASSERT_TRUE(gui.ScanArea());
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), LayoutPicker::SurpriseButton));
}

TEST_F(LayoutPickerTest, AClickOnACardDealsThatLayoutRemembersItAndHandsOverToThePlayScreen) {
  Show();
  for (const headless::DrawCall& call : headless::LastFrame().OfKind(headless::DrawKind::Text))
    EXPECT_NE(call.Text, "64 tiles left");
  EXPECT_EQ(Picker->Whereabouts(), "Jadestack, choose a board") << "F8";
  EXPECT_TRUE(shelltest::Drew(headless::LastFrame(), "Moon Pond"));
  const int index = 2;
  uitest::TestUi::ClickAt(MiddleOf(LayoutPicker::CardArea(index)));
  Frame();
  ASSERT_EQ(Started.size(), 1u);
  EXPECT_EQ(Started[0], &TileLayout::All()[index]);
  EXPECT_EQ(Host.Stored, Json({{"Layout", TileLayout::All()[index].Name}}));
  EXPECT_TRUE(shelltest::Drew(Frame(), "64 tiles left"));
  EXPECT_EQ(Started.size(), 1u);
  EXPECT_TRUE(Picker->Whereabouts().starts_with("Jadestack, " + TileLayout::All()[index].Name + ", 64 tiles left"))
      << "F8: " << Picker->Whereabouts();
}

TEST_F(LayoutPickerTest, TheRingStartsOnTheRememberedChoiceAndTheKeyChoosesIt) {
  const struct Case {
    const char* Name;
    std::optional<Json> Remembered;
    Rectangle Start;
  } cases[] = {
      {"nothing remembered", std::nullopt, LayoutPicker::CardArea(0)},
      {"a layout", Json{{"Layout", TileLayout::All()[5].Name}}, LayoutPicker::CardArea(5)},
      {"a layout no longer known", Json{{"Layout", "Nowhere"}}, LayoutPicker::CardArea(0)},
      {"surprise", Json{{"Surprise", true}}, LayoutPicker::SurpriseButton},
  };
  for (const Case& c : cases) {
    Host.Stored = c.Remembered;
    Started.clear();
    gui.SetScanSeconds(100);
    gui.ResetScan();
    Show();
    Frame();
    ASSERT_TRUE(gui.ScanArea()) << c.Name;
    EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), c.Start)) << c.Name;
    headless::PressKey(KEY_SPACE);
    Frame();
    EXPECT_EQ(Started.size(), 1u) << c.Name;
  }
}

TEST_F(LayoutPickerTest, SpeechNamesEachCardAsTheRingMovesAlongThem) {
  uitest::HeardSpeech heard{gui};
  Host.Stored = Json{{"Layout", TileLayout::All()[1].Name}};
  gui.SetScanSeconds(100);
  gui.ResetScan();
  Show();
  Frame();
  EXPECT_EQ(heard.Moves(), (std::vector<std::string>{TileLayout::All()[1].Name + " layout, last chosen"}));
  headless::AdvanceClock(100);
  Frame();
  Frame();
  EXPECT_EQ(heard.Moves(), (std::vector<std::string>{TileLayout::All()[2].Name + " layout"}));
}

TEST_F(LayoutPickerTest, SurpriseMeDealsALayoutDrawnAtRandomAndIsRememberedAsSurprise) {
  std::set<const TileLayout*> drawn;
  for (int i = 0; i < 30; ++i) {
    Show();
    ASSERT_TRUE(shelltest::ClickText("Surprise me"));
    Frame();
    ASSERT_EQ(Started.size(), static_cast<std::size_t>(i + 1));
    drawn.insert(Started.back());
    EXPECT_EQ(Host.Stored, Json({{"Surprise", true}}));
  }
  EXPECT_GT(drawn.size(), 4u);
}

TEST_F(LayoutPickerTest, BackAndEscapeLeaveWithoutDealing) {
  Show();
  ASSERT_TRUE(shelltest::ClickText("Back to village"));
  Frame();
  EXPECT_EQ(Host.Leaves, 1);
  headless::PressKey(KEY_ESCAPE);
  Frame();
  EXPECT_EQ(Host.Leaves, 2);
  EXPECT_TRUE(Started.empty());
  EXPECT_FALSE(Host.Stored);
}

TEST_F(LayoutPickerTest, EveryNameAndPictureLiesWithinItsCardAtEveryTextSize) {
  for (TextSize size : AllMembers<TextSize>()) {
    gui.SetScale(Theme::Scale(size));
    Show();
    const headless::Frame& frame = headless::LastFrame();
    for (std::size_t i = 0; i < TileLayout::All().size(); ++i) {
      const TileLayout& layout = TileLayout::All()[i];
      const Rectangle card = LayoutPicker::CardArea(static_cast<int>(i));
      EXPECT_TRUE(Inside(card, LayoutPicker::Cards)) << layout.Name;
      EXPECT_TRUE(Inside(LayoutPicker::PictureArea(card), card)) << layout.Name;
      const std::optional<headless::DrawCall> name = shelltest::TextCall(frame, layout.Name);
      ASSERT_TRUE(name) << layout.Name;
      EXPECT_TRUE(Inside(name->Design, Gui::Inset(card, 8, 8))) << layout.Name << " at " << MemberName(size);
    }
    EXPECT_TRUE(Inside(LayoutPicker::SurpriseButton, {0, 0, Gui::CanvasWidth, Gui::CanvasHeight}));
    // The heading lies between the resources and the focus ring, 19 beyond a top-row card.
    const std::optional<headless::DrawCall> heading = shelltest::TextCall(frame, LayoutPicker::Heading);
    ASSERT_TRUE(heading);
    EXPECT_LE(heading->Design.y + heading->Design.height, LayoutPicker::Cards.y - 19) << MemberName(size);
    EXPECT_GE(heading->Design.y, 230.0f) << MemberName(size);
  }
}

TEST(EveryLayout, LiesOnTheBoardAreaWithItsEdgesShadowsAndALiftedTile) {
  const Rectangle board = MahjongScene::BoardArea;
  for (const TileLayout& layout : TileLayout::All()) {
    for (int tile = 0; tile < layout.SlotCount(); ++tile) {
      const Rectangle r = MahjongScene::TileRect(tile, layout);
      const float z = static_cast<float>(layout.Slots[static_cast<std::size_t>(tile)].Z);
      // The face lifted by 8 when selected, the side 7 below right, the shadow 10 + 5z and 12 + 5z.
      const Rectangle drawn{r.x, r.y - 8, r.width + 10 + 5 * z, r.height + 8 + 12 + 5 * z};
      EXPECT_TRUE(Inside(drawn, board)) << layout.Name << " tile " << tile;
    }
  }
}

// Twelve boards of 64 tiles are drawn in every frame of the picker, and each
// hover draws them again: with rounded tiles the frame held 160,748 triangles
// (before the edges' smoothing, which multiplies them), about 200 a tile. Each
// board is now a picture painted once and drawn as one quad; a tenth of the
// old count leaves room for the rest of the screen, and a return to drawing
// rounded tiles every frame breaks it.
TEST_F(LayoutPickerTest, AFrameOfTwelveBoardsStaysWithinATenthOfTheRoundedTilesTriangles) {
  Show();
  std::size_t triangles = 0;
  for (const headless::DrawCall& call : headless::LastFrame().Calls) triangles += call.Triangles.size() / 3;
  EXPECT_LE(triangles, 16'075u);
}

// Each board's picture is painted once, texel for window pixel: later frames
// and hovers draw the same texture, a window of another size gets it painted
// anew at that size (the old one freed), and choosing a layout frees them all.
TEST_F(LayoutPickerTest, EachBoardsPictureIsKeptAtItsSizeInWindowPixelsUntilAResizeAndFreedOnChoosing) {
  const std::size_t count = TileLayout::All().size();
  const int outside = GetLiveTextureCount();
  Show();
  std::vector<unsigned> earlier(count, 0);
  const struct Window {
    int Width, Height;
  } windows[] = {{1600, 1000}, {1280, 800}, {1366, 768}, {1920, 1080}, {3840, 2160}};
  for (const Window w : windows) {
    headless::SetScreenSize(w.Width, w.Height);
    const std::string at = std::to_string(GetScreenWidth()) + " x " + std::to_string(GetScreenHeight());
    const headless::Frame& frame = Frame();
    std::vector<unsigned> ids(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
      const Texture2D picture = Picker->Miniatures.Picture(i);
      ids[i] = picture.id;
      EXPECT_NE(picture.id, earlier[i]) << "painted anew at " << at << ", card " << i;
      const Rectangle area = LayoutPicker::PictureArea(LayoutPicker::CardArea(static_cast<int>(i)));
      const Vector2 from = GetWorldToScreen2D({area.x, area.y}, gui.Camera());
      const Vector2 to = GetWorldToScreen2D({area.x + area.width, area.y + area.height}, gui.Camera());
      const auto drawn = std::ranges::find_if(frame.Calls, [&](const headless::DrawCall& call) {
        return call.Kind == headless::DrawKind::Texture && call.TextureId == picture.id;
      });
      ASSERT_NE(drawn, frame.Calls.end()) << at << ", card " << i;
      // The quad covers the whole pixels the area touches, one texel each.
      const Rectangle quad = drawn->Screen;
      EXPECT_NEAR(quad.width, static_cast<float>(picture.width), 0.01f) << at << ", card " << i;
      EXPECT_NEAR(quad.height, static_cast<float>(picture.height), 0.01f) << at << ", card " << i;
      EXPECT_TRUE(quad.x <= from.x + 0.01f && from.x < quad.x + 1 && quad.y <= from.y + 0.01f && from.y < quad.y + 1 &&
                  quad.x + quad.width >= to.x - 0.01f && to.x > quad.x + quad.width - 1 &&
                  quad.y + quad.height >= to.y - 0.01f && to.y > quad.y + quad.height - 1)
          << at << ", card " << i << ": the quad " << quad.x << ", " << quad.y << ", " << quad.width << " x "
          << quad.height << " for the area from " << from.x << ", " << from.y << " to " << to.x << ", " << to.y;
    }
    headless::SetMousePosition(GetWorldToScreen2D(MiddleOf(LayoutPicker::CardArea(3)), gui.Camera()));
    Frame();
    Frame();
    for (std::size_t i = 0; i < count; ++i)
      EXPECT_EQ(Picker->Miniatures.Picture(i).id, ids[i]) << "kept through frames and a hover at " << at;
    EXPECT_EQ(GetLiveTextureCount(), outside + static_cast<int>(count)) << at;
    earlier = ids;
  }
  headless::SetScreenSize(1600, 1000);
  const auto choose = [&] {
    Frame();
    uitest::TestUi::ClickAt(MiddleOf(LayoutPicker::CardArea(3)));
    Frame();
    Frame();
  };
  choose();
  ASSERT_EQ(Started.size(), 1u);
  const int playing = GetLiveTextureCount();  // with the play screen's own pictures, kept in the cache
  Show();                                     // a new picker in place of the old one
  EXPECT_EQ(GetLiveTextureCount(), playing + static_cast<int>(count));
  choose();
  ASSERT_EQ(Started.size(), 2u);
  EXPECT_EQ(GetLiveTextureCount(), playing) << "the play screen keeps no pictures of boards";
}

// A mouse move over the picker that the loop draws no frame for leaves it as it
// was, and one it draws a frame for shows all it changes in that frame: onto
// and off every card and button (the middle of each and a point beyond each
// side; a frame of twelve boards' pictures is too dear for a sweep of the
// whole canvas), with the mouse in a corner and on the first layout's card.
TEST_F(LayoutPickerTest, AMouseMoveNeedsNoFrameBeyondTheOneItGets) {
  Show();
  const auto frame = [&] { Frame(); };
  frame();
  const std::vector<Rectangle> targets = gui.Targets();
  ASSERT_FALSE(targets.empty());
  std::vector<Vector2> points;
  for (const Rectangle t : targets) {
    const Vector2 middle = MiddleOf(t);
    points.insert(points.end(), {middle,
                                 {t.x - 4, middle.y},
                                 {t.x + t.width + 4, middle.y},
                                 {middle.x, t.y - 4},
                                 {middle.x, t.y + t.height + 4}});
  }
  for (const Vector2 from : {Vector2{3, 3}, MiddleOf(targets.front())}) {
    headless::SetMousePosition(GetWorldToScreen2D(from, gui.Camera()));
    frame();
    frame();
    EXPECT_EQ(uitest::PointerMoveChange(gui, frame, points), "") << from.x << ", " << from.y;
  }
}

}  // namespace
}  // namespace jadestack::screentest
