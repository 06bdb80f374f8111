// Keyboard and gamepad focus over the targets a frame registers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Focus.h"
#include "ui/GuiInternal.h"
#include "ui/Theme.h"
#include "ui/tests/GuiFixture.h"

namespace {

using headless::DrawKind;

// A 3 x 3 grid of buttons, registered row by row: index = row * 3 + column.
std::vector<Rectangle> Grid() {
  // Gaps are 20 both ways. Index 5 is row 1, column 2, at (540, 220).
  std::vector<Rectangle> areas;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      areas.push_back({100 + 220 * static_cast<float>(column), 100 + 120 * static_cast<float>(row), 200, 100});
  return areas;
}

// Arrow moves stop at the grid's edge, so 2 moving Right stays 2, while Next and Previous wrap
// between 8 and 0. An empty list gives 0 whatever the starting index.
TEST(FocusNeighbour, MovesOnAGridAndInOrder) {
  struct Case {
    int From;
    FocusMove Move;
    int To;
  };
  const Case cases[] = {
      {4, FocusMove::Right, 5}, {4, FocusMove::Left, 3},     {4, FocusMove::Up, 1},   {4, FocusMove::Down, 7},
      {2, FocusMove::Right, 2}, {0, FocusMove::Up, 0},       {6, FocusMove::Down, 6}, {3, FocusMove::Left, 3},
      {8, FocusMove::Next, 0},  {0, FocusMove::Previous, 8}, {4, FocusMove::Next, 5}, {4, FocusMove::None, 4},
  };
  const std::vector<Rectangle> grid = Grid();
  for (const Case& c : cases)
    EXPECT_EQ(Focus::Neighbour(grid, c.From, c.Move), c.To) << c.From << " move " << static_cast<int>(c.Move);
  EXPECT_EQ(Focus::Neighbour({}, 3, FocusMove::Right), 0);
}

// Target 1 starts 30 to the right of target 0 but lies wholly below it, from y 190 against a
// bottom edge of 160. Target 2 is 700 clear of it in the same row, and Right must still pick it.
TEST(FocusNeighbour, PrefersTheTargetInLineOverANearerOneAside) {
  // A wide button below the grid's left column, and one far right in the same row.
  const std::vector<Rectangle> areas{{100, 100, 100, 60}, {130, 190, 100, 60}, {900, 100, 100, 60}};
  EXPECT_EQ(Focus::Neighbour(areas, 0, FocusMove::Right), 2);
  EXPECT_EQ(Focus::Neighbour(areas, 0, FocusMove::Down), 1);
  EXPECT_EQ(Focus::Neighbour(areas, 2, FocusMove::Left), 0);
}

class FocusRing : public GuiFixture {
 protected:
  // Parked outside the grid, which ends at (740, 440), so that hovering plays no part.
  FocusRing() { MoveMouse({1500, 950}); }

  // One frame of the grid; returns the index chosen, or -1.
  int Frame(const std::vector<Rectangle>& areas = Grid()) {
    // An empty list draws no screen buttons, which leaves just a dialog's own, if one is open.
    int chosen = -1;
    last = &RunFrame([&](Gui& g) {
      for (std::size_t i = 0; i < areas.size(); ++i)
        if (g.Button(areas[i], "Pick", false, true)) chosen = static_cast<int>(i);
    });
    return chosen;
  }

  // Presses a key for the next frame and runs it.
  int Press(int key) {
    // The key goes down and up before the frame runs, so Enter or Space chooses within this one
    // frame and needs no separate release.
    headless::PressKey(key);
    return Frame();
  }

  // Whether the frame drew the blue ring (the buttons' own outlines are Edge-coloured).
  bool RingDrawn() const {
    // Compares red, green and blue but not alpha, so a translucent ring counts too.
    for (const headless::DrawCall& call : last->OfKind(DrawKind::RoundedOutline))
      if (call.Tint.r == Theme::Focus.r && call.Tint.g == Theme::Focus.g && call.Tint.b == Theme::Focus.b) return true;
    return false;
  }

