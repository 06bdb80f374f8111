// raylib's window and timing calls over the active back end.
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Desktop.h"
#include "platform/Layer.h"
#include "platform/raylib.h"

using platform::Layer;

// A display server can refuse clients for a moment, such as right after one of them was killed.
constexpr std::chrono::milliseconds DisplayRetryPause{500};

// Does nothing while a window is open. On failure the reason is left for GetWindowInitError, and
// the rest of the layer's state stays as it was.
void InitWindow(int width, int height, const char* title) {
  auto& layer = Layer();
  if (layer.Window) return;
  layer.InitError.clear();
  std::unique_ptr<platform::Backend> backend;
  std::string error;
  platform::OpenResult result = platform::OpenResult::NoDisplay;
  // Only a missing display is worth a second try; any other result ends the loop at once. Each
  // attempt gets a new back end and a cleared error, so nothing of the first try carries over.
  for (int attempt = 0; attempt < 2 && result == platform::OpenResult::NoDisplay; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(DisplayRetryPause);
    backend = layer.MakeBackend();
    error.clear();
    result = backend->Open(width, height, title ? title : "", layer.ConfigFlags, error);
  }
  if (result != platform::OpenResult::Opened) {
    layer.InitError = error.empty() ? "the window could not be created" : error;
    return;
  }
  layer.Window = std::move(backend);
  layer.SmoothEdges = (layer.ConfigFlags & FLAG_MSAA_4X_HINT) != 0;
  // From here on, whatever belonged to an earlier window is reset. The config flags, exit key and
  // target frame rate are left alone, so they may be set before the window opens.
  layer.Input = {};
  layer.Matrix.Reset();
  layer.Stream.Discard();
  layer.LiveTextures.clear();
  layer.Cursor = MOUSE_CURSOR_DEFAULT;
  layer.Borderless = false;
  // A minimum size set before InitWindow is lost here; SetWindowMinSize has to come after it.
  layer.MinWidth = layer.MinHeight = 0;
  layer.FrameTime = 0;
  // Starts the frame clock at the new window's own time, so the first frame is not measured from a
  // moment of an earlier window.
  layer.PreviousFrameEnd = layer.Window->Now();
  layer.CurrentLog = {};
  layer.LastLog = {};
  layer.Atlas.Upload();
}

// The stream and the atlas are dealt with while the back end is still open, and only then is it
// closed and destroyed. A second call does nothing.
void CloseWindow() {
  auto& layer = Layer();
  if (!layer.Window) return;
  layer.Stream.Discard();
  layer.Atlas.Forget();
  layer.Window->Close();
  layer.Window.reset();
  layer.LiveTextures.clear();
  layer.Recording = false;
}

bool IsWindowReady() { return Layer().Window != nullptr; }

bool WindowShouldClose() {
  auto& layer = Layer();
  // Without a window the answer is yes, so a main loop ends at once when InitWindow failed.
  if (!layer.Window) return true;
  // KEY_NULL as the exit key leaves only the window's own close request.
  return layer.Window->CloseRequested() || (layer.ExitKey != KEY_NULL && IsKeyPressed(layer.ExitKey));
}

// Empty unless the last InitWindow failed. The pointer looks into the layer's own string, so a
// later InitWindow can make it stale.
const char* GetWindowInitError() { return Layer().InitError.c_str(); }

// Also works before InitWindow: a temporary back end is made just for the question and destroyed
// right after.
Vector2 GetStartMonitorSize() {
  auto& layer = Layer();
  platform::MonitorArea m;
  if (layer.Window)
    m = layer.Window->Monitor(GetCurrentMonitor());
  else
    m = layer.MakeBackend()->StartMonitor();
  return {static_cast<float>(m.Width), static_cast<float>(m.Height)};
}

void SetWindowAppId(const char* appId) { Layer().AppId = appId ? appId : ""; }

// Replaces all flags rather than adding to them, so pass the whole set in one call. InitWindow
// hands them to the back end, so a later change does not reach an open window from here.
void SetConfigFlags(unsigned int flags) { Layer().ConfigFlags = flags; }

void SetTraceLogLevel(int logLevel) { Layer().TraceLogLevel = logLevel; }

void SetWindowMinSize(int width, int height) {
  Layer().MinWidth = width;
  Layer().MinHeight = height;
  if (auto* w = platform::ActiveBackend()) w->SetMinSize(width, height);
}

void SetExitKey(int key) { Layer().ExitKey = key; }

// Negative rates become 0.
void SetTargetFPS(int fps) { Layer().TargetFps = std::max(fps, 0); }

void SetWindowIcon(Image image) {
  if (auto* w = platform::ActiveBackend(); w && IsImageValid(image)) w->SetIcon(image);
}

