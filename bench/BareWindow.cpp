// A bare window for comparison with Hollowmere's start-up: the same GLFW and
// OpenGL 3.3 set-up as the game window, one cleared frame, nothing else.
// `hollowmere_bare_window WIDTH HEIGHT`; with the first-frame probe preloaded
// it ends at its first frame, otherwise after it.
#include <epoxy/gl.h>
// GLFW after epoxy, which must come before any OpenGL header.
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 1280;
  const int height = argc > 2 ? std::atoi(argv[2]) : 800;
  if (!glfwInit()) {
    std::fprintf(stderr, "no display could be opened\n");
    return 1;
  }
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_SAMPLES, 0);  // the layer smooths edges itself
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 0);
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  GLFWwindow* window = glfwCreateWindow(width, height, "Bare window", nullptr, nullptr);
  if (!window) {
    std::fprintf(stderr, "OpenGL 3.3 is not available\n");
    glfwTerminate();
    return 1;
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  glfwShowWindow(window);
  glClearColor(0.9f, 0.93f, 0.85f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glfwSwapBuffers(window);
  glfwDestroyWindow(window);
  glfwTerminate();
  return 0;
}
