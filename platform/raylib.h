// The graphics and input layer: the subset of raylib 5.5's API that Hollowmere
// uses, with raylib's names, types, constants and behaviour. Two back ends sit
// behind these functions: a GLFW + OpenGL 3.3 window, and a headless one for
// tests and benchmarks (see Headless.h).
#pragma once

#include <cstdint>

// ---- Plain value types ------------------------------------------------------

struct Vector2 {
  float x = 0, y = 0;
};

struct Rectangle {
  float x = 0, y = 0, width = 0, height = 0;
};

struct Color {
  unsigned char r = 0, g = 0, b = 0, a = 0;
};

// Pixel data in CPU memory; `data` is RGBA8 (format PIXELFORMAT_UNCOMPRESSED_R8G8B8A8).
struct Image {
  void *data = nullptr;
  int width = 0, height = 0, mipmaps = 0, format = 0;
};

// A texture in GPU memory (or a headless stand-in); id 0 is no texture.
struct Texture {
  unsigned int id = 0;
  int width = 0, height = 0, mipmaps = 0, format = 0;
};
using Texture2D = Texture;

struct GlyphInfo {
  int value = 0;     // code point
  int offsetX = 0;   // bearing from the pen position, at the base size
  int offsetY = 0;   // from the top of the line, at the base size
  int advanceX = 0;  // advance at the base size
  Image image{};
};

struct Font {
  int baseSize = 0;
  int glyphCount = 0;
  int glyphPadding = 0;
  Texture2D texture{};
  Rectangle *recs = nullptr;   // glyph rectangles in the atlas
  GlyphInfo *glyphs = nullptr;
};

struct Camera2D {
  Vector2 offset{};
  Vector2 target{};
  float rotation = 0;
  float zoom = 1;
};

// ---- Constants ----------------------------------------------------------------

enum ConfigFlags : unsigned int {
  FLAG_WINDOW_RESIZABLE = 0x00000004,
  FLAG_WINDOW_UNDECORATED = 0x00000008,
  FLAG_WINDOW_MAXIMIZED = 0x00000200,
  FLAG_BORDERLESS_WINDOWED_MODE = 0x00008000,
  FLAG_MSAA_4X_HINT = 0x00000020,
  FLAG_VSYNC_HINT = 0x00000040,
};

enum TraceLogLevel { LOG_ALL = 0, LOG_TRACE, LOG_DEBUG, LOG_INFO, LOG_WARNING, LOG_ERROR, LOG_FATAL, LOG_NONE };

enum KeyboardKey {
  KEY_NULL = 0,
  KEY_SPACE = 32,
  KEY_ZERO = 48, KEY_ONE, KEY_TWO, KEY_THREE, KEY_FOUR, KEY_FIVE, KEY_SIX, KEY_SEVEN, KEY_EIGHT, KEY_NINE,
  KEY_A = 65, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
  KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
  KEY_ESCAPE = 256, KEY_ENTER = 257, KEY_TAB = 258, KEY_BACKSPACE = 259,
  KEY_RIGHT = 262, KEY_LEFT = 263, KEY_DOWN = 264, KEY_UP = 265,
  KEY_F11 = 300,
  KEY_LEFT_SHIFT = 340, KEY_RIGHT_SHIFT = 344,
  KEY_KP_0 = 320, KEY_KP_1, KEY_KP_2, KEY_KP_3, KEY_KP_4, KEY_KP_5, KEY_KP_6, KEY_KP_7, KEY_KP_8, KEY_KP_9,
  KEY_KP_ENTER = 335,
};

enum GamepadButton {
  GAMEPAD_BUTTON_UNKNOWN = 0,
  GAMEPAD_BUTTON_LEFT_FACE_UP, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_DOWN, GAMEPAD_BUTTON_LEFT_FACE_LEFT,
  GAMEPAD_BUTTON_RIGHT_FACE_UP, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, GAMEPAD_BUTTON_RIGHT_FACE_DOWN,
  GAMEPAD_BUTTON_RIGHT_FACE_LEFT,
  GAMEPAD_BUTTON_LEFT_TRIGGER_1, GAMEPAD_BUTTON_LEFT_TRIGGER_2, GAMEPAD_BUTTON_RIGHT_TRIGGER_1,
  GAMEPAD_BUTTON_RIGHT_TRIGGER_2,
  GAMEPAD_BUTTON_MIDDLE_LEFT, GAMEPAD_BUTTON_MIDDLE, GAMEPAD_BUTTON_MIDDLE_RIGHT,
  GAMEPAD_BUTTON_LEFT_THUMB, GAMEPAD_BUTTON_RIGHT_THUMB,
};

enum GamepadAxis {
  GAMEPAD_AXIS_LEFT_X = 0, GAMEPAD_AXIS_LEFT_Y = 1, GAMEPAD_AXIS_RIGHT_X = 2, GAMEPAD_AXIS_RIGHT_Y = 3,
  GAMEPAD_AXIS_LEFT_TRIGGER = 4, GAMEPAD_AXIS_RIGHT_TRIGGER = 5,
};

enum MouseButton { MOUSE_BUTTON_LEFT = 0, MOUSE_BUTTON_RIGHT = 1, MOUSE_BUTTON_MIDDLE = 2 };