// The monitor holding the window's centre, or 0 when none does. With two monitors 1920 wide side
// by side, a window at x 1800 and 400 wide has its centre at 2000 and counts as on the second.
int GetCurrentMonitor() {
  auto* w = platform::ActiveBackend();
  if (!w) return 0;
  const platform::WindowArea area = w->Area();
  const int cx = area.X + area.Width / 2, cy = area.Y + area.Height / 2;
  for (int i = 0; i < w->MonitorCount(); ++i) {
    const platform::MonitorArea m = w->Monitor(i);
    // The far edges are excluded, so a centre on the border of two adjoining monitors belongs to
    // just one.
    if (cx >= m.X && cx < m.X + m.Width && cy >= m.Y && cy < m.Y + m.Height) return i;
  }
  return 0;
}

// An index out of range, or no window, gives a default MonitorArea instead of reaching the back
// end.
static platform::MonitorArea MonitorOrNone(int monitor) {
  auto* w = platform::ActiveBackend();
  if (!w || monitor < 0 || monitor >= w->MonitorCount()) return {};
  return w->Monitor(monitor);
}

int GetMonitorWidth(int monitor) { return MonitorOrNone(monitor).Width; }

int GetMonitorHeight(int monitor) { return MonitorOrNone(monitor).Height; }

Vector2 GetMonitorPosition(int monitor) {
  const platform::MonitorArea m = MonitorOrNone(monitor);
  return {static_cast<float>(m.X), static_cast<float>(m.Y)};
}

// The minimum is applied here too: without a window manager nobody enforces the size limits.
void SetWindowSize(int width, int height) {
  if (auto* w = platform::ActiveBackend())
    w->Resize(std::max(width, Layer().MinWidth), std::max(height, Layer().MinHeight));
}

void SetWindowPosition(int x, int y) {
  if (auto* w = platform::ActiveBackend()) w->Move(x, y);
}

Vector2 GetWindowPosition() {
  auto* w = platform::ActiveBackend();
  if (!w) return {};
  const platform::WindowArea area = w->Area();
  return {static_cast<float>(area.X), static_cast<float>(area.Y)};
}

// Switches between the normal window and an undecorated one covering its current monitor. Windowed
// and WindowedMaximized hold what is needed to return, and are written only on the way in.
void ToggleBorderlessWindowed() {
  auto& layer = Layer();
  auto* w = layer.Window.get();
  if (!w) return;
  if (!layer.Borderless) {
    // Asked first, because restoring a maximized window can change its area and so the monitor its
    // centre is on.
    const platform::MonitorArea m = w->Monitor(GetCurrentMonitor());
    layer.WindowedMaximized = w->Maximized();
    if (layer.WindowedMaximized) w->Restore();  // a maximized window ignores a new size
    layer.Windowed = w->Area();                 // the normal geometry, to come back to
    w->SetDecorated(false);
    w->Move(m.X, m.Y);
    w->Resize(m.Width, m.Height);
  } else {
    w->SetDecorated(true);
    w->Resize(layer.Windowed.Width, layer.Windowed.Height);
    w->Move(layer.Windowed.X, layer.Windowed.Y);
    // Maximizing comes last, once the normal geometry is back in place.
    if (layer.WindowedMaximized) w->Maximize();
  }
  layer.Borderless = !layer.Borderless;
}

// True if any of the bits in `flag` is set, not only when all are. Maximized is asked of the
// window itself, since the configured flag says only how it was meant to open.
bool IsWindowState(unsigned int flag) {
  auto& layer = Layer();
  unsigned state = layer.ConfigFlags & ~static_cast<unsigned>(FLAG_WINDOW_MAXIMIZED);
  if (layer.Window && layer.Window->Maximized()) state |= FLAG_WINDOW_MAXIMIZED;
  if (layer.Borderless) state |= FLAG_BORDERLESS_WINDOWED_MODE | FLAG_WINDOW_UNDECORATED;
  return (state & flag) != 0;
}

void MaximizeWindow() {
  if (auto* w = platform::ActiveBackend()) w->Maximize();
}

bool IsWindowMaximized() {
  auto* w = platform::ActiveBackend();
  return w && w->Maximized();
}

int GetScreenWidth() {
  auto* w = platform::ActiveBackend();
  return w ? w->Area().Width : 0;
}

int GetScreenHeight() {
  auto* w = platform::ActiveBackend();
  return w ? w->Area().Height : 0;
}

double GetTime() {
  auto* w = platform::ActiveBackend();
  return w ? w->Now() : 0.0;
}

float GetFrameTime() { return static_cast<float>(Layer().FrameTime); }
