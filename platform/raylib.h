// The graphics and input layer: the subset of raylib 5.5's API that Hollowmere
// uses, with raylib's names, signatures, types, constants and behaviour. Two back
// ends sit behind these functions: a GLFW + OpenGL 3.3 window, and a headless one
// for tests and benchmarks (see Headless.h); extras raylib lacks are in Desktop.h.
//
// Where the layer differs from raylib, the line of the call says so. Across the
// board: every shape, glyph and picture of a frame goes into one vertex stream,
// flushed only when the texture changes; shapes and text share one atlas (all
// fonts' glyphs and a white texel), so shapes never switch textures; and textures
// are premultiplied on upload and blended premultiplied.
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
  void* data = nullptr;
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
  Rectangle* recs = nullptr;  // glyph rectangles in the atlas
  GlyphInfo* glyphs = nullptr;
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
  KEY_ZERO = 48,
  KEY_ONE,
  KEY_TWO,
  KEY_THREE,
  KEY_FOUR,
  KEY_FIVE,
  KEY_SIX,
  KEY_SEVEN,
  KEY_EIGHT,
  KEY_NINE,
  KEY_A = 65,
  KEY_B,
  KEY_C,
  KEY_D,
  KEY_E,
  KEY_F,
  KEY_G,
  KEY_H,
  KEY_I,
  KEY_J,
  KEY_K,
  KEY_L,
  KEY_M,
  KEY_N,
  KEY_O,
  KEY_P,
  KEY_Q,
  KEY_R,
  KEY_S,
  KEY_T,
  KEY_U,
  KEY_V,
  KEY_W,
  KEY_X,
  KEY_Y,
  KEY_Z,
  KEY_ESCAPE = 256,
  KEY_ENTER = 257,
  KEY_TAB = 258,
  KEY_BACKSPACE = 259,
  KEY_RIGHT = 262,
  KEY_LEFT = 263,
  KEY_DOWN = 264,
  KEY_UP = 265,
  KEY_F8 = 297,
  KEY_F9 = 298,
  KEY_F11 = 300,
  KEY_LEFT_SHIFT = 340,
  KEY_LEFT_CONTROL = 341,
  KEY_RIGHT_SHIFT = 344,
  KEY_RIGHT_CONTROL = 345,
  KEY_KP_0 = 320,
  KEY_KP_1,
  KEY_KP_2,
  KEY_KP_3,
  KEY_KP_4,
  KEY_KP_5,
  KEY_KP_6,
  KEY_KP_7,
  KEY_KP_8,
  KEY_KP_9,
  KEY_KP_ENTER = 335,
};

enum GamepadButton {
  GAMEPAD_BUTTON_UNKNOWN = 0,
  GAMEPAD_BUTTON_LEFT_FACE_UP,
  GAMEPAD_BUTTON_LEFT_FACE_RIGHT,
  GAMEPAD_BUTTON_LEFT_FACE_DOWN,
  GAMEPAD_BUTTON_LEFT_FACE_LEFT,
  GAMEPAD_BUTTON_RIGHT_FACE_UP,
  GAMEPAD_BUTTON_RIGHT_FACE_RIGHT,
  GAMEPAD_BUTTON_RIGHT_FACE_DOWN,
  GAMEPAD_BUTTON_RIGHT_FACE_LEFT,
  GAMEPAD_BUTTON_LEFT_TRIGGER_1,
  GAMEPAD_BUTTON_LEFT_TRIGGER_2,
  GAMEPAD_BUTTON_RIGHT_TRIGGER_1,
  GAMEPAD_BUTTON_RIGHT_TRIGGER_2,
  GAMEPAD_BUTTON_MIDDLE_LEFT,
  GAMEPAD_BUTTON_MIDDLE,
  GAMEPAD_BUTTON_MIDDLE_RIGHT,
  GAMEPAD_BUTTON_LEFT_THUMB,
  GAMEPAD_BUTTON_RIGHT_THUMB,
};