  // The latest frame, read by RingDrawn. It is null until a first frame has run, so draw one
  // before asking.
  const headless::Frame* last = nullptr;
};

TEST_F(FocusRing, TabShowsItThenStepsInDrawingOrder) {
  Frame();
  EXPECT_FALSE(RingDrawn()) << "hidden until a navigation key";
  Press(KEY_TAB);
  EXPECT_TRUE(RingDrawn());
  EXPECT_EQ(gui.ScanIndex(), 0) << "the first key shows the ring where it is";
  std::vector<int> order;
  // Nine steps over nine targets bring the ring round to 0, from where Shift+Tab must wrap back to
  // 8.
  for (int i = 0; i < 9; ++i) {
    Press(KEY_TAB);
    order.push_back(gui.ScanIndex());
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
  headless::HoldKey(KEY_LEFT_SHIFT);
  Press(KEY_TAB);
  EXPECT_EQ(gui.ScanIndex(), 8) << "Shift+Tab goes back";
  headless::ReleaseKey(KEY_LEFT_SHIFT);
}

// The first Down merely shows the ring on 0. Then Right goes to 1, and two Downs go to 4 and 7. Up
// from there leads back to 4.
TEST_F(FocusRing, ArrowsMoveToTheNeighbourAndEnterOrSpaceChooses) {
  Frame();
  Press(KEY_DOWN);  // shows the ring on the first target
  Press(KEY_RIGHT);
  Press(KEY_DOWN);
  Press(KEY_DOWN);
  EXPECT_EQ(gui.ScanIndex(), 7);
  EXPECT_EQ(Press(KEY_ENTER), 7);
  Press(KEY_UP);
  EXPECT_EQ(Press(KEY_SPACE), 4);
  EXPECT_FALSE(GuiInside::Hovering(gui));
}

TEST_F(FocusRing, SentOnToATargetNotYetDrawnItShowsThereFromTheNextFrame) {
  // A chosen button sends the ring to the next one and draws no more targets
  // in its frame, as a board does when a card goes down.
  const std::vector<Rectangle> grid = Grid();
  const auto board = [&](Gui& g) {
    for (std::size_t i = 0; i < grid.size(); ++i)
      if (g.Button(grid[i], "Pick", false, true)) {
        // Passes index 0 along with the area of the next button, yet the ring must end on 3: the
        // area decides, not the index. The return that follows keeps button 3 out of this frame.
        g.MoveScan(grid[(i + 1) % grid.size()], 0);
        return;
      }
  };
  Frame();
  Press(KEY_TAB);
  Press(KEY_RIGHT);
  Press(KEY_RIGHT);
  // Tab showed the ring on 0 and two Rights took it to 2, so Enter chooses 2 and sends the ring to
  // 3.
  headless::PressKey(KEY_ENTER);
  last = &RunFrame(board);
  EXPECT_FALSE(RingDrawn()) << "not on the first target for a frame";
  ASSERT_TRUE(gui.NextWake().has_value()) << "the next frame, which draws it, is asked for";
  last = &RunFrame(board);
  EXPECT_TRUE(RingDrawn());
  EXPECT_EQ(gui.ScanIndex(), 3);
}

TEST_F(FocusRing, HiddenFocusLeavesEnterAloneAndTheMouseHidesIt) {
  EXPECT_EQ(Press(KEY_ENTER), -1);
  Press(KEY_TAB);
  ASSERT_TRUE(RingDrawn());
  // Both the old and the new position are off the grid, so it is the movement that hides the ring,
  // not a hovered button.
  MoveMouse({1400, 950});
  Frame();
  EXPECT_FALSE(RingDrawn());
  EXPECT_EQ(Press(KEY_ENTER), -1);
}

TEST_F(FocusRing, EnterInADialogChoosesTheFocusedButtonNotThePrimary) {
  std::vector<std::string> log;
  const auto ask = [&] {
    gui.ShowDialog("Leave?", "",
                   {{"Stay", [&] { log.push_back("Stay"); }, false}, {"Leave", [&] { log.push_back("Leave"); }, true}});
  };
  ask();
  Frame({});
  // Press draws the grid as well, but the open dialog blocks it, so the ring lands on "Stay" and
  // Enter answers with that.
  Press(KEY_TAB);  // shows the ring on the first button
  Press(KEY_ENTER);
  ask();
  Frame({});
  MoveMouse({1400, 900});  // the mouse hides the ring again: Enter is the primary's
  Frame({});
  Press(KEY_ENTER);
  EXPECT_EQ(log, (std::vector<std::string>{"Stay", "Leave"}));
}

TEST_F(FocusRing, SpaceAndEnterGoToATextBeingTyped) {
  std::string text;
  int chosen = 0;
  const auto frame = [&] {
    RunFrame([&](Gui& g) {
      g.Type(text, 12);
      if (g.Button({100, 100, 200, 76}, "Pick", false, true)) ++chosen;
    });
  };
  headless::PressKey(KEY_TAB);
  frame();
  headless::PressKey(KEY_SPACE);
  // A typed space arrives both as a key press and as a character, so the test sends both. The
  // press must not choose, and the character must reach the text.
  headless::TypeText(" ");
  frame();
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(text, " ");
}

TEST_F(FocusRing, OneButtonPlayTabStepsTheScanRingAtOnce) {
  // Ten seconds is far longer than these few frames, so a move of the ring can come from Tab
  // alone. Here the first Tab already steps, where plain focus would just show the ring.
  gui.SetScanSeconds(10);
  gui.ResetScan();
  Frame();
  Press(KEY_TAB);
  EXPECT_EQ(gui.ScanIndex(), 1);
  EXPECT_FLOAT_EQ(GuiInside::ScanDue(gui), gui.Time() + 10) << "the step timer restarts";
  EXPECT_EQ(Press(KEY_SPACE), 1);
  EXPECT_TRUE(gui.ChosenByScanKey());
}

TEST_F(FocusRing, GamepadDpadAndStickMoveAButtonChoosesBIsEscape) {
  headless::ConnectGamepad(0, true);
  Frame();
  headless::SetGamepadButton(0, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, true);
  Frame();  // shows the ring
  // The button must be seen released for a frame before the next press counts as new. The first
  // press showed the ring on 0, and this second one moves it to 1.
  headless::SetGamepadButton(0, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, false);
  Frame();
  headless::SetGamepadButton(0, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, true);
  Frame();
  EXPECT_EQ(gui.ScanIndex(), 1);
  headless::SetGamepadButton(0, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, false);

  headless::SetGamepadAxis(0, GAMEPAD_AXIS_LEFT_Y, 0.9f);
  Frame();
  EXPECT_EQ(gui.ScanIndex(), 4) << "the stick moves at once";
  // Waits just past the first repeat, which takes the ring from 4 to 7. That is the bottom row, so
  // a further repeat downwards would leave it there.
  Harness.Wait(FocusKeys::StickFirstRepeat + 0.05f, [](Gui& g) {
    for (Rectangle area : Grid()) g.Button(area, "Pick", false, true);
  });
  EXPECT_EQ(gui.ScanIndex(), 7) << "and again while held";
  headless::SetGamepadAxis(0, GAMEPAD_AXIS_LEFT_Y, 0);

  headless::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
  EXPECT_EQ(Frame(), -1) << "A chooses when it is let go";
  headless::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false);
  EXPECT_EQ(Frame(), 7);
  headless::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, true);
  bool escape = false;
  RunFrame([&](Gui& g) { escape = g.EscapePressed(); });
  EXPECT_TRUE(escape);
  EXPECT_FALSE(gui.NextWake().has_value()) << "a connected gamepad asks for no frames: the wait reads it";

  // B is still down when the gamepad goes, so the next frame must drop it without having seen a
  // release.
  headless::ConnectGamepad(0, false);
  RunFrame([&](Gui& g) { escape = g.EscapePressed(); });
  EXPECT_FALSE(escape) << "unplugged, its buttons are let go";
}

}  // namespace
