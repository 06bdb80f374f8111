/*
 * Runs one widget at a time for a frame with a simulated mouse, then checks both its answer and
 * the recorded draw calls. The mouse is set before the frame, since a widget reads it while it
 * draws. Calls are kept in drawing order, so of two shapes the first is the shadow and the second
 * the face on top. The last tests check plain geometry and need no frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/Theme.h"
#include "ui/tests/GuiFixture.h"

namespace {

using headless::DrawCall;
using headless::DrawKind;

// Alpha counts too, so a tint with the right colour but the wrong opacity fails.
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class Widgets : public GuiFixture {};

// Covers x 300 to 620 and y 400 to 476, so the tests' mouse point (400, 430) is inside and (50,
// 50) outside.
constexpr Rectangle Area{300, 400, 320, 76};

TEST_F(Widgets, ButtonLooksAndAnswersByState) {
  struct Case {
    const char* Name;
    bool Primary, Enabled, MouseInside;
    bool Result;  // the mouse button goes down in every case
    float FaceY;  // raised by 2 when hovered
    Color Face;   // before the opacity
    Color Label;  // as drawn
    bool Outline;
    float Alpha;
  };
  const Case cases[] = {
      {"plain, elsewhere", false, true, false, false, 400, Theme::Paper, Theme::Ink, true, 1},
      {"plain, clicked", false, true, true, true, 398, ColorBrightness(Theme::Paper, 0.08f), Theme::Ink, true, 1},
      {"primary, clicked", true, true, true, true, 398, ColorBrightness(Theme::Accent, 0.08f), Theme::White, false, 1},
      {"disabled under the click", true, false, true, false, 400, Theme::Accent, Theme::DisabledLabel, false, 0.45f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ClickAt(c.MouseInside ? Vector2{400, 430} : Vector2{50, 50});
    // Starts as the opposite of the expected answer, so a frame that never ran the button cannot
    // pass.
    bool result = !c.Result;
    const headless::Frame& frame = RunFrame([&](Gui& g) { result = g.Button(Area, "Build", c.Primary, c.Enabled); });
    EXPECT_EQ(result, c.Result);
    std::vector<DrawCall> shapes = frame.OfKind(DrawKind::RoundedRectangle);
    ASSERT_EQ(shapes.size(), 2u);
    Color shadow = c.Primary ? Theme::AccentDark : Theme::Edge;
    // The shadow stays 5 below the area's top in every case; only the face moves when hovered,
    // which makes the button seem to rise.
    EXPECT_FLOAT_EQ(shapes[0].Design.y, 405);
    EXPECT_TRUE(Same(shapes[0].Tint, ColorAlpha(shadow, c.Alpha)));
    EXPECT_FLOAT_EQ(shapes[1].Design.y, c.FaceY);
    EXPECT_TRUE(Same(shapes[1].Tint, ColorAlpha(c.Face, c.Alpha)));
    EXPECT_EQ(frame.OfKind(DrawKind::RoundedOutline).size(), c.Outline ? 1u : 0u);
    std::vector<DrawCall> label = frame.OfKind(DrawKind::Text);
    ASSERT_EQ(label.size(), 1u);
    // Compared without the opacity: a disabled label has its own colour and does not fade with the
    // face.
    EXPECT_TRUE(Same(label[0].Tint, c.Label));
    // A disabled button under the mouse keeps the normal cursor, so it does not look clickable.
    EXPECT_EQ(frame.Cursor, c.MouseInside && c.Enabled ? MOUSE_CURSOR_POINTING_HAND : MOUSE_CURSOR_DEFAULT);
  }
}

TEST_F(Widgets, ButtonLabelShrinksToFitAndShortOnesKeepTheirSize) {
  for (float scale : {1.0f, 1.15f, 1.3f}) {
    gui.SetScale(scale);
    const headless::Frame& frame = RunFrame([&](Gui& g) {
      g.Button(Area, "Go", true, true);
      g.Button(Area, "Remove the building and keep nothing of it", false, true);
    });
    std::vector<DrawCall> labels = frame.OfKind(DrawKind::Text);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_FLOAT_EQ(labels[0].Size, 26 * scale);
    EXPECT_NEAR(labels[0].Design.x + labels[0].Design.width * 0.5f, Area.x + Area.width * 0.5f, 0.01) << "centred";
    EXPECT_LT(labels[1].Size, 26 * scale);
    // The label keeps 12 units free on each side, which leaves 296 of the 320.
    EXPECT_LE(labels[1].Design.width, Area.width - 24 + 0.01f);
    EXPECT_GE(labels[1].Design.x, Area.x + 12 - 0.01f);
  }
}

TEST_F(Widgets, TextBoxShowsFocusAndABlinkingCaret) {
  struct Case {
    const char* Name;
    bool Active, MouseInside;
    // Only the active box gets the thicker border; hovering changes the colour alone, so the two
    // states stay distinct.
    float Thickness;
    Color Border;
  };
  const Case cases[] = {
      {"idle", false, false, 2, Theme::Edge},
      {"hovered", false, true, 2, Theme::Focus},
      {"active", true, false, 4, Theme::Focus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    MoveMouse(c.MouseInside ? Vector2{400, 430} : Vector2{50, 50});
    const headless::Frame& frame = RunFrame([&](Gui& g) { g.TextBox(Area, "Mia", c.Active); });
    std::vector<DrawCall> border = frame.OfKind(DrawKind::RoundedOutline);
    ASSERT_EQ(border.size(), 1u);
    EXPECT_FLOAT_EQ(border[0].Thickness, c.Thickness);
    EXPECT_TRUE(Same(border[0].Tint, c.Border));
  }

  // The caret shows for the first 0.6 s of every second.
  for (int frame = 0; frame < 60; ++frame) {
    std::string shown;
    float time = 0;
    const headless::Frame& drawn = RunFrame([&](Gui& g) {
      // Read inside the frame, so it is the same time the box uses to decide about the caret.
      time = g.Time();
      g.TextBox(Area, "Mia", true);
    });
    shown = drawn.OfKind(DrawKind::Text).at(0).Text;
    // The caret is part of the drawn text. At 3.25 s the remainder is 0.25 and it shows; at 3.7 s
    // it is 0.7 and it does not.
    EXPECT_EQ(shown, std::fmod(time, 1.0f) < 0.6f ? "Mia|" : "Mia") << time;
  }
}

TEST_F(Widgets, TextBoxAnswersAClick) {
  ClickAt({400, 430});
  bool clicked = false;
  // The box is passed as inactive and only reports the click; whether it becomes active is up to
  // the caller.
  RunFrame([&](Gui& g) { clicked = g.TextBox(Area, "", false); });
  EXPECT_TRUE(clicked);
}

TEST_F(Widgets, CardIsAShadowThenPaper) {
  std::vector<DrawCall> shapes = RunFrame([](Gui& g) {
                                   g.Card({10, 20, 200, 100}, 20);
                                 }).OfKind(DrawKind::RoundedRectangle);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_FLOAT_EQ(shapes[0].Design.y, 24);
  EXPECT_TRUE(Same(shapes[0].Tint, Theme::Shadow));
  EXPECT_FLOAT_EQ(shapes[1].Design.y, 20);
  EXPECT_TRUE(Same(shapes[1].Tint, Theme::Paper));
  // Roundness is twice the radius over the shorter side: 2 * 20 / 100 = 0.4.
  EXPECT_FLOAT_EQ(shapes[1].Roundness, 0.4f);
  EXPECT_EQ(shapes[1].Segments, 12);
}

TEST_F(Widgets, BackdropFillsTheMarginsWithDarkerMirrorImages) {
  Texture2D picture = assets.Symbol(Resource::Water);
  std::vector<DrawCall> copies = RunFrame([&](Gui& g) { g.Backdrop(picture, {0, 0, 8, 6}); }).OfKind(DrawKind::Texture);
  // Three by three: the picture itself and a copy on each side and corner.
  ASSERT_EQ(copies.size(), 9u);
  int centred = 0;
  for (const DrawCall& copy : copies) {
    bool centre = copy.Design.x == 0 && copy.Design.y == 0;
    centred += centre;
    EXPECT_TRUE(Same(copy.Tint, centre ? Theme::White : Color{0x82, 0x82, 0x82, 0xFF}));
    // raylib flips a picture when its source width or height is negative. Mirrored copies meet the
    // centre with matching edges, and a corner copy is flipped both ways.
    EXPECT_EQ(copy.Source.width < 0, copy.Design.x != 0) << "mirrored across a side";
    EXPECT_EQ(copy.Source.height < 0, copy.Design.y != 0) << "mirrored across the top or bottom";
    EXPECT_FLOAT_EQ(copy.Design.width, 1600);
  }
  EXPECT_EQ(centred, 1);
}

TEST_F(Widgets, TiltedTurnsTheDrawingAboutTheAreaCentre) {
  Rectangle local{};
  const headless::Frame& frame = RunFrame([&](Gui& g) {
    g.Tilted({100, 100, 200, 100}, 90, [&](Rectangle r) {
      local = r;
      DrawRectangleRec(r, Theme::Ink);
    });
    DrawRectangleRec({0, 0, 10, 10}, Theme::Ink);  // after the tilt: untouched
  });
  // The callback gets the area moved so that its centre is at zero: half of 200 to the left and
  // half of 100 up.
  EXPECT_FLOAT_EQ(local.x, -100);
  EXPECT_FLOAT_EQ(local.y, -50);
  std::vector<DrawCall> rects = frame.OfKind(DrawKind::Rectangle);
  ASSERT_EQ(rects.size(), 2u);
  // Upright, the area is 100 wide and 200 high, so its corner lies at 200 - 50 and 150 - 100.
  EXPECT_NEAR(rects[0].Screen.x, 150, 0.01);  // a 200 x 100 area turned upright around (200, 150)
  EXPECT_NEAR(rects[0].Screen.y, 50, 0.01);
  EXPECT_NEAR(rects[0].Screen.width, 100, 0.01);
  EXPECT_NEAR(rects[0].Screen.height, 200, 0.01);
  EXPECT_NEAR(rects[1].Screen.width, 10, 0.01);
}

TEST(Geometry, ContainKeepsThePictureShapeCentred) {
  Texture2D wide{1, 200, 100, 1, 7};
  // The width limits the scale to 0.5, giving 100 by 50, and the 50 left over is split above and
  // below.
  Rectangle r = Gui::Contain(wide, {0, 0, 100, 100});
  EXPECT_FLOAT_EQ(r.y, 25);
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.height, 50);
  // With no width or height the scale would divide by zero; the result is instead an empty
  // rectangle at the centre of the area.
  Rectangle none = Gui::Contain(Texture2D{}, {0, 0, 100, 100});
  EXPECT_FLOAT_EQ(none.width, 0) << "an undecodable picture has no shape, and no NaN";
  EXPECT_FLOAT_EQ(none.x, 50);
}

TEST(Geometry, RoundnessIsCappedAtOne) {
  // 2 * 16 / 100 = 0.32, while a shorter side of 20 would give 1.6 and is cut to 1. Without a size
  // the division would be 0 / 0, and the answer is 1 as well.
  EXPECT_FLOAT_EQ(Gui::Roundness({0, 0, 200, 100}, 16), 0.32f);
  EXPECT_FLOAT_EQ(Gui::Roundness({0, 0, 20, 100}, 16), 1);
  EXPECT_FLOAT_EQ(Gui::Roundness({0, 0, 0, 0}, 0), 1);
}

}  // namespace