enum GamepadAxis {
  GAMEPAD_AXIS_LEFT_X = 0,
  GAMEPAD_AXIS_LEFT_Y = 1,
  GAMEPAD_AXIS_RIGHT_X = 2,
  GAMEPAD_AXIS_RIGHT_Y = 3,
  GAMEPAD_AXIS_LEFT_TRIGGER = 4,
  GAMEPAD_AXIS_RIGHT_TRIGGER = 5,
};

enum MouseButton { MOUSE_BUTTON_LEFT = 0, MOUSE_BUTTON_RIGHT = 1, MOUSE_BUTTON_MIDDLE = 2 };

enum MouseCursor { MOUSE_CURSOR_DEFAULT = 0, MOUSE_CURSOR_POINTING_HAND = 4 };

enum TextureFilter { TEXTURE_FILTER_POINT = 0, TEXTURE_FILTER_BILINEAR = 1, TEXTURE_FILTER_TRILINEAR = 2 };

enum PixelFormat { PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 = 7 };

// clang-format off
// One declaration a line, its comment beside it, as raylib's own header reads:
// the formatter would wrap the long ones over two or three lines.
// ---- Window -------------------------------------------------------------------

void InitWindow(int width, int height, const char* title);  // Initialize window and OpenGL context; on failure no window opens and GetWindowInitError() (Desktop.h) says why
void CloseWindow();                                         // Close window and unload the shared atlas; textures still loaded are forgotten with it
bool IsWindowReady();                                       // Check if window has been initialized successfully
bool WindowShouldClose();                                   // Check if application should close (close request, or the exit key pressed this frame); true without a window
void SetConfigFlags(unsigned int flags);                    // Setup init configuration flags (call before InitWindow)
void SetTraceLogLevel(int logLevel);                        // Set the current threshold (minimum) log level; the layer logs nothing, the level is only kept
void SetWindowMinSize(int width, int height);               // Set window minimum dimensions; SetWindowSize also applies them, for sessions without a window manager
void SetExitKey(int key);                                   // Set a custom key to exit program (KEY_NULL for none)
void SetTargetFPS(int fps);                                 // Set target FPS (maximum); EndDrawing waits out the rest of the frame, 0 waits for nothing
void SetWindowIcon(Image image);                            // Set icon for window (single image, RGBA 32bit); an invalid image is ignored
int GetCurrentMonitor();                                    // Get current monitor where window is placed (the one holding the window's centre; 0 when none does)
int GetMonitorWidth(int monitor);                           // Get specified monitor width (current video mode used by monitor); 0 for no such monitor
int GetMonitorHeight(int monitor);                          // Get specified monitor height (current video mode used by monitor); 0 for no such monitor
Vector2 GetMonitorPosition(int monitor);                    // Get specified monitor position; {0, 0} for no such monitor
void SetWindowSize(int width, int height);                  // Set window dimensions, never below the minimum size
void SetWindowPosition(int x, int y);                       // Set window position on screen
Vector2 GetWindowPosition();                                // Get window position XY on monitor
void ToggleBorderlessWindowed();                            // Toggle window state: borderless windowed over the current monitor, and back to the size, place and maximized state it had
bool IsWindowState(unsigned int flag);                      // Check if one specific window flag is enabled (maximized as the window is now; borderless sets FLAG_WINDOW_UNDECORATED too)
void MaximizeWindow();                                      // Set window state: maximized
bool IsWindowMaximized();                                   // Check if window is currently maximized
int GetScreenWidth();                                       // Get current screen width (the window's size, in screen pixels)
int GetScreenHeight();                                      // Get current screen height (the window's size, in screen pixels)

// ---- Timing -------------------------------------------------------------------

double GetTime();      // Get elapsed time in seconds since InitWindow; 0 without a window
float GetFrameTime();  // Get time in seconds between the last two EndDrawing calls (delta time)

