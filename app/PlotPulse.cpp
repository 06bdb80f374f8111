#include "app/PlotPulse.h"

#include <cmath>

#include "ui/Gui.h"

float PlotPulse::Alpha(Gui& gui, bool input) {
  if (gui.ReduceMotion()) return 1;  // the outline rests at full strength
  gui.WatchPointer();                // any move of the mouse is an input that starts it again
  const float now = gui.Time();
  const bool fresh = !Start || (input && now >= End);
  if (fresh) Start = now;
  // Ends on a whole beat, at full strength, so that coming to rest never jumps.
  if (fresh || input) End = *Start + std::ceil((now + AfterInput - *Start) / Beat) * Beat;
  if (now >= End) return 1;
  gui.AnimateUntil(End);
  return 0.55f + 0.45f * std::cos(Speed * (now - *Start));
}
