#include "platform/GlfwEvents.h"

#include <GLFW/glfw3.h>

#include "platform/Layer.h"

namespace platform {

namespace {

void Notice() { Layer().Input.Notice(); }

}  // namespace

void WatchWindowEvents(GLFWwindow* window) {
  glfwSetWindowSizeCallback(window, [](GLFWwindow*, int, int) { Notice(); });
  glfwSetFramebufferSizeCallback(window, [](GLFWwindow*, int, int) { Notice(); });
  glfwSetWindowRefreshCallback(window, [](GLFWwindow*) { Notice(); });
  glfwSetWindowFocusCallback(window, [](GLFWwindow*, int) { Notice(); });
  glfwSetWindowIconifyCallback(window, [](GLFWwindow*, int) { Notice(); });
  glfwSetWindowMaximizeCallback(window, [](GLFWwindow*, int) { Notice(); });
  glfwSetWindowPosCallback(window, [](GLFWwindow*, int, int) { Notice(); });
  glfwSetWindowContentScaleCallback(window, [](GLFWwindow*, float, float) { Notice(); });
  glfwSetWindowCloseCallback(window, [](GLFWwindow*) { Notice(); });
  glfwSetCursorEnterCallback(window, [](GLFWwindow*, int) { Notice(); });
  glfwSetMonitorCallback([](GLFWmonitor*, int) { Notice(); });
}

}  // namespace platform
