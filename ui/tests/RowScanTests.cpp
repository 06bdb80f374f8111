// One-button play by rows: rows of a grid first, then the targets of the row chosen.
#include <gtest/gtest.h>

#include <vector>

#include "ui/GuiInternal.h"
#include "ui/Theme.h"
#include "ui/tests/GuiFixture.h"

namespace {

using headless::DrawKind;

constexpr Rectangle Header{1300, 20, 200, 60};
constexpr Rectangle After{100, 800, 300, 76};

// A header button, a 3 x 3 grid and a button after it: 11 targets, 5 rows.
std::vector<Rectangle> Grid() {
  std::vector<Rectangle> areas;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      areas.push_back({100 + 220 * static_cast<float>(column), 200 + 120 * static_cast<float>(row), 200, 100});
  return areas;
}

class RowScan : public GuiFixture {
 protected:
  RowScan() {
    MoveMouse({1500, 950});
    gui.SetScanSeconds(1);
    gui.SetScanByRows(true);
    RingPace pace = gui.Pace();
    pace.LateGrace = 0;  // these presses come the moment the ring arrives, and mean its new place
    gui.SetPace(pace);
    gui.ResetScan();
  }

  // One frame of the screen; returns the index of the target chosen (0 the
  // header, 1 to 9 the grid, 10 the last button), or -1.
  int Frame() {
    int chosen = -1;
    last = &RunFrame([&](Gui& g) {
      if (g.Button(Header, "Settings", false, true)) chosen = 0;
      {
        ScanGrid grid(g);
        const std::vector<Rectangle> cells = Grid();
        for (int i = 0; i < 9; ++i) {
          grid.Row(i / 3);
          if (g.Clickable(cells[static_cast<std::size_t>(i)], true, true)) chosen = 1 + i;
        }
      }
      if (g.Button(After, "After", false, true)) chosen = 10;
    });
    return chosen;
  }

  // Runs frames until the ring has stepped once; returns what was chosen meanwhile.
  int StepOnce() {
    const int before = gui.ScanIndex();
    const bool inRow = Ring().width < 600;
    for (int frame = 0; frame < 200; ++frame) {
      if (int chosen = Frame(); chosen >= 0) return chosen;
      if (gui.ScanIndex() != before || (Ring().width < 600) != inRow) break;
    }
    return -1;
  }

  // The area inside the drawn ring.
  Rectangle Ring() const {
    for (const headless::DrawCall& call : last->OfKind(DrawKind::RoundedOutline))
      if (call.Tint.b == Theme::Focus.b && call.Tint.g == Theme::Focus.g) return Gui::Inset(call.Design, 7, 7);
    return {};
  }

  const headless::Frame* last = nullptr;
};

TEST_F(RowScan, TheRingGoesRoundWholeRowsAndSingleTargetsAreRowsOfTheirOwn) {
  Frame();
  std::vector<Rectangle> rings{Ring()};
  for (int step = 0; step < 5; ++step) {
    StepOnce();
    rings.push_back(Ring());
  }
  const std::vector<Rectangle> expected{Header, {100, 200, 640, 100}, {100, 320, 640, 100}, {100, 440, 640, 100}, After,
                                        Header};
  ASSERT_EQ(rings.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(Gui::SameArea(rings[i], expected[i])) << i;
}

// A grid's target takes two presses (its row, then it); a target that is a row
// of its own takes one.
TEST_F(RowScan, ReachesAGridTargetWithTwoPressesAndARowOfItsOwnWithOne) {
  const std::vector<Rectangle> cells = Grid();
  for (int target = 0; target <= 10; ++target) {
    SCOPED_TRACE(target);
    gui.ResetScan();
    Frame();
    const Rectangle want = target == 0 ? Header : target == 10 ? After : cells[static_cast<std::size_t>(target - 1)];
    int chosen = -1;
    int presses = 0;
    for (int step = 0; step < 40 && chosen < 0; ++step) {
      const Rectangle ring = Ring();
      const bool onIt = Gui::SameArea(ring, want);
      const bool onItsRow = ring.width > want.width && want.y >= ring.y && want.y < ring.y + ring.height;
      if (onIt || onItsRow) {
        headless::PressKey(KEY_SPACE);
        ++presses;
        chosen = Frame();
      } else {
        chosen = StepOnce();
      }
    }
    EXPECT_EQ(chosen, target);
    EXPECT_EQ(presses, target == 0 || target == 10 ? 1 : 2);
  }
}

TEST_F(RowScan, APassThroughARowWithoutAChoiceGoesBackToTheRows) {
  Frame();
  StepOnce();  // the grid's first row
  headless::PressKey(KEY_SPACE);
  EXPECT_EQ(Frame(), -1) << "choosing a row chooses no target";
  EXPECT_TRUE(Gui::SameArea(Ring(), Grid()[0]));
  StepOnce();
  StepOnce();
  EXPECT_TRUE(Gui::SameArea(Ring(), Grid()[2]));
  StepOnce();
  EXPECT_TRUE(Gui::SameArea(Ring(), {100, 200, 640, 100})) << "back on the whole row";
  StepOnce();
  EXPECT_TRUE(Gui::SameArea(Ring(), {100, 320, 640, 100})) << "and on to the next";
}

TEST_F(RowScan, RowsGoneRoundTwiceKeepTheRingInTheRowForASecondPass) {
  RingPace pace = gui.Pace();
  pace.RowPasses = 2;
  gui.SetPace(pace);
  Frame();
  StepOnce();
  headless::PressKey(KEY_SPACE);
  Frame();
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    for (int cell = 0; cell < 3; ++cell) {
      EXPECT_TRUE(Gui::SameArea(Ring(), Grid()[static_cast<std::size_t>(cell)])) << cell;
      StepOnce();
    }
  }
  EXPECT_TRUE(Gui::SameArea(Ring(), {100, 200, 640, 100})) << "after the second pass, back on the whole row";
  StepOnce();
  headless::PressKey(KEY_SPACE);
  Frame();
  StepOnce();
  StepOnce();
  StepOnce();
  EXPECT_TRUE(Gui::SameArea(Ring(), Grid()[3])) << "each row entered starts its passes afresh";
}

TEST_F(RowScan, ARowIsEnteredOnTheTargetTheScreenSentTheRingTo) {
  Frame();
  gui.MoveScan(Grid()[4], gui.ScanIndex());  // the middle of the second row
  Frame();
  EXPECT_TRUE(Gui::SameArea(Ring(), {100, 320, 640, 100}));
  headless::PressKey(KEY_SPACE);
  Frame();
  headless::PressKey(KEY_SPACE);
  EXPECT_EQ(Frame(), 5);
}

TEST_F(RowScan, APassEnteredMidRowGoesRoundTheWholeRowBeforeLeavingIt) {
  const std::vector<Rectangle> cells = Grid();
  Frame();
  gui.MoveScan(cells[4], gui.ScanIndex());
  Frame();
  headless::PressKey(KEY_SPACE);
  Frame();
  const std::vector<Rectangle> pass{cells[4], cells[5], cells[3], {100, 320, 640, 100}};
  for (std::size_t i = 0; i < pass.size(); ++i) {
    EXPECT_TRUE(Gui::SameArea(Ring(), pass[i])) << "step " << i;
    StepOnce();
  }
}

}  // namespace