enum MouseCursor { MOUSE_CURSOR_DEFAULT = 0, MOUSE_CURSOR_POINTING_HAND = 4 };

enum TextureFilter { TEXTURE_FILTER_POINT = 0, TEXTURE_FILTER_BILINEAR = 1, TEXTURE_FILTER_TRILINEAR = 2 };

enum PixelFormat { PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 = 7 };

// ---- Window -------------------------------------------------------------------

void InitWindow(int width, int height, const char *title);
void CloseWindow();
bool IsWindowReady();
bool WindowShouldClose();
void SetConfigFlags(unsigned int flags);
void SetTraceLogLevel(int logLevel);
void SetWindowMinSize(int width, int height);
void SetExitKey(int key);
void SetTargetFPS(int fps);
void SetWindowIcon(Image image);
int GetCurrentMonitor();
int GetMonitorWidth(int monitor);
int GetMonitorHeight(int monitor);
Vector2 GetMonitorPosition(int monitor);
void SetWindowSize(int width, int height);
void SetWindowPosition(int x, int y);
Vector2 GetWindowPosition();
void ToggleBorderlessWindowed();
bool IsWindowState(unsigned int flag);
void MaximizeWindow();
bool IsWindowMaximized();
int GetScreenWidth();
int GetScreenHeight();

// ---- Timing -------------------------------------------------------------------

double GetTime();
float GetFrameTime();

// ---- Input --------------------------------------------------------------------

bool IsKeyPressed(int key);
bool IsKeyPressedRepeat(int key);
bool IsKeyDown(int key);
int GetCharPressed();
// Gamepads 0 to 3, through the window system's gamepad mappings: only devices
// with a mapping are available; a number outside 0..3 is never available.
bool IsGamepadAvailable(int gamepad);
bool IsGamepadButtonPressed(int gamepad, int button);
bool IsGamepadButtonDown(int gamepad, int button);
float GetGamepadAxisMovement(int gamepad, int axis);
Vector2 GetMousePosition();
bool IsMouseButtonPressed(int button);
void SetMouseCursor(int cursor);

// ---- Drawing ------------------------------------------------------------------

void BeginDrawing();
void EndDrawing();
void ClearBackground(Color color);
void BeginMode2D(Camera2D camera);
void EndMode2D();
Vector2 GetScreenToWorld2D(Vector2 position, Camera2D camera);
Vector2 GetWorldToScreen2D(Vector2 position, Camera2D camera);

void DrawRectangleRec(Rectangle rec, Color color);
void DrawRectangleRounded(Rectangle rec, float roundness, int segments, Color color);
void DrawRectangleRoundedLines(Rectangle rec, float roundness, int segments, float lineThick, Color color);
void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color);
void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color);
void DrawCircleV(Vector2 center, float radius, Color color);
void DrawEllipse(int centerX, int centerY, float radiusH, float radiusV, Color color);
void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color);
void DrawPoly(Vector2 center, int sides, float radius, float rotation, Color color);
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint);

Color ColorAlpha(Color color, float alpha);
Color ColorBrightness(Color color, float factor);
bool CheckCollisionPointRec(Vector2 point, Rectangle rec);

// ---- Images and textures ------------------------------------------------------

Image LoadImageFromMemory(const char *fileType, const unsigned char *fileData, int dataSize);
bool IsImageValid(Image image);
void UnloadImage(Image image);
Texture2D LoadTextureFromImage(Image image);
void UnloadTexture(Texture2D texture);
void GenTextureMipmaps(Texture2D *texture);
void SetTextureFilter(Texture2D texture, int filter);

// ---- Fonts and text -----------------------------------------------------------

Font LoadFontFromMemory(const char *fileType, const unsigned char *fileData, int dataSize, int fontSize,
                        const int *codepoints, int codepointCount);
void UnloadFont(Font font);
Vector2 MeasureTextEx(Font font, const char *text, float fontSize, float spacing);
void DrawTextEx(Font font, const char *text, Vector2 position, float fontSize, float spacing, Color tint);
int GetGlyphIndex(Font font, int codepoint);

// ---- Audio --------------------------------------------------------------------
// Sounds play on a mixer of their own (OpenAL Soft in a window, a recorder in
// the headless back end); see Audio.h for how it differs from raylib's.

// Sampled sound in CPU memory; `data` holds frameCount × channels 16-bit samples.
struct Wave {
  unsigned int frameCount = 0;
  unsigned int sampleRate = 0;
  unsigned int sampleSize = 0;  // bits per sample: 16
  unsigned int channels = 0;    // 1 or 2
  void *data = nullptr;
};

// A sound ready to play; id 0 is no sound (playing it does nothing).
struct Sound {
  unsigned int id = 0;
  unsigned int frameCount = 0;
};

void InitAudioDevice();
void CloseAudioDevice();
bool IsAudioDeviceReady();
void SetMasterVolume(float volume);
float GetMasterVolume();

Wave LoadWaveFromMemory(const char *fileType, const unsigned char *fileData, int dataSize);
bool IsWaveValid(Wave wave);
void UnloadWave(Wave wave);
Sound LoadSoundFromWave(Wave wave);
bool IsSoundValid(Sound sound);
void UnloadSound(Sound sound);
void PlaySound(Sound sound);
void SetSoundVolume(Sound sound, float volume);
