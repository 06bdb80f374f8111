// Preloaded into a GLFW program (LD_PRELOAD) to time its start-up from the
// outside. The first present is waited for: the first glfwSwapBuffers (passed
// on), or the first call of hollowmere_present_probe, which Hollowmere's
// window back end makes after every present, swapped or copied to the screen
// in part. The first frame is shown once that frame is presented and the
// window is visible, whichever comes last (a window kept hidden until its first frame is shown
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

namespace {

void Presented(GLFWwindow* presented) {
  using Finish = void (*)();
  static const auto finish = reinterpret_cast<Finish>(dlsym(RTLD_DEFAULT, "glFinish"));
  if (swapped != 0 || !presented) return;
  if (finish) finish();  // the frame has reached the window, not only the queue
  swapped = Now();
  if (shown == 0 && glfwGetWindowAttrib(presented, GLFW_VISIBLE)) shown = swapped;
  if (shown != 0) Report(presented);
}

}  // namespace

extern "C" void glfwSwapBuffers(GLFWwindow* swappedWindow) {
  using Swap = void (*)(GLFWwindow*);
  static const auto realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glfwSwapBuffers"));
  realSwap(swappedWindow);
  Presented(swappedWindow);
}

extern "C" __attribute__((visibility("default"))) void hollowmere_present_probe(long long) {
  Presented(glfwGetCurrentContext());
}
