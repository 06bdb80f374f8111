// The headless back end: the whole raylib API of this layer without a window
// or a GPU, for tests and benchmarks.
//
// Usage
//   headless::Use(1600, 1000);          // before InitWindow: the next windows are headless
//   InitWindow(1600, 1000, "test");     // IsWindowReady() is now true
//   Font f = LoadFontFromMemory(".ttf", bytes, size, 96, cps, n);  // decodes for real
//   headless::SetMousePosition({100, 200});
//   headless::PressMouseButton(MOUSE_BUTTON_LEFT);
//   BeginDrawing(); ... draw ...; EndDrawing();
//   const headless::Frame &f = headless::LastFrame();  // what that frame drew
//   CloseWindow();
//
// Frames and input. Input scripted before a frame is what that frame sees:
// IsKeyPressed, IsKeyPressedRepeat, IsMouseButtonPressed and GetCharPressed
// report it until EndDrawing, which clears these one-frame events as a real
// poll would. The mouse position persists until set again. Scripted events
// may also be added in the middle of a frame; they are seen at once.
//
// Clock. GetTime() starts at 0 when the window opens. EndDrawing advances the
// clock by the frame step (1/60 s unless SetFrameStep says otherwise);
// AdvanceClock adds time whenever called. GetFrameTime() is the clock's
// advance from the previous EndDrawing (or the opening) to the last one,
// without the time spent in WaitEventsTimeout.
//
// Waiting. Every scripted input and window event wakes a loop that waits
// (WaitEventsTimeout returns at once). Events may also be scripted for a clock
// time with At: they arrive in the first poll (EndDrawing) after the clock
// passed the time, or end a wait by moving the clock to their time. A wait
// with nothing scripted before its end moves the clock to its end; a wait with
// nothing scripted at all asks the window to close, so that a loop driven by a
// script returns when the script is over. PresentTimes tells when each frame
// was presented.
//
// Window. The window is simulated: it starts at the requested size, centred
// on the monitor (1920 x 1080 at 0, 0 unless SetMonitor says otherwise).
// SetWindowSize respects SetWindowMinSize, MaximizeWindow covers the monitor,
// ToggleBorderlessWindowed covers the monitor without decorations and, called
// again, restores the earlier position, size and maximized state.
// SetScreenSize plays the user resizing the window.
//
// Drawing log. Every draw call of the raylib API appends a DrawCall to the
// current frame; EndDrawing moves it to LastFrame(). Coordinates are kept
// twice: as passed (design space) and after the camera and the matrix stack
// (screen pixels). The vertices handed to the batch are kept too, so
// geometry can be checked exactly as the real back end would draw it.
// Batching runs for real (texture ids are handed out; there is no GPU), so
// Frame::DrawCalls equals what the window back end would issue. A texture
// with id 0 draws nothing and leaves no entry; a shape or text drawn with
// alpha 0 leaves an entry without triangles. ClearBackground is logged too.
//
// The log costs time and memory in every call. SetLogging(false) keeps drawing,
// batching and Frame::DrawCalls (GetDrawCallCount) as they are but records no
// entries, so that benchmarks time what the window back end does.
//
// Resources. Load fonts and textures after InitWindow: they belong to that
// window, and CloseWindow ends them (text still measures, as the font's
// tables stay until UnloadFont). All fonts share one atlas texture, so
// font.texture.id is the same for every font; GetLiveTextureCount() (in
// Desktop.h) counts only LoadTextureFromImage textures.
//
// The state lives for the whole process: call Use in each test's set-up
// (it resets the clock, input and monitor) and CloseWindow in its tear-down.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/raylib.h"

