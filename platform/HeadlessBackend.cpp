// The headless back end: a simulated window, monitor and clock, scripted
// input written straight into the shared input state, and texture ids
// without pixels. Drawing goes through the shared batch; Draw only counts.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/Headless.h"
#include "platform/Layer.h"
#include "platform/MipChain.h"
#include "platform/Utf8.h"

namespace platform {

namespace {

// Kept apart from HeadlessBackend so that the headless functions can set things up before a window
// opens and read them after it closes.
struct Simulation {
  bool Selected = false;
  int StartWidth = 0, StartHeight = 0;
  std::string FailReason;
  int DisplayLostFor = 0;  // opens that still find no display
  MonitorArea Monitor{0, 0, 1920, 1080};
  headless::WindowInfo Window;
  bool Open = false;
  bool CloseRequested = false;
  double Clock = 0;
  double FrameStep = 1.0 / 60;
  unsigned NextTexture = 1;
  bool Logging = true;
  // Events with equal times stay in the order they were added, which a multimap guarantees.
  std::multimap<double, std::function<void()>> Script;  // events by clock time
  std::vector<double> Presented;                        // the clock at each present
};

Simulation& Sim() {
  static Simulation sim;
  return sim;
}

class HeadlessBackend final : public Backend {
 public:
  MonitorArea StartMonitor() override { return Sim().Monitor; }

  // A lost display is tested before a scripted failure, and each attempt uses up one loss: after
  // LoseDisplay(1) the first Open finds no display and the second goes on. The requested size is
  // only recorded; the window takes the size given to Use.
  OpenResult Open(int width, int height, const char* title, unsigned, std::string& error) override {
    Simulation& sim = Sim();
    if (sim.DisplayLostFor > 0) {
      --sim.DisplayLostFor;
      error = "no display could be opened (headless)";
      return OpenResult::NoDisplay;
    }
    if (!sim.FailReason.empty()) {
      error = sim.FailReason;
      // Cleared so that the failure hits one attempt only.
      sim.FailReason.clear();
      return OpenResult::Failed;
    }
    sim.Window = {};
    sim.Window.Title = title;
    sim.Window.RequestedWidth = width;
    sim.Window.RequestedHeight = height;
    sim.Window.Width = sim.StartWidth;
    sim.Window.Height = sim.StartHeight;
    // Centred on the monitor: a 1600 x 1000 window on 1920 x 1080 at 0, 0 lands at 160, 40.
    sim.Window.X = sim.Monitor.X + (sim.Monitor.Width - sim.StartWidth) / 2;
    sim.Window.Y = sim.Monitor.Y + (sim.Monitor.Height - sim.StartHeight) / 2;
    sim.Open = true;
    sim.CloseRequested = false;
    // The script is not cleared here, so events added before the opening stay, with their times
    // counted from this zero.
    sim.Clock = 0;
    sim.Presented.clear();
    Layer().Recording = sim.Logging;
    return OpenResult::Opened;
  }

  void Close() override {
    Sim().Open = false;
    // The window's state is left as it was, so headless::Window() can still be read after closing.
    Layer().Recording = false;
  }

  bool CloseRequested() override { return Sim().CloseRequested; }

  void SetMinSize(int width, int height) override {
    auto& w = Sim().Window;
    w.MinWidth = std::max(width, 0);
    w.MinHeight = std::max(height, 0);
    // Passing the current size through Resize grows a window that is now below its minimum; a
    // maximized one is left alone.
    Resize(w.Width, w.Height);
  }

  void SetIcon(const Image& image) override {
    Sim().Window.IconWidth = image.width;
    Sim().Window.IconHeight = image.height;
  }

  WindowArea Area() override {
    const auto& w = Sim().Window;
    return {w.X, w.Y, w.Width, w.Height};
  }

  void Resize(int width, int height) override {
    auto& w = Sim().Window;
    if (w.Maximized) return;  // as a window manager does: a maximized window keeps its size
    w.Width = std::max({width, w.MinWidth, 1});
    w.Height = std::max({height, w.MinHeight, 1});
  }

  void Move(int x, int y) override {
    auto& w = Sim().Window;
    if (w.Maximized) return;
    w.X = x;
    w.Y = y;
  }

  void Maximize() override {
    auto& w = Sim().Window;
    if (w.Maximized) return;
    // Saved before the monitor's area overwrites it. The check above keeps a second Maximize from
    // storing the maximized area, which Restore would then bring back.
    normal_ = Area();
    const MonitorArea& m = Sim().Monitor;
    w.X = m.X;
    w.Y = m.Y;
    w.Width = m.Width;
    w.Height = m.Height;
    w.Maximized = true;
  }

