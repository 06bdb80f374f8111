// Waiting for events between frames, for a loop that draws only when
// something changed.
#include "platform/Desktop.h"
#include "platform/Layer.h"

using platform::Layer;

bool WaitEventsTimeout(double seconds) {
  auto& layer = Layer();
  if (!layer.Window) return false;
  if (layer.Input.Woken) return true;
  const double start = layer.Window->Now();
  layer.Window->WaitEvents(seconds);
  // A frame's step counts the work and the pacing of the frame before it,
  // not the time the loop slept with nothing to show.
  layer.PreviousFrameEnd += layer.Window->Now() - start;
  return layer.Input.Woken;
}

bool FrameHasEvents() { return Layer().Input.Woken; }

bool SetAsidePointerMove() {
  platform::InputState& input = Layer().Input;
  if (!input.Woken || input.WokenBeyondPointer) return false;
  input.Woken = false;
  return true;
}
