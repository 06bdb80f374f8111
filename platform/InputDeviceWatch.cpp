#include "platform/InputDeviceWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <thread>

#include "platform/GlfwEvents.h"

namespace platform {

void WakeOnInputDevices() {
  static std::once_flag started;
  std::call_once(started, [] {
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0) return;
    // The same changes GLFW looks for: a device node made, its permissions set, removed.
    if (inotify_add_watch(watch, "/dev/input", IN_CREATE | IN_ATTRIB | IN_DELETE) < 0) {
      close(watch);
      return;
    }
    // It lives as long as the process, asleep in read between changes.
    std::thread([watch] {
      std::array<char, 4096> events{};
      for (;;) {
        const ssize_t got = read(watch, events.data(), events.size());
        if (got < 0 && errno != EINTR) return;
        if (got > 0) PostWake();
      }
    }).detach();
  });
}

}  // namespace platform
