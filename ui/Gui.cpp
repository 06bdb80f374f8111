#include "ui/Gui.h"

#include <algorithm>
#include <utility>

#include "ui/Sounds.h"
#include "ui/Theme.h"

Gui::Gui(::Assets& assets, float scale, float scanSeconds)
    : AssetCache(assets), TextScale(scale), StepSeconds(scanSeconds) {
  ScanTargets.reserve(64);      // screens register a few dozen targets; no regrowth per frame
  PointerAnswers.reserve(256);  // a board asks about each of its tiles
}

float Gui::ZoomFor(float width, float height) const {
  const float tall = CanvasHeight + std::max(FooterHeight, 0.0f);
  return std::min(width / CanvasWidth, height / tall);
}

float Gui::WindowZoom() const {
  return ZoomFor(static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()));
}

void Gui::BeginFrame() {
  // The window's size is asked once a frame: under X each ask waits for the server.
  const float width = static_cast<float>(GetScreenWidth());
  const float height = static_cast<float>(GetScreenHeight());
  const float tall = CanvasHeight + std::max(FooterHeight, 0.0f);
  const float zoom = ZoomFor(width, height);
  View = Camera2D{{(width - CanvasWidth * zoom) * 0.5f, (height - tall * zoom) * 0.5f}, {0, 0}, 0, zoom};
  const Vector2 pointer = GetMousePosition();
  Pointer = GetScreenToWorld2D(pointer, View);
  Clicked = IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
  // The mouse in use hides the keyboard focus until the next navigation key.
  if (Clicked || (LastMouse && (LastMouse->x != pointer.x || LastMouse->y != pointer.y))) FocusShown = false;
  LastMouse = pointer;
  InputOn = !OpenDialog.has_value();
  Hovering = false;
  PointerAnswers.clear();
  PointerWatched = false;
  TypingBefore = Typing;
  Typing = false;
  Now = static_cast<float>(GetTime());
  Wake.reset();
  DialogCard.reset();
  StepScan();
  BeginDrawing();
  ClearBackground(Theme::Background);
  BeginMode2D(View);
}

void Gui::EndFrame() {
  if (OpenDialog) {
    InputOn = true;
    DrawDialog(*OpenDialog);
  }
  DrawScanRing();
  DrawNotice();
  SpeakRing();
  if (SoundOut) SoundOut->Flush();
  ScanChosen = -1;
  EndMode2D();
  int cursor = Hovering ? MOUSE_CURSOR_POINTING_HAND : MOUSE_CURSOR_DEFAULT;
  if (cursor != Cursor) {
    SetMouseCursor(cursor);
    Cursor = cursor;
  }
  EndDrawing();
  // A late press is late from when the player could see and hear the step,
  // so the grace counts from this frame shown, however long it took to draw.
  if (std::exchange(StepToShow, false) && LastStep.At >= 0) LastStep.At = static_cast<float>(GetTime());
}

void Gui::WakeAt(float time) {
  if (!Wake || time < *Wake) Wake = time;
}

void Gui::AnimateUntil(float time) {
  // Moving until then means the very next refresh is wanted.
  if (time > Now) WakeAt(Now);
}

bool Gui::Moving(float until) {
  if (!StillMotion) {
    AnimateUntil(until);
    return true;
  }
  if (until > Now) WakeAt(until);
  return false;
}

bool Gui::Clickable(Rectangle area, bool scannable, bool mouse) {
  std::string name = std::exchange(NextName, {});
  if (!InputOn) return false;
  if (scannable) {
    int index = static_cast<int>(ScanTargets.size());
    ScanTargets.push_back(area);
    if (VoiceOut) ScanNames.push_back(std::move(name));
    // Outside a grid every target is a row of its own.
    ScanRows.push_back(GridKey ? RowCount : ++RowCount);
    if (index == ScanChosen) {
      ScanChosen = -1;
      return true;
    }
  }
  if (!mouse || !PointerIn(area)) return false;
  Hovering = true;
  if (Clicked) ScanKeyChose = RingChose = false;
  bool taken = Clicked;
  Clicked = false;
  return taken;
}

bool Gui::PointerIn(Rectangle area) const {
  const bool in = CheckCollisionPointRec(Pointer, area);
  PointerAnswers.push_back({area, in});
  return in;
}

bool Gui::PointerMoveChangesNothing(Vector2 pointer) const {
  if (PointerWatched || FocusShown || !LastMouse) return false;
  const Vector2 moved = GetScreenToWorld2D(pointer, View);
  return std::all_of(PointerAnswers.begin(), PointerAnswers.end(), [&](const PointerAnswer& answer) {
    return CheckCollisionPointRec(moved, answer.Area) == answer.In;
  });
}

bool Gui::TakeClick() {
  if (!InputOn || !Clicked) return false;
  Clicked = false;
  return true;
}

bool Gui::EscapePressed() const { return Focus::BackPressed(); }

Rectangle Gui::Contain(Texture2D texture, Rectangle area) {
  // The empty texture of an undecodable picture has no shape: an empty area
  // at the centre instead of NaN sizes.
  if (texture.width <= 0 || texture.height <= 0)
    return Rectangle{area.x + area.width * 0.5f, area.y + area.height * 0.5f, 0, 0};
  float scale =
      std::min(area.width / static_cast<float>(texture.width), area.height / static_cast<float>(texture.height));
  float width = static_cast<float>(texture.width) * scale;
  float height = static_cast<float>(texture.height) * scale;
  return Rectangle{area.x + (area.width - width) * 0.5f, area.y + (area.height - height) * 0.5f, width, height};
}

Rectangle Gui::Inset(Rectangle area, float dx, float dy) {
  return Rectangle{area.x + dx, area.y + dy, area.width - 2 * dx, area.height - 2 * dy};
}

float Gui::Roundness(Rectangle area, float radius) {
  // 1 comes first so that a degenerate area (0 / 0) yields 1, not NaN.
  return std::min(1.0f, 2 * radius / std::min(area.width, area.height));
}

bool Gui::SameArea(Rectangle a, Rectangle b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