  void Restore() override {
    auto& w = Sim().Window;
    if (!w.Maximized) return;
    w.Maximized = false;
    w.X = normal_.X;
    w.Y = normal_.Y;
    w.Width = normal_.Width;
    w.Height = normal_.Height;
  }

  bool Maximized() override { return Sim().Window.Maximized; }
  void SetDecorated(bool decorated) override { Sim().Window.Decorated = decorated; }
  int MonitorCount() override { return 1; }
  MonitorArea Monitor(int) override { return Sim().Monitor; }
  void SetCursor(int) override {}
  double Now() override { return Sim().Clock; }
  // Nothing sleeps: simulated time moves only through Present, WaitEvents and AdvanceClock.
  void Pace(double) override {}
  void Present() override {
    Simulation& sim = Sim();
    sim.Window.Visible = true;
    // The time is noted before the step is added, so with the default step and no other clock
    // change the presents fall at 0, 1/60, 2/60 and so on.
    sim.Presented.push_back(sim.Clock);
    sim.Clock += sim.FrameStep;
  }
  void PollEvents() override { RunDueEvents(); }

  // Sleeps until the next scripted event or the limit, whichever comes first.
  // With nothing scripted any more the script has ended: the window is asked
  // to close, so that a loop driven by a script returns.
  void WaitEvents(double seconds) override {
    Simulation& sim = Sim();
    // Events already due end the wait without moving the clock.
    if (RunDueEvents()) return;
    if (sim.Script.empty()) {
      sim.CloseRequested = true;
      Layer().Input.Notice();
      return;
    }
    // A negative wait counts as zero.
    const double limit = sim.Clock + std::max(seconds, 0.0);
    if (sim.Script.begin()->first <= limit) {
      // From clock 1.0 with a wait of 0.5, an event at 1.2 stops the clock at 1.2 and runs. An
      // event at 2.0 stays in the script, and the clock goes to 1.5.
      sim.Clock = std::max(sim.Clock, sim.Script.begin()->first);
      RunDueEvents();
    } else {
      sim.Clock = limit;
    }
  }

  // Ids start at 1, since 0 stands for a texture that draws nothing. Neither Open nor Use resets
  // the counter, so an id does not come back in a later window.
  unsigned CreateTexture(int, int, const unsigned char*, TexelKind) override { return Sim().NextTexture++; }
  unsigned CreateMipmappedTexture(const PreparedPicture&) override { return Sim().NextTexture++; }
  void ReplaceCoverage(unsigned, int, int, const unsigned char*) override {}
  void DeleteTexture(unsigned) override {}
  int GenerateMipmaps(unsigned, int width, int height) override { return MipLevelCount(width, height); }
  void SetFilter(unsigned, int, bool) override {}

  void BeginFrame(int, int) override {}
  void Clear(Color) override {}
  void Draw(const Vertex*, int, const std::uint16_t*, int, unsigned) override {}

