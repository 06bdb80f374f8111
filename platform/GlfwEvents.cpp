/*
 * Turns GLFW's window, monitor and joystick callbacks into one signal, Layer().Input.Notice(), so
 * that a waiting loop runs again. The sizes, positions and states that GLFW passes are dropped
 * here. WatchWindowEvents installs the callbacks and only then lets PostWake through, and
 * StopWatchingWindowEvents shuts it out again. The flag between them is guarded by WakeLock,
 * because PostWake may come from another thread.
 */
#include "platform/GlfwEvents.h"

#include <mutex>

#include <GLFW/glfw3.h>

#include "platform/InputDeviceWatch.h"
#include "platform/Layer.h"

namespace platform {

namespace {

void Notice() { Layer().Input.Notice(); }

// Whether GLFW is initialised with a window, for PostWake on other threads.
std::mutex WakeLock;
bool Watching = false;

// Kept outside the lambda because GLFW takes plain function pointers, which cannot capture. There
// is one slot, so a later WatchWindowEvents replaces the handler.
void (*Exposed)(GLFWwindow*) = nullptr;

}  // namespace

void WatchWindowEvents(GLFWwindow* window, void (*exposed)(GLFWwindow*)) {
  Exposed = exposed;
  glfwSetWindowSizeCallback(window, [](GLFWwindow*, int, int) { Notice(); });
  glfwSetFramebufferSizeCallback(window, [](GLFWwindow*, int, int) { Notice(); });
  glfwSetWindowRefreshCallback(window, [](GLFWwindow* w) {
    // With a null handler a refresh still wakes the loop.
    if (Exposed) Exposed(w);
    Notice();
  });
  glfwSetWindowFocusCallback(window, [](GLFWwindow*, int) { Notice(); });
  glfwSetWindowIconifyCallback(window, [](GLFWwindow*, int) { Notice(); });
  glfwSetWindowMaximizeCallback(window, [](GLFWwindow*, int) { Notice(); });
  glfwSetWindowPosCallback(window, [](GLFWwindow*, int, int) { Notice(); });
  glfwSetWindowContentScaleCallback(window, [](GLFWwindow*, float, float) { Notice(); });
  glfwSetWindowCloseCallback(window, [](GLFWwindow*) { Notice(); });
  glfwSetCursorEnterCallback(window, [](GLFWwindow*, int) { Notice(); });
  glfwSetMonitorCallback([](GLFWmonitor*, int) { Notice(); });
  glfwSetJoystickCallback([](int, int) { Notice(); });
  {
    const std::lock_guard lock(WakeLock);
    Watching = true;
  }
  WakeOnInputDevices();
}

void StopWatchingWindowEvents() {
  const std::lock_guard lock(WakeLock);
  Watching = false;
}

void PostWake() {
  // Held across the call, so that GLFW is not terminated under it.
  const std::lock_guard lock(WakeLock);
  if (Watching) glfwPostEmptyEvent();
}

}  // namespace platform
