// The GLFW window events that can change what the window must show: each one
// wakes a loop that waits for events (InputState::Notice). Also the wake-up
// that other threads may post to end such a wait.
#pragma once

struct GLFWwindow;

namespace platform {

// Sets the window's callbacks for resizing, exposing, focus, iconifying,
// maximizing, moving, content scale, the close button and the cursor entering
// or leaving, and the monitor and joystick callbacks; from now on PostWake
// reaches the window's wait, and a gamepad plugged in ends it
// (platform/InputDeviceWatch.h). `exposed` is called when the window must be
// shown again whole (its contents were lost).
void WatchWindowEvents(GLFWwindow* window, void (*exposed)(GLFWwindow*));
// Called before GLFW is terminated: PostWake does nothing from now on.
void StopWatchingWindowEvents();
// From any thread: ends the window's current or next wait for events, if a
// window is being watched (an empty event, which changes nothing).
void PostWake();

}  // namespace platform
