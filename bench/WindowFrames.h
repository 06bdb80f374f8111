// Counts the frames another program draws into its X window, from the X
// server's damage reports: a program that draws with GTK presents nothing a
// probe could count, but every frame it draws damages its window. Reports
// closer together than a few milliseconds of the X server's clock are one
// frame (a frame may be drawn in several requests); a frame at 60 a second
// comes 16.7 ms after the last.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace programs {

class WindowFrames {
 public:
  // Starts counting the window's frames, on a connection of its own to the
  // display in $DISPLAY. Throws when there is no display or it has no damage
  // extension.
  explicit WindowFrames(const std::string& window);
  ~WindowFrames();
  WindowFrames(const WindowFrames&) = delete;
  WindowFrames& operator=(const WindowFrames&) = delete;

  // The frames counted so far.
  long long Count() const { return frames_.load(); }

 private:
  std::atomic<long long> frames_{0};
  std::jthread reader_;
};

}  // namespace programs
