// Preloaded into a GLFW program (LD_PRELOAD) to count its presented frames
// from the outside: every glfwSwapBuffers is passed on, and the running count
// is written over the file named by HOLLOWMERE_PRESENT_COUNT. The idle harness
// reads it before and after its measuring window.
#include <GLFW/glfw3.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" void glfwSwapBuffers(GLFWwindow* window) {
  using Swap = void (*)(GLFWwindow*);
  static const auto realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glfwSwapBuffers"));
  static const char* const path = std::getenv("HOLLOWMERE_PRESENT_COUNT");
  static long long presented = 0;
  realSwap(window);
  ++presented;
  if (!path) return;
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%lld\n", presented);
  const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return;
  // A failed write shows as an unreadable count in the harness.
  [[maybe_unused]] const ssize_t written = write(file, text, static_cast<std::size_t>(length));
  close(file);
}
