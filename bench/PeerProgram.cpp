/*
 * Runs the peer game as a child process: the shell finds its path, Start spawns it and keeps its
 * pid and window id, Resize works on that window, and the destructor ends the process.
 */
#include "bench/PeerProgram.h"

#include <chrono>
#include <thread>

#include "bench/ChildProgram.h"

namespace programs {

using namespace std::chrono_literals;

std::string PeerProgram::Path() {
  const std::string path = Shell("PATH=\"$PATH:/usr/games\" command -v gnome-mahjongg");
  return path.substr(0, path.find('\n'));
}

std::unique_ptr<PeerProgram> PeerProgram::Start() {
  const std::string path = Path();
  if (path.empty()) return nullptr;
  // Owned before the spawn, so if the wait for the window throws, the destructor still stops the
  // process.
  std::unique_ptr<PeerProgram> peer(new PeerProgram);
  peer->pid_ = Spawn({path}, {"GSETTINGS_BACKEND=memory", "NO_AT_BRIDGE=1"}, peer->Errors());
  peer->window_ = WaitForWindow("Mahjongg", peer->pid_, peer->Errors());
  std::this_thread::sleep_for(3s);  // its board and tiles appear after the window
  return peer;
}

PeerProgram::~PeerProgram() {
  if (pid_ > 0) Stop(pid_);
}

void PeerProgram::Resize(int width, int height) const {
  Shell("xdotool windowsize " + window_ + " " + std::to_string(width) + " " + std::to_string(height));
  std::this_thread::sleep_for(1s);
}

}  // namespace programs
