// The current drawing transform: the 2D camera (while in BeginMode2D) applied
// after the rlgl-style matrix stack.
#pragma once

#include <vector>

#include "platform/Affine.h"

namespace platform {

class Transforms {
 public:
  // Back to no camera and an empty stack (each frame starts so).
  void Reset();
  // Sets the camera map and clears the current matrix, as BeginMode2D does.
  void SetView(const Affine& view);
  void Push();
  // Ignored when nothing was pushed.
  void Pop();
  // Multiplies a map into the current matrix; it applies before the earlier ones.
  void Multiply(const Affine& local);
  // The full map from drawing coordinates to screen pixels.
  const Affine& Current() const { return current_; }

 private:
  void Update();
  Affine view_;
  std::vector<Affine> stack_{Affine{}};
  Affine current_;
};

}  // namespace platform
