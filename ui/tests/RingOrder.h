// Test support for the order the ring goes through a screen and where the
// arrows lead: each target of
// the last frame named by the text drawn on it, runs of unnamed targets (a
// board's tiles, places or cards) folded into one "board"; and the button of
// an open dialog the one-button ring is on at each step of the clock.
//
//   RunFrame(...);
//   EXPECT_EQ(uitest::RingOrder(gui, headless::LastFrame()),
//             (std::vector<std::string>{"Settings", "board", "Back to village", "Hint (3)"}));
//   EXPECT_EQ(uitest::DialogSteps(gui, [&] { Frame(); }, 3),
//             (std::vector<std::string>{"Keep it", "Keep it", "Remove it"}));
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Headless.h"
#include "ui/Gui.h"

namespace uitest {

// Each target of the frame named by the first text drawn inside it, or "board".
inline std::vector<std::string> TargetNames(const Gui& gui, const headless::Frame& frame) {
  std::vector<std::string> names;
  for (const Rectangle& target : gui.Targets()) {
    std::string name = "board";
    for (const headless::DrawCall& call : frame.OfKind(headless::DrawKind::Text)) {
      const float x = call.Design.x + 1, y = call.Design.y + 1;
      if (x >= target.x && x < target.x + target.width && y >= target.y && y < target.y + target.height &&
          call.Design.width < target.width) {
        name = call.Text;
        break;
      }
    }
    names.push_back(name);
  }
  return names;
}

inline std::vector<std::string> RingOrder(const Gui& gui, const headless::Frame& frame) {
  std::vector<std::string> order;
  for (const std::string& name : TargetNames(gui, frame))
    if (name != "board" || order.empty() || order.back() != "board") order.push_back(name);
  return order;
}

// The label of the open dialog's button under the one-button ring in the middle
// of each of the next `steps` steps of the clock (Gui::ScanSeconds each), from
// the last frame on: right after the dialog opened, its cycle. "" where no
// dialog is open.
inline std::vector<std::string> DialogSteps(const Gui& gui, const std::function<void()>& frame, int steps) {
  std::vector<std::string> labels;
  const float start = gui.Time(), step = gui.ScanSeconds();
  for (int k = 0; k < steps; ++k) {
    while (gui.Time() < start + (static_cast<float>(k) + 0.5f) * step) frame();
    const auto index = static_cast<std::size_t>(gui.ScanIndex());
    labels.push_back(gui.Dialog() && index < gui.Dialog()->Buttons.size() ? gui.Dialog()->Buttons[index].Label : "");
  }
  return labels;
}

}  // namespace uitest
