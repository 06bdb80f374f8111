/*
 * Turns main's arguments into a request and answers those that need no game. Read only fills in a
 * CommandLine and prints nothing; Answer then does the printing and returns an exit status, or no
 * value when the caller should go on to play. Help and version go to the output stream, mistakes
 * to the error stream.
 */
#include "app/CommandLine.h"

#include <span>
#include <string_view>

CommandLine CommandLine::Read(int argc, const char* const* argv) {
  CommandLine line;
  bool optionsEnded = false;
  bool optionSeen = false;
  // An argc of zero gives an empty span, and the loop then skips nothing, because taking a subspan
  // from 1 of an empty span is undefined.
  const auto arguments = std::span(argv, argc > 0 ? static_cast<std::size_t>(argc) : 0);
  for (const std::string_view argument : arguments.subspan(arguments.empty() ? 0 : 1)) {
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && argument.starts_with('-')) {
      // Later options are passed over without being checked, so "--help --bogus" still asks for
      // help.
      if (optionSeen) continue;
      optionSeen = true;
      if (argument == "-h" || argument == "--help") {
        line.Asked = Request::Help;
      } else if (argument == "--version") {
        line.Asked = Request::Version;
      } else {
        line.Asked = Request::Mistake;
        line.Mistake = "unknown option '" + std::string(argument) + "'";
      }
    } else if (!line.SavePath) {
      line.SavePath = std::filesystem::path(argument);
    }
  }
  // An empty path names no file: every save would fail, and the play with it.
  if (line.Asked == Request::Play && line.SavePath && line.SavePath->empty()) {
    line.Asked = Request::Mistake;
    line.Mistake = "the save file's name is empty";
  }
  return line;
}

namespace {

// 0 when what was written to out reached it; else 1, saying so on errors (a full disk, a closed pipe).
int Written(std::ostream& out, std::ostream& errors, const char* what) {
  // Both callers flush first, since buffered output may fail only when it is flushed.
  if (out) return 0;
  errors << "hollowmere: the " << what << " could not be written to standard output\n" << std::flush;
  return 1;
}

}  // namespace

std::optional<int> CommandLine::Answer(std::ostream& out, std::ostream& errors,
                                       const std::filesystem::path& defaultSave) const {
  switch (Asked) {
    case Request::Play: return std::nullopt;
    case Request::Help: out << Usage(defaultSave) << std::flush; return Written(out, errors, "help");
    case Request::Version: out << VersionLine() << '\n' << std::flush; return Written(out, errors, "version");
    case Request::Mistake: errors << "hollowmere: " << Mistake << "\n\n" << Usage(defaultSave) << std::flush; return 2;
  }
  return 2;
}

std::string Usage(const std::filesystem::path& defaultSave) {
  return "Usage: hollowmere [SAVE_FILE]\n"
         "       hollowmere -- SAVE_FILE    (a name that begins with -)\n"
         "\n"
         "Plays Hollowmere, a calm village game, from the save file SAVE_FILE,\n"
         "which is made at the first save when it does not exist yet.\n"
         "Without SAVE_FILE the game plays from your own save:\n"
         "  " +
         defaultSave.string() +
         "\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n";
}

std::string VersionLine() { return "hollowmere " HOLLOWMERE_VERSION; }
