// Bringing the window to the front when the player starts the game again on
// the save it is playing.
#include <GLFW/glfw3.h>

#include <atomic>

#include "platform/Desktop.h"
#include "platform/GlfwEvents.h"

namespace {
std::atomic<bool> RaiseAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace

void AskToRaiseWindow() {
  RaiseAsked = true;
  platform::PostWake();
}

bool RaiseWindowIfAsked() {
  if (!RaiseAsked.exchange(false)) return false;
  // The window's context is current on the drawing thread, the one thread that calls this;
  // headless there is none.
  GLFWwindow* window = glfwGetCurrentContext();
  if (!window) return true;
  if (glfwGetWindowAttrib(window, GLFW_ICONIFIED)) glfwRestoreWindow(window);
  glfwFocusWindow(window);
  // Where the desktop keeps the focus from a window that takes it, the window asks for the player's eye instead.
  glfwRequestWindowAttention(window);
  return true;
}