// ---- Input --------------------------------------------------------------------

bool IsKeyPressed(int key);                            // Check if a key has been pressed once (input is polled once a frame, at the end of EndDrawing)
bool IsKeyPressedRepeat(int key);                      // Check if a key has been pressed again (the system's key repeat)
bool IsKeyDown(int key);                               // Check if a key is being pressed
int GetCharPressed();                                  // Get char pressed (unicode), call it multiple times for chars queued; 0 when the queue is empty
bool IsGamepadAvailable(int gamepad);                  // Check if a gamepad is available: gamepads 0 to 3 with a mapping in the window system's gamepad database; any other number never is
bool IsGamepadButtonPressed(int gamepad, int button);  // Check if a gamepad button has been pressed once
bool IsGamepadButtonDown(int gamepad, int button);     // Check if a gamepad button is being pressed
float GetGamepadAxisMovement(int gamepad, int axis);   // Get axis movement value for a gamepad axis, from -1.0f to 1.0f; 0 for a gamepad that is not available
Vector2 GetMousePosition();                            // Get mouse position XY, in window pixels
bool IsMouseButtonPressed(int button);                 // Check if a mouse button has been pressed once
void SetMouseCursor(int cursor);                       // Set mouse cursor (MOUSE_CURSOR_DEFAULT or MOUSE_CURSOR_POINTING_HAND)

// ---- Drawing ------------------------------------------------------------------

void BeginDrawing();                                                                                                   // Setup canvas (framebuffer) to start drawing; resets the transform stack
void EndDrawing();                                                                                                     // End canvas drawing and swap buffers: flushes the stream, presents, waits for the target FPS, polls input
void ClearBackground(Color color);                                                                                     // Set background color (framebuffer clear color); what was queued before is drawn first
void BeginMode2D(Camera2D camera);                                                                                     // Begin 2D mode with custom camera (2D)
void EndMode2D();                                                                                                      // Ends 2D mode with custom camera
Vector2 GetScreenToWorld2D(Vector2 position, Camera2D camera);                                                         // Get the world space position for a 2d camera screen space position
Vector2 GetWorldToScreen2D(Vector2 position, Camera2D camera);                                                         // Get the screen space position for a 2d camera world space position

void DrawRectangleRec(Rectangle rec, Color color);                                                                     // Draw a color-filled rectangle
void DrawRectangleRounded(Rectangle rec, float roundness, int segments, Color color);                                  // Draw rectangle with rounded edges (corner radius roundness x half the shorter side; segments < 4 picks enough for the radius)
void DrawRectangleRoundedLines(Rectangle rec, float roundness, int segments, Color color);                             // Draw rectangle lines with rounded edges, 1 unit thick, just outside rec
void DrawRectangleRoundedLinesEx(Rectangle rec, float roundness, int segments, float lineThick, Color color);          // Draw rectangle with rounded edges outline, lineThick wide just outside rec
void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color);                                                // Draw rectangle outline with extended parameters, lineThick wide just inside rec
void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color);                                           // Draw a line (using triangles/quads), flat-ended
void DrawCircleV(Vector2 center, float radius, Color color);                                                           // Draw a color-filled circle (Vector version), with as many segments as its size on screen needs
void DrawEllipse(int centerX, int centerY, float radiusH, float radiusV, Color color);                                 // Draw ellipse, with as many segments as its size on screen needs
void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color);                                                    // Draw a color-filled triangle (vertex in either winding order, where raylib wants counter-clockwise)
void DrawPoly(Vector2 center, int sides, float radius, float rotation, Color color);                                   // Draw a regular polygon (Vector version); fewer than 3 sides draws 3
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint);  // Draw a part of a texture defined by a rectangle with 'pro' parameters; a negative source size mirrors

