// Desktop extras of the graphics layer that raylib's own API does not offer:
// the start-up failure reason, the monitor before the window, frame statistics,
// the window's application id, a framebuffer read-back, textures from pictures
// prepared on other threads, waiting for events between frames and bringing
// the window to the front.
// Both back ends implement them.
#pragma once

#include "platform/PreparedPicture.h"
#include "platform/RedrawReport.h"
#include "platform/raylib.h"

// Why the last InitWindow failed (no display, no OpenGL 3.3, ...); "" when it did not.
// InitWindow tries a second time, after half a second, when no display could be opened.
const char* GetWindowInitError();

// The size of the monitor the next window opens on, readable before InitWindow
// (the open window's current monitor once there is one); 0 by 0 when the display
// cannot tell.
Vector2 GetStartMonitorSize();

// The number of GPU draw calls (batch flushes) of the last completed frame.
int GetDrawCallCount();

// How the window drew and presented the last completed frame: drawn whole or
// only where it changed, the draw calls that reached the driver, the pixels
// presented (none for a frame like the last one).
platform::RedrawReport GetLastFrameRedraw();

// A mipmapped, trilinear-filtered texture of a picture prepared on any thread
// (platform::PreparePicture); the empty texture when the picture holds nothing.
// Unloaded with UnloadTexture and counted like LoadTextureFromImage's.
Texture2D LoadPreparedTexture(const platform::PreparedPicture& picture);

// The number of textures made by LoadTextureFromImage or LoadPreparedTexture and not yet unloaded
// (the layer's own font atlas is not counted).
int GetLiveTextureCount();

// Sets the X11 window class/instance (the desktop's application id); call before InitWindow.
void SetWindowAppId(const char* appId);

// Reads the frame drawn so far back as an RGBA image (top row first, alpha 255).
// Call it before EndDrawing: it flushes pending drawing and reads the back buffer.
// Headless, it gives an image of the screen size filled with the clear colour.
Image LoadImageFromScreen();

// Reads what the window shows as an RGBA image (top row first, alpha 255):
// the frames presented so far, as they reached the window.
Image LoadImageFromWindow();

// Waits until an input or window event arrives (a press, a typed character, the
// mouse moving, the window resized, exposed, focused, maximized, moved, a
// monitor change, the close button, a gamepad plugged in, a gamepad button or
// stick that moved) or `seconds` have passed (infinity: no limit); true when an
// event arrived. Returns at once when one arrived since the last frame ended.
// It may also return early (an event that changes nothing, a gamepad read that
// found it unchanged, the wake-up of platform/StopSignals.h), so callers wait
// in a loop. Time spent here is left out of the next GetFrameTime: after a
// long wait, a frame sees an ordinary step.
bool WaitEventsTimeout(double seconds);

// Whether the frame finished by the last EndDrawing saw an input or window
// event (one that would have ended a WaitEventsTimeout).
bool LastFrameHadEvents();

// Whether the frame finished by the last EndDrawing saw no event but the mouse
// moving. Whatever the move changed (a hover, the cursor's shape) that frame
// drew already: it needs no second one.
bool LastFrameOnlyMovedThePointer();

// Whether the frame being drawn has seen an input or window event so far.
bool FrameHasEvents();

// When the only event since the last frame ended is the mouse moving, forgets
// that it woke the loop (the mouse stays where it went) and returns true: the
// next WaitEventsTimeout waits again. Otherwise changes nothing and returns false.
bool SetAsidePointerMove();

// From any thread: asks the window to come to the front, as a desktop application does when it
// is started again. The drawing thread does it at its next RaiseWindowIfAsked; a wait for events
// ends for it (WaitEventsTimeout returns early).
void AskToRaiseWindow();

// On the drawing thread: when AskToRaiseWindow was called since the last time, restores the
// window if minimized, raises it, gives it the keyboard focus and asks for the player's
// attention where the desktop keeps the focus elsewhere; headless, nothing. True when asked.
bool RaiseWindowIfAsked();
