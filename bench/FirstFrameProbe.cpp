// Preloaded into a GLFW program (LD_PRELOAD) to time its start-up from the
// outside. The first glfwSwapBuffers is passed on and waited for; the first
// frame is shown once that frame is presented and the window is visible,
// whichever comes last (a window kept hidden until its first frame is shown
// by glfwShowWindow after it). At that moment the probe writes to the file
// named by HOLLOWMERE_FIRST_FRAME, as CLOCK_MONOTONIC nanoseconds, the moment
// the frame was shown, the framebuffer size, and the moment the window became
// visible; then the process ends at once.
#include <GLFW/glfw3.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long long swapped = 0;  // when the first frame was presented
long long shown = 0;    // when the window became visible

[[noreturn]] void Report(GLFWwindow* window) {
  int width = 0, height = 0;
  glfwGetFramebufferSize(window, &width, &height);
  const char* path = std::getenv("HOLLOWMERE_FIRST_FRAME");
  int status = 3;
  if (std::FILE* out = path ? std::fopen(path, "w") : nullptr) {
    std::fprintf(out, "%lld %d %d %lld\n", swapped > shown ? swapped : shown, width, height, shown);
    status = std::fclose(out) == 0 ? 0 : 3;
  }
  _exit(status);
}

}  // namespace

extern "C" void glfwShowWindow(GLFWwindow* window) {
  using Show = void (*)(GLFWwindow*);
  static const auto realShow = reinterpret_cast<Show>(dlsym(RTLD_NEXT, "glfwShowWindow"));
  realShow(window);
  if (shown == 0) shown = Now();
  if (swapped != 0) Report(window);
}

extern "C" void glfwSwapBuffers(GLFWwindow* window) {
  using Swap = void (*)(GLFWwindow*);
  using Finish = void (*)();
  static const auto realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glfwSwapBuffers"));
  static const auto finish = reinterpret_cast<Finish>(dlsym(RTLD_DEFAULT, "glFinish"));
  realSwap(window);
  if (swapped != 0) return;
  if (finish) finish();  // the frame has reached the window, not only the queue
  swapped = Now();
  if (shown == 0 && glfwGetWindowAttrib(window, GLFW_VISIBLE)) shown = swapped;
  if (shown != 0) Report(window);
}