namespace headless {

// What kind of raylib call produced a log entry.
enum class DrawKind {
  Rectangle,         // DrawRectangleRec
  RoundedRectangle,  // DrawRectangleRounded
  RoundedOutline,    // DrawRectangleRoundedLines, DrawRectangleRoundedLinesEx
  Outline,           // DrawRectangleLinesEx
  Line,              // DrawLineEx
  Circle,            // DrawCircleV
  Ellipse,           // DrawEllipse
  Triangle,          // DrawTriangle
  Polygon,           // DrawPoly
  Texture,           // DrawTexturePro
  Text,              // DrawTextEx
  Clear,             // ClearBackground
};

// The name of a kind ("RoundedOutline", ...).
const char* DrawKindName(DrawKind kind);

// One drawing call of the frame.
struct DrawCall {
  DrawKind Kind = DrawKind::Rectangle;
  // The rectangle as passed (design space). Lines, circles, ellipses,
  // triangles and polygons: the bounding box of their points or extent.
  // Text: position, measured width and the font size. Texture: the destination.
  Rectangle Design{};
  // Design mapped through the camera and the matrix stack, in screen pixels
  // (its bounding box when rotated; for a texture, the box of the drawn quad,
  // which origin and rotation may move). The exact drawn shape is in Triangles.
  Rectangle Screen{};
  // Points as passed: line ends, triangle corners, polygon corners, or the centre
  // of a circle or an ellipse.
  std::vector<Vector2> Points;
  // The same points in screen pixels.
  std::vector<Vector2> ScreenPoints;
  // The triangles handed to the batch, three screen-pixel vertices each.
  std::vector<Vector2> Triangles;
  Color Tint{};
  std::string Text;        // Text: the UTF-8 string
  float Size = 0;          // Text: font size; Circle: radius
  float Spacing = 0;       // Text: letter spacing
  float Roundness = 0;     // rounded kinds
  int Segments = 0;        // rounded kinds: segments per corner as passed; Polygon: sides
  float Thickness = 0;     // outlines and lines
  float Rotation = 0;      // Texture, Polygon: degrees as passed
  unsigned TextureId = 0;  // the texture sampled (shapes and text: the shared atlas)
  Rectangle Source{};      // Texture: the source rectangle
  bool operator==(const DrawCall&) const = default;
};

// What one frame drew.
struct Frame {
  std::vector<DrawCall> Calls;
  int DrawCalls = 0;  // GPU draw calls (batch flushes) of the frame
  int Cursor = 0;     // the mouse cursor set when the frame ended
  // The calls of one kind, in drawing order.
  std::vector<DrawCall> OfKind(DrawKind kind) const;
  // The text calls' strings joined by "\n", in drawing order.
  std::string AllText() const;
};

// The simulated window's state.
struct WindowInfo {
  std::string Title;
  int X = 0, Y = 0, Width = 0, Height = 0;
  int MinWidth = 0, MinHeight = 0;
  bool Maximized = false;
  bool Decorated = true;
  int IconWidth = 0, IconHeight = 0;            // 0 until SetWindowIcon got a valid image
  bool Visible = false;                         // shown with the first presented frame
  int RequestedWidth = 0, RequestedHeight = 0;  // the size InitWindow asked for
};

// Selects the headless back end for every later InitWindow, with the screen
// (window) size it opens at whatever InitWindow asks; resets the clock, the
// scripted input and events, the monitor and any failure set with FailNextInit or LoseDisplay.
void Use(int width, int height);
// True when the headless back end is selected.
bool Active();
// Makes the next InitWindow fail with this reason (for start-up error paths).
void FailNextInit(const char* reason);
// Makes the next attempts at opening a window find no display, as a display
// server that is busy for a moment does (InitWindow tries twice).
void LoseDisplay(int attempts);

// Whether draw calls are logged (default on; Use turns it back on). Takes
// effect at once, also in an open window; off, LastFrame stays empty.
void SetLogging(bool on);

// Plays the user resizing the window to width x height.
void SetScreenSize(int width, int height);
// The one monitor's size and position.
void SetMonitor(int width, int height, int x = 0, int y = 0);

// Adds seconds to the clock.
void AdvanceClock(double seconds);
// Sets how far each EndDrawing advances the clock (default 1/60 s).
void SetFrameStep(double seconds);

// Moves the mouse (screen pixels); persists across frames.
void SetMousePosition(Vector2 position);
// The button went down in this frame.
void PressMouseButton(int button = MOUSE_BUTTON_LEFT);
// The key went down in this frame.
void PressKey(int key);
// The system repeated the held key in this frame.
void RepeatKey(int key);
// The key goes down in this frame and stays down (IsKeyDown) until ReleaseKey.
// PressKey alone is a tap: pressed in its frame, never down.
void HoldKey(int key);
void ReleaseKey(int key);
// Plugs a mapped gamepad in or out; out lets go of its buttons and axes.
void ConnectGamepad(int gamepad, bool connected);
// Holds or lets go of a gamepad button (raylib numbers); going down is a press
// seen in that frame, as a poll would report it.
void SetGamepadButton(int gamepad, int button, bool down);
// Sets a gamepad axis, -1 to 1; it stays until set again.
void SetGamepadAxis(int gamepad, int axis, float value);
// Types one Unicode code point.
void TypeCodepoint(int codepoint);
// Types every code point of a UTF-8 string, in order.
void TypeText(const char* utf8);
// The window manager asks the window to close (WindowShouldClose turns true).
void RequestClose();
// The window system reports a window event that changes no state of its own
// here (exposed, focused, moved to another monitor); it wakes a waiting loop.
void PostWindowEvent();
// Scripts an event for the clock time: `event` runs (pressing a key, resizing
// the window, ...) as the window system would deliver it (see Waiting above).
void At(double time, std::function<void()> event);
// The clock at each frame presented since the window opened, in order.
const std::vector<double>& PresentTimes();

// The log of the frame finished by the last EndDrawing.
const Frame& LastFrame();
// The log of the frame being drawn.
const Frame& CurrentFrame();
// The simulated window.
WindowInfo Window();

}  // namespace headless
