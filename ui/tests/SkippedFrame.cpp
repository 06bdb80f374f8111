#include "ui/tests/SkippedFrame.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/Desktop.h"
#include "platform/Headless.h"
#include "platform/raylib.h"

namespace uitest {

namespace {

// What reaches the screen of one call: calls without triangles draw nothing.
std::vector<const headless::DrawCall*> Drawn(const headless::Frame& frame) {
  std::vector<const headless::DrawCall*> drawn;
  for (const headless::DrawCall& call : frame.Calls)
    if (!call.Triangles.empty() || call.Kind == headless::DrawKind::Clear) drawn.push_back(&call);
  return drawn;
}

bool SamePoints(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](Vector2 p, Vector2 q) { return p.x == q.x && p.y == q.y; });
}

bool SameOnScreen(const headless::DrawCall& a, const headless::DrawCall& b) {
  return a.Kind == b.Kind && SamePoints(a.Triangles, b.Triangles) && a.Text == b.Text && a.TextureId == b.TextureId &&
         a.Tint.r == b.Tint.r && a.Tint.g == b.Tint.g && a.Tint.b == b.Tint.b && a.Tint.a == b.Tint.a;
}

std::string Describe(const headless::DrawCall* call) {
  if (!call) return "nothing";
  std::ostringstream out;
  out << headless::DrawKindName(call->Kind) << " at " << call->Screen.x << ", " << call->Screen.y << " ("
      << call->Screen.width << " x " << call->Screen.height << ") alpha " << int{call->Tint.a};
  if (!call->Text.empty()) out << " \"" << call->Text << "\"";
  return out.str();
}

// The first difference between two frames as the player sees them, or "".
std::string FirstChange(const headless::Frame& last, const headless::Frame& now) {
  const auto before = Drawn(last), after = Drawn(now);
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    const auto* a = i < before.size() ? before[i] : nullptr;
    const auto* b = i < after.size() ? after[i] : nullptr;
    if (!a || !b || !SameOnScreen(*a, *b))
      return "call " + std::to_string(i) + " changed from " + Describe(a) + " to " + Describe(b);
  }
  if (last.Cursor != now.Cursor) return "the cursor changed";
  return "";
}

constexpr double Step = 1.0 / 60;

// Whether the loop would draw the next frame at the next refresh.
bool NextFrameDue(const Gui& gui) {
  const std::optional<float> wake = gui.NextWake();
  return LastFrameHadEvents() || (wake && *wake <= GetTime() + Step);
}

}  // namespace

namespace {
// Under the sanitizers each frame costs ten to twenty times as much: the sweeps take every
// other point in each direction there, which still crosses every target, so that they end
// within the tests' time limit. The sanitizers look for memory faults, which the points left
// out would not add.
#if defined(__SANITIZE_ADDRESS__)
constexpr float SweepThinning = 2;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr float SweepThinning = 2;
#else
constexpr float SweepThinning = 1;
#endif
#else
constexpr float SweepThinning = 1;
#endif
}  // namespace

std::vector<Vector2> CanvasGrid(float step) {
  step *= SweepThinning;
  std::vector<Vector2> points;
  for (float y = step / 2; y < Gui::CanvasHeight; y += step)
    for (float x = step / 2; x < Gui::CanvasWidth; x += step) points.push_back({x, y});
  return points;
}

double SecondsOfMotion(const Gui& gui, const std::function<void()>& frame, double limit) {
  const double start = GetTime();
  while (NextFrameDue(gui) && GetTime() - start < limit) frame();
  return GetTime() - start;
}

std::string SkippedFrameChange(const Gui& gui, const std::function<void()>& frame) {
  if (NextFrameDue(gui)) return "";
  const std::optional<float> wake = gui.NextWake();
  const double now = GetTime();
  const double probe = wake ? *wake - 0.002 : now + 30;
  const headless::Frame last = headless::LastFrame();
  headless::AdvanceClock(probe - now);
  frame();
  const std::string change = FirstChange(last, headless::LastFrame());
  if (change.empty()) return "";
  std::ostringstream out;
  out << "at " << now << " s the frame asked for " << (wake ? "a frame at " + std::to_string(*wake) : "nothing")
      << ", but " << (probe - now) << " s later " << change;
  return out.str();
}

namespace {

// Whether the last frame asked for the next refresh itself (motion): the loop draws it, input or not.
bool AskedForTheNextRefresh(const Gui& gui) {
  const std::optional<float> wake = gui.NextWake();
  return wake && *wake <= GetTime() + Step;
}

// Moves the mouse to the position (window pixels) and runs `frame`, which answers the move; then,
// unless the frame asked for the next refresh, runs `frame` again without input (a frame the loop
// does not draw) and describes the first difference from the answer ("" when none).
std::string SecondFrameChange(const Gui& gui, const std::function<void()>& frame, Vector2 pointer) {
  headless::SetMousePosition(pointer);
  frame();
  if (AskedForTheNextRefresh(gui)) return "";
  const headless::Frame answer = headless::LastFrame();
  frame();
  return FirstChange(answer, headless::LastFrame());
}

}  // namespace

std::string PointerMoveChange(const Gui& gui, const std::function<void()>& frame, const std::vector<Vector2>& points) {
  if (NextFrameDue(gui)) return "";
  const Vector2 from = GetMousePosition();
  const Camera2D camera = gui.Camera();
  for (const Vector2 point : points) {
    const Vector2 pointer = GetWorldToScreen2D(point, camera);
    std::string change;
    if (gui.PointerMoveChangesNothing(pointer)) {
      const headless::Frame last = headless::LastFrame();
      headless::SetMousePosition(pointer);
      frame();
      headless::SetMousePosition(from);
      change = FirstChange(last, headless::LastFrame());
      frame();  // back where the pointer was
    } else {
      change = SecondFrameChange(gui, frame, pointer);
      if (!change.empty()) change = "the frame after the one that answered it: " + change;
      if (const std::string back = SecondFrameChange(gui, frame, from); change.empty() && !back.empty())
        change = "moved back, the frame after the one that answered it: " + back;
      SecondsOfMotion(gui, frame);  // whatever the moves started has ended
    }
    if (!change.empty()) {
      std::ostringstream out;
      out << "the mouse moved to " << point.x << ", " << point.y << " and " << change;
      return out.str();
    }
  }
  return "";
}

}  // namespace uitest
