/*
 * Drives the one-button ring frame by frame over a few plain buttons and checks where it goes, how
 * it is drawn and what a press chooses. The fixture turns the ring on at one step a second, and a
 * helper draws the buttons and reports the one chosen. The ring's place lives in the gui and
 * carries over from frame to frame, so the order of frames, key presses and moves matters: a key
 * is pressed first and takes effect in the frame drawn next. Drawing checks read the frame
 * recorded last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/Theme.h"
#include "ui/tests/GuiFixture.h"

namespace {

using headless::DrawCall;
using headless::DrawKind;

// The areas are 100 apart and 76 high, so none overlap and each can be told from the others by its
// rectangle alone, which is how the ring finds its target again.
constexpr Rectangle A{100, 100, 200, 76};
constexpr Rectangle B{100, 200, 200, 76};
constexpr Rectangle C{100, 300, 200, 76};
constexpr Rectangle D{100, 400, 200, 76};

// Color is a plain C struct without operator==, so the channels are compared one by one, alpha
// included.
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class ScanRing : public GuiFixture {
 protected:
  ScanRing() {
    MoveMouse({1500, 900});  // away from every button
    gui.SetScanSeconds(1);
    gui.ResetScan();
  }

  // Draws one button per area; returns the index of the one chosen, or -1.
  int Buttons(const std::vector<Rectangle>& areas, const std::vector<bool>& enabled = {}) {
    int chosen = -1;
    last = &RunFrame([&](Gui& g) {
      // An empty list means that all are enabled, and the empty() test first keeps it from being
      // indexed. A list that is given needs an entry for each area.
      for (std::size_t i = 0; i < areas.size(); ++i)
        if (g.Button(areas[i], "Pick", false, enabled.empty() || enabled[i])) chosen = static_cast<int>(i);
    });
    return chosen;
  }

  // Runs frames of the same buttons until the ring has stepped once.
  void StepOnce(const std::vector<Rectangle>& areas) {
    int before = gui.ScanIndex();
    // 120 frames are two seconds, twice the time of a step. The cap ends the loop when the ring
    // never moves, so the caller's check fails instead of the test hanging.
    for (int frame = 0; frame < 120 && gui.ScanIndex() == before; ++frame) Buttons(areas);
  }

  // The area the drawn ring surrounds, from its inner (blue) outline.
  Rectangle RingArea() const {
    std::vector<DrawCall> outlines = last->OfKind(DrawKind::RoundedOutline);
    // The blue outline is drawn last and lies 7 outside the target, so insetting it by 7 gives
    // back the target's own area. This holds only while the ring is shown.
    return Gui::Inset(outlines.back().Design, 7, 7);
  }

  // Set by Buttons alone and null before its first call. Frames run directly through RunFrame or
  // Harness.Wait do not update it, so tests that use those ask the gui for the ring's area.
  const headless::Frame* last = nullptr;
};

TEST_F(ScanRing, StepsEveryScanSecondsAndWraps) {
  std::vector<Rectangle> three{A, B, C};
  std::vector<int> visited;
  float stepStarted = gui.Time();
  // 240 frames are four seconds, enough for three steps; the run ends before a fourth.
  for (int frame = 0; frame < 60 * 4; ++frame) {
    int before = gui.ScanIndex();
    Buttons(three);
    if (gui.ScanIndex() != before) {
      // A step can only happen on a frame, so the time may be off by up to a frame and a half.
      EXPECT_NEAR(gui.Time() - stepStarted, 1, 1.5 / 60) << "one step per ScanSeconds";
      stepStarted = gui.Time();
      visited.push_back(gui.ScanIndex());
    }
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 0}));
  EXPECT_TRUE(Gui::SameArea(RingArea(), A));
}

TEST_F(ScanRing, RingIsDarkOutsideWhiteOutsideBlue) {
  Buttons({A, B});
  std::vector<DrawCall> outlines = last->OfKind(DrawKind::RoundedOutline);
  ASSERT_GE(outlines.size(), 3u);
  // The ring adds three outlines after those of the buttons, so they are counted from the end:
  // edge, white, blue.
  const DrawCall& edge = outlines[outlines.size() - 3];
  const DrawCall& outer = outlines[outlines.size() - 2];
  const DrawCall& inner = outlines.back();
  EXPECT_TRUE(Gui::SameArea(edge.Design, Gui::Inset(A, -19, -19))) << "just outside the white band";
  EXPECT_TRUE(Same(edge.Tint, Theme::RingEdge));
  EXPECT_FLOAT_EQ(edge.Thickness, 3);
  // The white band starts 9 outside the target and is 10 thick, reaching 19, where the dark edge
  // begins. The blue one covers 7 to 13, so white stays visible from 13 to 19.
  EXPECT_TRUE(Gui::SameArea(outer.Design, Gui::Inset(A, -9, -9)));
  EXPECT_TRUE(Same(outer.Tint, Theme::White));
  EXPECT_FLOAT_EQ(outer.Thickness, 10);
  EXPECT_TRUE(Same(inner.Tint, Theme::Focus));
  EXPECT_FLOAT_EQ(inner.Thickness, 6);
  const DrawCall& final = last->Calls.back();
  EXPECT_TRUE(final.Kind == DrawKind::RoundedOutline && Same(final.Tint, Theme::Focus)) << "drawn over everything";
}

TEST_F(ScanRing, ARestingPointerShowsNoSecondHighlightWhileTheRingShows) {
  struct Case {
    float ScanSeconds;
    bool Raised;  // the button under the pointer is drawn hovered
  };
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.ScanSeconds);
    gui.SetScanSeconds(c.ScanSeconds);
    MoveMouse({B.x + 10, B.y + 10});
    Buttons({A, B});
    Buttons({A, B});
    // A button's face is its second rounded rectangle; hovered, it is lifted by 2.
    const std::vector<DrawCall> faces = last->OfKind(DrawKind::RoundedRectangle);
    // Two buttons give two rounded rectangles each, so index 3 is the face of B, the one under the
    // pointer.
    ASSERT_GE(faces.size(), 4u);
    EXPECT_EQ(faces[3].Design.y == B.y - 2, c.Raised);
  }
}

TEST_F(ScanRing, SpaceChoosesTheTargetAndRestartsTheTimer) {
  std::vector<Rectangle> two{A, B};
  Buttons(two);
  // At 0.8 seconds the first step is still to come. Without a restart the ring would move about
  // 0.2 seconds after the press, and the check for a full second would fail.
  Harness.Wait(0.8f, [&](Gui& g) {
    g.Button(A, "Pick", false, true);
    g.Button(B, "Pick", false, true);
  });
  ASSERT_EQ(gui.ScanIndex(), 0);
  headless::PressKey(KEY_SPACE);
  EXPECT_EQ(Buttons(two), 0);
  float chosenAt = gui.Time();
  StepOnce(two);
  EXPECT_EQ(gui.ScanIndex(), 1);
  EXPECT_GE(gui.Time() - chosenAt, 1.0f) << "a full step after the choice";
}

TEST_F(ScanRing, SingleTargetKeepsTheRingAndIsChosenEveryTime) {
  for (int round = 0; round < 3; ++round) {
    // 1.5 seconds is longer than a step, so the ring has come due in each round and had nowhere
    // else to go.
    Harness.Wait(1.5f, [](Gui& g) { g.Button(A, "only", true, true); });
    EXPECT_EQ(gui.ScanIndex(), 0);
    headless::PressKey(round % 2 ? KEY_ENTER : KEY_SPACE);
    EXPECT_EQ(Buttons({A}), 0) << round;
  }
}

TEST_F(ScanRing, DisabledButtonIsNoTarget) {
  std::vector<Rectangle> three{A, B, C};
  std::vector<bool> middleOff{true, false, true};
  Buttons(three, middleOff);
  EXPECT_EQ(gui.Targets().size(), 2u);
  int before = gui.ScanIndex();
  // StepOnce would draw all three buttons enabled, so the loop is repeated here with the middle
  // one off. The targets are then A and C, and the step from A lands on C.
  for (int frame = 0; frame < 120 && gui.ScanIndex() == before; ++frame) Buttons(three, middleOff);
  EXPECT_TRUE(Gui::SameArea(RingArea(), C));
}

TEST_F(ScanRing, FollowsItsTargetByAreaOrFallsBack) {
  struct Case {
    const char* Name;
    std::vector<Rectangle> Next;  // the screen's buttons after the ring sat on B (index 1)
    int Index;
  };
  // The ring sits on B at index 1. While B is still drawn its new index counts, 2 or 0. When B is
  // gone, index 1 is kept and means C in {A, C, D}, but is cut to 0 where D is alone.
  const Case cases[] = {
      {"a button added before it", {D, A, B, C}, 2},
      {"a button before it removed", {B, C}, 0},
      {"it disappears: the same index", {A, C, D}, 1},
      {"it disappears, the list shrinks: the last", {D}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    gui.ResetScan();
    Buttons({A, B, C});
    StepOnce({A, B, C});
    ASSERT_EQ(gui.ScanIndex(), 1);
    Buttons(c.Next);
    EXPECT_EQ(gui.ScanIndex(), c.Index);
    EXPECT_TRUE(Gui::SameArea(RingArea(), c.Next[static_cast<std::size_t>(c.Index)]));
  }
}

TEST_F(ScanRing, MoveScanSendsTheRingToAnArea) {
  Buttons({A, B, C});
  // The index passed is still 0, yet the ring ends on 2: the area decides as long as it is among
  // the targets.
  gui.MoveScan(C, gui.ScanIndex());
  Buttons({A, B, C});
  EXPECT_EQ(gui.ScanIndex(), 2);
}

TEST_F(ScanRing, FirstMoveCountsOnlyUntilTheRingIsPlacedAndSurvivesADialogAtTheStart) {
  gui.ShowDialog("Your village has grown!", "", {{"Wonderful", [] {}, true}});
  Buttons({});
  // Escape closes the dialog, and the ring having been on its button must not count as a placing
  // on the screen behind it.
  headless::PressKey(KEY_ESCAPE);
  Buttons({});
  RunFrame([&](Gui& g) {
    g.FirstMove(C);
    g.FirstMove(B);  // only the first call counts
    for (Rectangle area : {A, B, C}) g.Button(area, "Pick", false, true);
  });
  ASSERT_TRUE(gui.ScanArea().has_value());
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), C));
  // A move made by the screen is a placing too, so the FirstMove after it is ignored.
  gui.MoveScan(A, 0);
  RunFrame([&](Gui& g) { g.FirstMove(B); });
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), A)) << "placed by the screen: no first move any more";
}

TEST_F(ScanRing, ADialogButtonThatChangesTheScreenLeavesTheNewScreenItsFirstMove) {
  // A round's last dialog ("Visit the village") opens another screen from its button.
  Buttons({A, B, C});
  gui.MoveScan(B, 1);
  // The button's action resets the scan, as a change of screen does. Closing the dialog afterwards
  // must not bring back B, where the ring stood before it opened.
  gui.ShowDialog("Season over", "", {{"Visit the village", [&] { gui.ResetScan(); }, true}});
  Buttons({});
  headless::PressKey(KEY_SPACE);
  Buttons({});
  ASSERT_FALSE(gui.Dialog().has_value());
  RunFrame([&](Gui& g) {
    g.FirstMove(C);
    for (Rectangle area : {A, B, C}) g.Button(area, "Pick", false, true);
  });
  ASSERT_TRUE(gui.ScanArea().has_value());
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), C)) << "not the new screen's first target (its header's Settings)";
}

TEST_F(ScanRing, OffDrawsNoRingAndLeavesSpaceAlone) {
  gui.SetScanSeconds(0);
  Buttons({A, B});
  headless::PressKey(KEY_SPACE);
  EXPECT_EQ(Buttons({A, B}), -1);
  // One outline for each button; with the ring's three there would be five.
  EXPECT_TRUE(last->OfKind(DrawKind::RoundedOutline).size() == 2u) << "only the buttons' own outlines";
}

}  // namespace
