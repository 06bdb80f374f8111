// Preloaded into a GLFW program (LD_PRELOAD) to time its start-up from the
// outside: the first glfwSwapBuffers is passed on, waited for, and its moment
// (CLOCK_MONOTONIC nanoseconds) and the framebuffer size are written to the
// file named by HOLLOWMERE_FIRST_FRAME; then the process ends at once.
#include <GLFW/glfw3.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" void glfwSwapBuffers(GLFWwindow* window) {
  using Swap = void (*)(GLFWwindow*);
  using Finish = void (*)();
  static const auto realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glfwSwapBuffers"));
  static const auto finish = reinterpret_cast<Finish>(dlsym(RTLD_DEFAULT, "glFinish"));
  realSwap(window);
  if (finish) finish();  // the frame has reached the window, not only the queue
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  int width = 0, height = 0;
  glfwGetFramebufferSize(window, &width, &height);
  const char* path = std::getenv("HOLLOWMERE_FIRST_FRAME");
  int status = 3;
  if (std::FILE* out = path ? std::fopen(path, "w") : nullptr) {
    std::fprintf(out, "%lld %d %d\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, width, height);
    status = std::fclose(out) == 0 ? 0 : 3;
  }
  _exit(status);
}