Color ColorAlpha(Color color, float alpha);                                                                            // Get color with alpha applied, alpha goes from 0.0f to 1.0f (NaN gives 0)
Color ColorBrightness(Color color, float factor);                                                                      // Get color with brightness correction, brightness factor goes from -1.0f to 1.0f
bool CheckCollisionPointRec(Vector2 point, Rectangle rec);                                                             // Check if point is inside rectangle (left and top edges in, right and bottom out)

// ---- Images and textures ------------------------------------------------------

Image LoadImageFromMemory(const char* fileType, const unsigned char* fileData, int dataSize);  // Load image from memory buffer, fileType refers to extension: i.e. '.png'; PNG only, always RGBA8, the baked kind through libdeflate
bool IsImageValid(Image image);                                                                // Check if an image is valid (data and size, at least one level, and RGBA8, the only format here)
Image GenImageColor(int width, int height, Color color);                                       // Generate image: plain color
void ImageDrawRectangleRec(Image* dst, Rectangle rec, Color color);                            // Draw rectangle within an image, blended over it as DrawRectangleRec draws; a pixel an edge crosses is covered in part (raylib truncates to whole pixels and overwrites them)
void UnloadImage(Image image);                                                                 // Unload image from CPU memory (RAM)
Texture2D LoadTextureFromImage(Image image);                                                   // Load texture from image data (premultiplied on upload); an invalid image gives texture id 0
void UnloadTexture(Texture2D texture);                                                         // Unload texture from GPU memory (VRAM); ids unknown to the layer (0, the atlas, unloaded) are ignored
void GenTextureMipmaps(Texture2D* texture);                                                    // Generate GPU mipmaps for a texture; for a font's texture (the shared atlas) it mipmaps the atlas and sets texture.mipmaps to 2 as a marker, as the atlas grows
void SetTextureFilter(Texture2D texture, int filter);                                          // Set texture scaling filter mode; on a font's texture it sets the filter of the shared atlas, for every font

// ---- Fonts and text -----------------------------------------------------------

Font LoadFontFromMemory(const char* fileType, const unsigned char* fileData, int dataSize, int fontSize, const int* codepoints, int codepointCount);  // Load font from memory buffer, fileType refers to extension: i.e. '.ttf'; glyphs go into the shared atlas (font.texture), offsets and advances rounded where raylib truncates
void UnloadFont(Font font);                                                                                                                           // Unload font from memory (RAM) and its glyphs from the shared atlas
Vector2 MeasureTextEx(Font font, const char* text, float fontSize, float spacing);                                                                    // Measure string size for Font: one line (a line feed breaks nothing), height fontSize
void DrawTextEx(Font font, const char* text, Vector2 position, float fontSize, float spacing, Color tint);                                            // Draw text using font and additional parameters: one line, with the pen arithmetic of MeasureTextEx
int GetGlyphIndex(Font font, int codepoint);                                                                                                          // Get glyph index position in font for a codepoint (unicode character), the '?' glyph if not found
// clang-format on

// ---- Audio --------------------------------------------------------------------
// Sounds play on a mixer of their own (OpenAL Soft in a window, a recorder in
// the headless back end); see Audio.h for how it differs from raylib's.

// Sampled sound in CPU memory; `data` holds frameCount × channels 16-bit samples.
struct Wave {
  unsigned int frameCount = 0;
  unsigned int sampleRate = 0;
  unsigned int sampleSize = 0;  // bits per sample: 16
  unsigned int channels = 0;    // 1 or 2
  void* data = nullptr;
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

Wave LoadWaveFromMemory(const char* fileType, const unsigned char* fileData, int dataSize);
bool IsWaveValid(Wave wave);
void UnloadWave(Wave wave);
Sound LoadSoundFromWave(Wave wave);
bool IsSoundValid(Sound sound);
void UnloadSound(Sound sound);
void PlaySound(Sound sound);
void PlaySoundAfter(Sound sound, float seconds);  // Hollowmere's own: starts the voice that much later
void SetSoundVolume(Sound sound, float volume);
void SetSoundPitch(Sound sound, float pitch);
