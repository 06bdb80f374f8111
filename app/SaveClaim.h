// One game per save file. The first game started on a save claims it for as
// long as its process lives: it binds an abstract Unix socket whose name is
// made from the save's canonical path, and listens on it. A second start on the
// same save finds the name taken, connects to ask the open game to come to the
// front, and does not play. The kernel lets the name go with the process that
// held it, so a crashed or killed game never blocks the next start, and no
// file is made anywhere.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class SaveClaim {
 public:
  enum class Outcome {
    Claimed,        // this process plays the save; asks to come to the front reach it
    OpenElsewhere,  // a game already open with the save was asked to come to the front
    Unguarded,      // the claim could not be made (no Unix sockets here): the game plays unguarded
  };

  // Claims the save at path; while claimed, every later start on it calls asked (on a thread of
  // the claim's own). A save is the same save by whatever path or link it is named.
  SaveClaim(const std::filesystem::path& save, std::function<void()> asked);
  // Stops listening and gives up the claim.
  ~SaveClaim();
  SaveClaim(const SaveClaim&) = delete;
  SaveClaim& operator=(const SaveClaim&) = delete;

  Outcome Result() const { return result_; }
  // The socket's name for the save at path (without the leading NUL of an abstract name).
  static std::string NameFor(const std::filesystem::path& save);

 private:
  Outcome result_ = Outcome::Unguarded;
  int socket_ = -1;
  std::thread listener_;
};
