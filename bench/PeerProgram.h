// The program Hollowmere's real-window figures are compared with in the same
// run: GNOME Mahjongg (Debian gnome-mahjongg), a GTK desktop game, started
// as a separate process and only measured from outside
// (its processor time in /proc, its window's frames through the X server).
// It is optional: a harness reports Hollowmere's figures alone without it.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "bench/ScratchFolder.h"

namespace programs {

class PeerProgram {
 public:
  // The name its figures are printed under.
  static constexpr const char* Name = "GNOME Mahjongg";

  // Its executable when installed (Debian puts games in /usr/games, not always
  // on the PATH), or "" when not.
  static std::string Path();

  // Starts it on settings of its own (none read or written on the disk) and
  // waits for its window and for it to settle. Returns nullptr when it is not
  // installed; throws when it is but shows no window.
  static std::unique_ptr<PeerProgram> Start();

  ~PeerProgram();  // stops it
  PeerProgram(const PeerProgram&) = delete;
  PeerProgram& operator=(const PeerProgram&) = delete;

  pid_t Pid() const { return pid_; }
  const std::string& Window() const { return window_; }
  // The file its standard error goes to.
  std::string Errors() const { return (folder_.Path() / "stderr.txt").string(); }

  // Gives its window this inner size and waits for it to draw it.
  void Resize(int width, int height) const;

 private:
  PeerProgram() = default;
  screens::ScratchFolder folder_;
  pid_t pid_ = 0;
  std::string window_;
};

}  // namespace programs
