// One-button play's steps, one by one or by rows: by rows the ring first goes
// round whole rows of a grid; choosing a row sends it through that row's
// targets, and a pass through them without a choice brings it back to the rows.
// Targets outside a grid are rows of one, chosen at once.
#include <algorithm>

#include "ui/Gui.h"

namespace {
Rectangle Union(Rectangle a, Rectangle b) {
  const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}
}  // namespace

int Gui::RowFirst(int index) const {
  while (index > 0 && ScanRows[static_cast<std::size_t>(index - 1)] == ScanRows[static_cast<std::size_t>(index)])
    --index;
  return index;
}

int Gui::RowLast(int index) const {
  const int count = static_cast<int>(ScanRows.size());
  while (index + 1 < count &&
         ScanRows[static_cast<std::size_t>(index + 1)] == ScanRows[static_cast<std::size_t>(index)])
    ++index;
  return index;
}

Rectangle Gui::RowArea(int index) const {
  Rectangle area = ScanTargets[static_cast<std::size_t>(index)];
  for (int i = RowFirst(index); i <= RowLast(index); ++i) area = Union(area, ScanTargets[static_cast<std::size_t>(i)]);
  return area;
}

void Gui::StepOneButton(bool choose, bool stepNow) {
  const int count = static_cast<int>(ScanTargets.size());
  const int current = RingIndex;
  const auto moveTo = [&](int index) { MoveScan(ScanTargets[static_cast<std::size_t>(index)], index); };
  const bool byRows = RowsFirst && ScanRows.size() == ScanTargets.size();
  if (!byRows) InRow = false;
  const bool single = !byRows || RowFirst(current) == RowLast(current);

  if (choose) {
    if (byRows && !InRow && !single) {
      // Into the row, starting on the target the ring was sent to (or the row's first).
      InRow = true;
      RowPassStart = current;
      RowPassCount = 0;
      moveTo(current);
      return;
    }
    ScanChosen = current;
    ScanKeyChose = true;
    RingChose = true;
    InRow = false;
    moveTo(current);  // the ring stays, its timer restarts
    return;
  }
  if (!stepNow && Now < ScanDue) return;
  Play(Cue::RingStep);
  const StepBack before{Now, current, RingArea, InRow, RowPassStart, RowPassCount};
  if (!byRows) {
    moveTo((current + 1) % count);
  } else if (InRow) {
    const int first = RowFirst(current), last = RowLast(current);
    const int next = current == last ? first : current + 1;
    if (next == RowPassStart && ++RowPassCount >= PlayerPace.RowPasses) {
      InRow = false;  // the passes without a choice are over: back to the rows, on this one
      moveTo(first);
    } else {
      moveTo(next);
    }
  } else {
    moveTo((RowLast(current) + 1) % count);  // the next row's first target
  }
  RingStepped = true;
  // The clock's own step gives the next target its plain steps, and can be gone back over.
  ScanDue = Now + StepSeconds * static_cast<float>(StepsOn(RingIndex));
  if (!stepNow) {
    LastStep = before;
    StepToShow = true;
  }
}

void Gui::TakeBackLateStep() {
  if (LastStep.At < 0 || PlayerPace.LateGrace <= 0 || Now - LastStep.At > PlayerPace.LateGrace) return;
  const StepBack back = LastStep;
  MoveScan(back.Area, back.Index);
  InRow = back.InRow;
  RowPassStart = back.RowPassStart;
  RowPassCount = back.RowPassCount;
}
