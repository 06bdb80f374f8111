/*
 * Draws the buttons, text boxes, cards and pictures that screens are made of. An enabled Button
 * and a TextBox draw themselves first and then ask Clickable whether they were chosen in this
 * frame, so a screen draws a control and learns of its choice in one call. Rounded shapes go
 * through RoundedRect and RoundedOutline, which turn a radius into raylib's roundness.
 */
#include <cmath>

#include "platform/rlgl.h"
#include "ui/Gui.h"
#include "ui/Theme.h"

namespace {
constexpr int CornerSegments = 12;  // segments of a rounded corner: smooth at every radius the screens use
}  // namespace

bool Gui::Button(Rectangle area, std::string_view label, bool primary, bool enabled) {
  bool hover = enabled && Hovers(area);
  float alpha = enabled ? 1.0f : 0.45f;
  Color face = primary ? Theme::Accent : Theme::Paper;
  Color shadow = primary ? Theme::AccentDark : Theme::Edge;
  Color ink = primary ? Theme::White : Theme::Ink;

  RoundedRect({area.x, area.y + 5, area.width, area.height}, 16, ColorAlpha(shadow, alpha));
  // Only the drawn face lifts by 2 on hover; the area tested stays put, so a pointer at the lower
  // edge does not lose the button it raised.
  Rectangle top{area.x, area.y - (hover ? 2.0f : 0.0f), area.width, area.height};
  RoundedRect(top, 16, ColorAlpha(hover ? ColorBrightness(face, 0.08f) : face, alpha));
  if (!primary) RoundedOutline(top, 16, 2, ColorAlpha(Theme::Edge, alpha));

  float size = FitSize(AssetCache.Bold, label, 26, area.width - 24);
  Vector2 measured = Measure(AssetCache.Bold, label, size);
  // A disabled label stays readable: what is unavailable is still worth reading.
  Text(AssetCache.Bold, label, {top.x + (top.width - measured.x) * 0.5f, top.y + (top.height - measured.y) * 0.5f},
       size, enabled ? ink : Theme::DisabledLabel);

  if (VoiceOut && NextName.empty()) NextName = label;
  // A disabled button never reaches Clickable, and a name left here would keep the next button
  // from taking its own label.
  if (!enabled) NextName.clear();
  if (!enabled || !Clickable(area, true, true)) return false;
  Play(Cue::ButtonChosen);
  return true;
}

bool Gui::TextBox(Rectangle area, std::string_view text, bool active) {
  RoundedRect(area, 14, Theme::White);
  bool focused = active || Hovers(area);
  RoundedOutline(area, 14, active ? 4.0f : 2.0f, focused ? Theme::Focus : Theme::Edge);

  // The caret shows for 0.6 s of every second.
  Shown.assign(text);
  if (active) {
    // At Now 12.25 the phase is 0.25: the caret shows and the next wake is at 12.6. At 12.7 it is
    // hidden until 13.
    const float phase = std::fmod(Now, 1.0f);
    if (phase < 0.6f) Shown += '|';
    WakeAt(Now - phase + (phase < 0.6f ? 0.6f : 1.0f));  // the caret's next blink
  }
  float size = FitSize(AssetCache.Bold, Shown, 26, area.width - 36);
  Text(AssetCache.Bold, Shown, {area.x + 18, area.y + (area.height - LineHeight(26)) * 0.5f + 4}, size, Theme::Ink);

  return Clickable(area, true, true);
}

void Gui::Card(Rectangle area, float radius) { Card(area, radius, Theme::Paper); }

void Gui::Card(Rectangle area, float radius, Color face) {
  RoundedRect({area.x, area.y + 4, area.width, area.height}, radius, Theme::Shadow);
  RoundedRect(area, radius, face);
}

void Gui::RoundedRect(Rectangle area, float radius, Color colour) {
  DrawRectangleRounded(area, Roundness(area, radius), CornerSegments, colour);
}

void Gui::RoundedOutline(Rectangle area, float radius, float thickness, Color colour) {
  DrawRectangleRoundedLinesEx(area, Roundness(area, radius), CornerSegments, thickness, colour);
}

void Gui::Image(Texture2D texture, Rectangle area, Color tint) {
  Rectangle source{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
  DrawTexturePro(texture, source, area, {0, 0}, 0, tint);
}

void Gui::Backdrop(Texture2D texture, Rectangle source) {
  constexpr Color Neighbour{0x82, 0x82, 0x82, 0xFF};
  // The centre copy fills the canvas and eight dimmed, mirrored ones surround it: i = -1, j = 0
  // lies one canvas width to the left, flipped left to right.
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      // Negative source sizes mirror the picture, so the copies meet it edge to edge.
      Rectangle mirrored{source.x, source.y, i != 0 ? -source.width : source.width,
                         j != 0 ? -source.height : source.height};
      Rectangle destination{static_cast<float>(i) * CanvasWidth, static_cast<float>(j) * CanvasHeight, CanvasWidth,
                            CanvasHeight};
      DrawTexturePro(texture, mirrored, destination, {0, 0}, 0, i == 0 && j == 0 ? Theme::White : Neighbour);
    }
  }
}

// Moves the origin to the area's centre and does not move it back, so what follows is drawn around
// (0, 0): a 100 by 60 area starts at (-50, -30). Each call needs its EndTilt, or the tilt stays on
// for later drawing.
void Gui::BeginTilt(Rectangle area, float degrees) {
  rlPushMatrix();
  rlTranslatef(area.x + area.width * 0.5f, area.y + area.height * 0.5f, 0);
  rlRotatef(degrees, 0, 0, 1);
}

void Gui::EndTilt() { rlPopMatrix(); }
