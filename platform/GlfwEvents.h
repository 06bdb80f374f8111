// The GLFW window events that can change what the window must show: each one
// wakes a loop that waits for events (InputState::Notice).
#pragma once

struct GLFWwindow;

namespace platform {

// Sets the window's callbacks for resizing, exposing, focus, iconifying,
// maximizing, moving, content scale, the close button and the cursor entering
// or leaving, and the monitor callback.
void WatchWindowEvents(GLFWwindow* window);

}  // namespace platform
