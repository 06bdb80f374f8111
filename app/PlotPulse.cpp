#include "app/PlotPulse.h"

#include <cmath>
#include <numbers>

#include "ui/Gui.h"

float PlotPulse::Alpha(Gui& gui, bool input) {
  constexpr float Beat = 2 * std::numbers::pi_v<float> / Speed;
  const float now = gui.Time;
  if (!Start || (input && now >= End)) {
    Start = now;
    End = now + Beats * Beat;
  } else if (input) {
    // Ends on a whole beat, at full strength, so that coming to rest never jumps.
    End = *Start + std::ceil((now + Beats * Beat - *Start) / Beat) * Beat;
  }
  if (now >= End) return 1;
  gui.AnimateUntil(End);
  return 0.55f + 0.45f * std::cos(Speed * (now - *Start));
}