  // There are no drawn pixels to read, so the picture is the last clear colour throughout, made
  // opaque. The pixels come from malloc and belong to the caller; if that fails, the image is
  // empty.
  Image ReadScreen(int width, int height) override {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    auto* pixels = static_cast<Color*>(std::malloc(count * sizeof(Color)));
    if (!pixels) return {};
    Color clear = Layer().LastClear;
    clear.a = 255;
    std::fill(pixels, pixels + count, clear);
    return {pixels, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
  }
  Image ReadWindow() override {
    const WindowArea area = Area();
    return ReadScreen(area.Width, area.Height);
  }
  // Headless frames have no pixels: each counts as drawn whole.
  RedrawReport LastRedraw() override {
    const WindowArea area = Area();
    const long long pixels = static_cast<long long>(area.Width) * area.Height;
    return {true, pixels, Layer().Stream.DrawCallsOfLastFrame(), pixels, false};
  }

 private:
  // Delivers the scripted events whose time has come, in time order; true when there were any.
  static bool RunDueEvents() {
    Simulation& sim = Sim();
    bool ran = false;
    while (!sim.Script.empty() && sim.Script.begin()->first <= sim.Clock) {
      // Taken out of the script before it runs, because the event may itself call At or Use and
      // change the map. An event it adds for a time that is not after the clock runs in this same
      // loop.
      std::function<void()> event = std::move(sim.Script.begin()->second);
      sim.Script.erase(sim.Script.begin());
      event();
      ran = true;
    }
    return ran;
  }

  // Position and size before Maximize; meaningful only while the window is maximized.
  WindowArea normal_{};
};

}  // namespace

}  // namespace platform

namespace headless {

using platform::Layer;
using platform::Sim;

// Replaces the whole input state and script, so anything scripted for a test must come after this
// call. A window that is already open is not closed; the new start size and backend apply from the
// next opening.
void Use(int width, int height) {
  auto& sim = Sim();
  sim.Selected = true;
  sim.StartWidth = std::max(width, 1);
  sim.StartHeight = std::max(height, 1);
  sim.FailReason.clear();
  sim.DisplayLostFor = 0;
  sim.Monitor = {0, 0, 1920, 1080};
  sim.Clock = 0;
  sim.FrameStep = 1.0 / 60;
  sim.CloseRequested = false;
  sim.Logging = true;
  sim.Script.clear();
  sim.Presented.clear();
  Layer().Input = {};
  Layer().MakeBackend = [] { return std::make_unique<platform::HeadlessBackend>(); };
}

bool Active() { return Sim().Selected; }

// A null or empty reason gets a default text, because Open takes an empty FailReason to mean that
// no failure is scripted.
void FailNextInit(const char* reason) { Sim().FailReason = reason && *reason ? reason : "headless start-up failure"; }

void LoseDisplay(int attempts) { Sim().DisplayLostFor = std::max(attempts, 0); }

void SetLogging(bool on) {
  Sim().Logging = on;
  // Without an open window only the wish is stored, and Open applies it.
  if (Sim().Open) Layer().Recording = on;
  if (!on) {
    // Emptied so that entries recorded earlier are not taken for those of a later frame.
    Layer().CurrentLog = {};
    Layer().LastLog = {};
  }
}

void SetScreenSize(int width, int height) {
  auto& w = Sim().Window;
  // Unlike Resize, this also works on a maximized window, which stops being maximized but keeps
  // its position.
  w.Maximized = false;
  w.Width = std::max({width, w.MinWidth, 1});
  w.Height = std::max({height, w.MinHeight, 1});
  Layer().Input.Notice();
  // Open builds the window afresh from the start size, so a size set beforehand has to be stored
  // there too.
  if (!Sim().Open) {
    Sim().StartWidth = w.Width;
    Sim().StartHeight = w.Height;
  }
}

void SetMonitor(int width, int height, int x, int y) {
  // An open window keeps its place and size, even when maximized; the new area counts from the
  // next Maximize or Open.
  Sim().Monitor = {x, y, width, height};
  Layer().Input.Notice();
}

void PostWindowEvent() { Layer().Input.Notice(); }

// A time already passed is allowed: the event runs at the next poll or wait.
void At(double time, std::function<void()> event) { Sim().Script.emplace(time, std::move(event)); }

const std::vector<double>& PresentTimes() { return Sim().Presented; }

// Never moves the clock back. Events that become due are not run here but at the next poll or
// wait.
void AdvanceClock(double seconds) { Sim().Clock += std::max(seconds, 0.0); }

// A step of 0 is accepted and makes Present leave the clock where it is.
void SetFrameStep(double seconds) { Sim().FrameStep = std::max(seconds, 0.0); }

void SetMousePosition(Vector2 position) { Layer().Input.MoveMouse(position); }

void PressMouseButton(int button) { Layer().Input.PressButton(button); }

void PressKey(int key) { Layer().Input.Press(key); }

void RepeatKey(int key) { Layer().Input.Repeat(key); }

void HoldKey(int key) {
  Layer().Input.Press(key);
  Layer().Input.Hold(key, true);
}

void ReleaseKey(int key) { Layer().Input.Hold(key, false); }

void ConnectGamepad(int gamepad, bool connected) { Layer().Input.ConnectGamepad(gamepad, connected); }

void SetGamepadButton(int gamepad, int button, bool down) { Layer().Input.GamepadButton(gamepad, button, down); }

void SetGamepadAxis(int gamepad, int axis, float value) { Layer().Input.GamepadAxis(gamepad, axis, value); }

void TypeCodepoint(int codepoint) { Layer().Input.Type(codepoint); }

void TypeText(const char* utf8) {
  if (!utf8) return;
  // NextCodepoint moves i past the bytes it reads, so the loop has no step of its own.
  for (std::size_t i = 0; utf8[i] != '\0';) Layer().Input.Type(platform::NextCodepoint(utf8, i));
}

void RequestClose() {
  Sim().CloseRequested = true;
  // Wakes a waiting loop, which could otherwise not notice the request until its wait ended.
  Layer().Input.Notice();
}

const Frame& LastFrame() { return Layer().LastLog; }

const Frame& CurrentFrame() { return Layer().CurrentLog; }

WindowInfo Window() { return Sim().Window; }

}  // namespace headless
