#include <algorithm>

#include "ui/Gui.h"
#include "ui/Theme.h"

void Gui::MoveScan(std::optional<Rectangle> area, int index) {
  ScanArea = area;
  ScanIndex = index;
  ScanDue = Time + ScanSeconds;
}

void Gui::ResetScan() {
  SavedScan = ScanPlace{};
  MoveScan(std::nullopt, 0);
}

void Gui::StepScan() {
  if (ScanSeconds > 0 && !ScanTargets.empty()) {
    int count = static_cast<int>(ScanTargets.size());
    int current = std::clamp(ScanIndex, 0, count - 1);
    if (IsKeyPressed(KEY_SPACE) || IsKeyPressed(KEY_ENTER)) {
      ScanChosen = current;
      MoveScan(ScanTargets[static_cast<std::size_t>(current)], current);
    } else if (Time >= ScanDue) {
      int next = (current + 1) % count;
      MoveScan(ScanTargets[static_cast<std::size_t>(next)], next);
    }
  }
  ScanTargets.clear();
}

void Gui::DrawScanRing() {
  if (ScanSeconds <= 0 || ScanTargets.empty()) return;
  int count = static_cast<int>(ScanTargets.size());
  // Found by area, the ring stays on the same thing when things before it come or go.
  auto same = ScanArea ? std::find_if(ScanTargets.begin(), ScanTargets.end(),
                                      [&](Rectangle target) { return SameArea(target, *ScanArea); })
                       : ScanTargets.end();
  if (same != ScanTargets.end())
    ScanIndex = static_cast<int>(same - ScanTargets.begin());
  else
    ScanIndex = std::clamp(ScanIndex, 0, count - 1);

  Rectangle target = ScanTargets[static_cast<std::size_t>(ScanIndex)];
  // A blue ring inside a white one reads on light and dark ground alike.
  Rectangle outer = Inset(target, -9, -9);
  RoundedOutline(outer, 18, 10, Theme::White);
  Rectangle inner = Inset(target, -7, -7);
  RoundedOutline(inner, 16, 6, Theme::Focus);
}
