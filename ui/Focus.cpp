#include "ui/Focus.h"

#include <cmath>
#include <limits>

namespace {

constexpr int Gamepads = 4;            // the gamepads the layer reads
constexpr float OutOfLine = 100000;    // beyond any distance on the canvas
constexpr float InAnotherRow = 10000;  // beyond any distance too, but short of OutOfLine

bool AnyPadPressed(int button) {
  for (int pad = 0; pad < Gamepads; ++pad)
    if (IsGamepadAvailable(pad) && IsGamepadButtonPressed(pad, button)) return true;
  return false;
}

bool KeyOrRepeat(int key) { return IsKeyPressed(key) || IsKeyPressedRepeat(key); }

// How far the stick of any gamepad leans, the strongest one winning.
Vector2 StickLean() {
  Vector2 lean{0, 0};
  for (int pad = 0; pad < Gamepads; ++pad) {
    if (!IsGamepadAvailable(pad)) continue;
    const float x = GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_X);
    const float y = GetGamepadAxisMovement(pad, GAMEPAD_AXIS_LEFT_Y);
    if (std::fabs(x) + std::fabs(y) > std::fabs(lean.x) + std::fabs(lean.y)) lean = {x, y};
  }
  return lean;
}

FocusMove Direction(Vector2 lean) {
  if (std::fmax(std::fabs(lean.x), std::fabs(lean.y)) < FocusKeys::StickThreshold) return FocusMove::None;
  if (std::fabs(lean.x) >= std::fabs(lean.y)) return lean.x > 0 ? FocusMove::Right : FocusMove::Left;
  return lean.y > 0 ? FocusMove::Down : FocusMove::Up;
}

Vector2 Centre(Rectangle r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// The gap between two spans on one axis, 0 when they overlap.
float Gap(float start, float length, float otherStart, float otherLength) {
  return std::fmax(0.0f, std::fmax(otherStart - (start + length), start - (otherStart + otherLength)));
}

}  // namespace

FocusMove FocusKeys::Read(float time) {
  const FocusMove stick = Stick(time);
  if (IsKeyPressed(KEY_TAB) || IsKeyPressedRepeat(KEY_TAB))
    return IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT) ? FocusMove::Previous : FocusMove::Next;
  if (KeyOrRepeat(KEY_LEFT) || AnyPadPressed(GAMEPAD_BUTTON_LEFT_FACE_LEFT)) return FocusMove::Left;
  if (KeyOrRepeat(KEY_RIGHT) || AnyPadPressed(GAMEPAD_BUTTON_LEFT_FACE_RIGHT)) return FocusMove::Right;
  if (KeyOrRepeat(KEY_UP) || AnyPadPressed(GAMEPAD_BUTTON_LEFT_FACE_UP)) return FocusMove::Up;
  if (KeyOrRepeat(KEY_DOWN) || AnyPadPressed(GAMEPAD_BUTTON_LEFT_FACE_DOWN)) return FocusMove::Down;
  return stick;
}

FocusMove FocusKeys::Stick(float time) {
  const FocusMove lean = Direction(StickLean());
  if (lean == FocusMove::None || lean != StickHeld) {
    // A new lean moves at once; the first repeat waits a little longer than the rest.
    StickHeld = lean;
    StickDue = time + StickFirstRepeat;
    return lean;
  }
  if (time < StickDue) return FocusMove::None;
  StickDue = time + StickRepeat;
  return lean;
}

std::optional<float> FocusKeys::NextRepeat() const {
  if (StickHeld == FocusMove::None) return std::nullopt;
  return StickDue;
}

namespace Focus {

bool ChoosePressed() {
  return IsKeyPressed(KEY_SPACE) || IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER) ||
         AnyPadPressed(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
}

bool ChooseDown() {
  if (IsKeyDown(KEY_SPACE) || IsKeyDown(KEY_ENTER) || IsKeyDown(KEY_KP_ENTER)) return true;
  for (int pad = 0; pad < Gamepads; ++pad)
    if (IsGamepadAvailable(pad) && IsGamepadButtonDown(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN)) return true;
  return false;
}

bool EnterDownOrPressed() {
  return IsKeyDown(KEY_ENTER) || IsKeyDown(KEY_KP_ENTER) || IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER);
}

bool PadChooseDownOrPressed() {
  if (AnyPadPressed(GAMEPAD_BUTTON_RIGHT_FACE_DOWN)) return true;
  for (int pad = 0; pad < Gamepads; ++pad)
    if (IsGamepadAvailable(pad) && IsGamepadButtonDown(pad, GAMEPAD_BUTTON_RIGHT_FACE_DOWN)) return true;
  return false;
}

bool BackPressed() { return IsKeyPressed(KEY_ESCAPE) || AnyPadPressed(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT); }

bool SettingsPressed() { return AnyPadPressed(GAMEPAD_BUTTON_MIDDLE_RIGHT); }

int Neighbour(std::span<const Rectangle> targets, int from, FocusMove move) {
  const int count = static_cast<int>(targets.size());
  if (count == 0) return 0;
  if (from < 0 || from >= count) from = 0;
  if (move == FocusMove::Next) return (from + 1) % count;
  if (move == FocusMove::Previous) return (from + count - 1) % count;
  if (move == FocusMove::None) return from;

  const Rectangle here = targets[static_cast<std::size_t>(from)];
  const Vector2 centre = Centre(here);
  const bool across = move == FocusMove::Left || move == FocusMove::Right;
  const float sign = move == FocusMove::Right || move == FocusMove::Down ? 1.0f : -1.0f;
  int best = from;
  float bestScore = std::numeric_limits<float>::infinity();
  for (int i = 0; i < count; ++i) {
    if (i == from) continue;
    const Rectangle there = targets[static_cast<std::size_t>(i)];
    const Vector2 other = Centre(there);
    const float ahead = sign * (across ? other.x - centre.x : other.y - centre.y);
    if (ahead <= 0.5f) continue;
    // A target in the same row (or column) as the ring wins over any in
    // another, as a player reads the screen; among those in another, off to
    // the side counts three times. A target in another row more aside than
    // ahead lies in another direction and is taken only when nothing else is there.
    const float aside =
        across ? Gap(here.y, here.height, there.y, there.height) : Gap(here.x, here.width, there.x, there.width);
    const float offCentre = std::fabs(across ? other.y - centre.y : other.x - centre.x);
    const float score = ahead + 3 * aside + 0.01f * offCentre + (aside > 0 ? InAnotherRow : 0) +
                        (aside > 0 && offCentre > ahead ? OutOfLine : 0);
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

}  // namespace Focus
