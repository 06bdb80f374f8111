// The state the layer's functions share across both back ends: the open back
// end, input, transforms, the batch, the glyph atlas and the drawing log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "platform/Backend.h"
#include "platform/Batch.h"
#include "platform/FontAtlas.h"
#include "platform/Headless.h"
#include "platform/InputState.h"
#include "platform/Transforms.h"

namespace platform {

struct LayerState {
  // Makes the back end for the next InitWindow (the GLFW one unless headless::Use).
  std::function<std::unique_ptr<Backend>()> MakeBackend;
  std::unique_ptr<Backend> Window;
  std::string InitError;
  std::string AppId;

  unsigned ConfigFlags = 0;
  int TraceLogLevel = LOG_INFO;
  int ExitKey = KEY_ESCAPE;
  int TargetFps = 0;
  int MinWidth = 0, MinHeight = 0;
  int Cursor = MOUSE_CURSOR_DEFAULT;
  std::unordered_set<unsigned> LiveTextures;
  Color LastClear{};
  // Antialiasing asked for (FLAG_MSAA_4X_HINT): the layer smooths solid shapes' edges itself.
  bool SmoothEdges = false;
  double FrameTime = 0;
  double PreviousFrameEnd = 0;
  bool LastFrameHadEvents = false;
  bool LastFrameOnlyMovedThePointer = false;

  // Borderless full screen and the windowed state it replaced.
  bool Borderless = false;
  WindowArea Windowed{};
  bool WindowedMaximized = false;

  InputState Input;
  Transforms Matrix;
  Batch Stream;
  FontAtlas Atlas;

  // The drawing log is kept only while the headless back end is open.
  bool Recording = false;
  headless::Frame CurrentLog;
  headless::Frame LastLog;
};

// The one instance.
LayerState& Layer();

// Makes the GLFW + OpenGL back end.
std::unique_ptr<Backend> MakeGlfwBackend();

}  // namespace platform
