// The command line `hollowmere [-h | --help | --version] [--] [SAVE_FILE]`:
// what it asks for, and the answers to help, version and mistakes, which are
// given without opening a window or touching a file.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

struct CommandLine {
  enum class Request { Play, Help, Version, Mistake };

  Request Asked = Request::Play;
  // Play: the save file named on the command line; none for the player's own save.
  std::optional<std::filesystem::path> SavePath;
  // Mistake: what is wrong with the command line, in one line.
  std::string Mistake;

  // Reads main's arguments. Options count anywhere before "--" and the first
  // of them decides; the first plain argument is the save path, the others are
  // ignored; after "--" every argument is plain, so "-- -x.json" plays from
  // "-x.json". Anything else that begins with "-" is a mistake.
  static CommandLine Read(int argc, const char* const* argv);

  // Prints the help or the version on out, or the mistake and the usage on
  // errors; returns the exit status (0, or 2 for a mistake, 1 when out could
  // not be written, which errors is told), or none when the game is to start.
  std::optional<int> Answer(std::ostream& out, std::ostream& errors, const std::filesystem::path& defaultSave) const;
};

// The short usage, naming defaultSave as the save used without SAVE_FILE.
std::string Usage(const std::filesystem::path& defaultSave);
// "hollowmere" and the program's version.
std::string VersionLine();
