/*
 * Builds the layer's one shared state on first use.
 */
#include "platform/Layer.h"

namespace platform {

LayerState& Layer() {
  static LayerState state = [] {
    LayerState made;
    made.MakeBackend = MakeGlfwBackend;
    return made;
  }();
  return state;
}

// Null while Window is empty; the state keeps ownership.
Backend* ActiveBackend() { return Layer().Window.get(); }

}  // namespace platform
