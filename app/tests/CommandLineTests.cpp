// Reading `hollowmere [options] [SAVE_FILE]` and answering help, version and
// mistakes.
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using Request = CommandLine::Request;

// Puts the program's name in front, as a real start does. The array has no closing null, so Read
// must go by the count alone.
CommandLine ReadArguments(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "hollowmere");
  return CommandLine::Read(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsOptionsAndTheSavePath) {
  struct Case {
    std::vector<const char*> Arguments;
    Request Asked;
    std::optional<std::filesystem::path> SavePath;
  };
  // The first of help, version or an unknown option decides: --help before --bogus is Help, the
  // other way round a Mistake. The first file name wins and is kept even when the request is not
  // Play. After "--" each argument is a file name, so a second "--" names a file. An empty name is
  // a Mistake only when no option has decided, which is why "" followed by --version is still
  // Version.
  const Case cases[] = {
      {{}, Request::Play, std::nullopt},
      {{"save.json"}, Request::Play, "save.json"},
      {{"first.json", "second.json"}, Request::Play, "first.json"},
      {{"--help"}, Request::Help, std::nullopt},
      {{"-h"}, Request::Help, std::nullopt},
      {{"--version"}, Request::Version, std::nullopt},
      {{"save.json", "--help"}, Request::Help, "save.json"},
      {{"--help", "--bogus"}, Request::Help, std::nullopt},
      {{"--bogus", "--help"}, Request::Mistake, std::nullopt},
      {{"--bogus"}, Request::Mistake, std::nullopt},
      {{"-x"}, Request::Mistake, std::nullopt},
      {{"-"}, Request::Mistake, std::nullopt},
      {{"--help=yes"}, Request::Mistake, std::nullopt},
      {{"save.json", "-v"}, Request::Mistake, "save.json"},
      {{"--"}, Request::Play, std::nullopt},
      {{"--", "-dash.json"}, Request::Play, "-dash.json"},
      {{"--", "--help"}, Request::Play, "--help"},
      {{"--", "--", "x"}, Request::Play, "--"},
      {{"save.json", "--", "--bogus"}, Request::Play, "save.json"},
      {{""}, Request::Mistake, ""},
      {{"--help", ""}, Request::Help, ""},
      {{"", "--version"}, Request::Version, ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Each argument is quoted so that an empty one can be seen in a failure message.
    for (const char* argument : c.Arguments) shown += std::string(" '") + argument + "'";
    const CommandLine line = ReadArguments(c.Arguments);
    EXPECT_EQ(line.Asked, c.Asked) << shown;
    EXPECT_EQ(line.SavePath, c.SavePath) << shown;
    // The text of a mistake is present exactly when the request is Mistake.
    EXPECT_EQ(line.Mistake.empty(), c.Asked != Request::Mistake) << shown;
  }
}

// A program can be started with an empty argument list, so Read must not touch even the program's
// name before it has looked at the count.
TEST(CommandLine, NoArgumentsAtAllStillPlays) { EXPECT_EQ(CommandLine::Read(0, nullptr).Asked, Request::Play); }

TEST(CommandLine, MistakesNameTheOffendingArgument) {
  // Only the first unknown option is named; -x goes unmentioned.
  EXPECT_EQ(ReadArguments({"--bogus", "-x"}).Mistake, "unknown option '--bogus'");
  EXPECT_EQ(ReadArguments({""}).Mistake, "the save file's name is empty");
}

TEST(CommandLine, AnswersOnTheRightStreamWithTheRightStatus) {
  const std::filesystem::path save = "/home/ada/.local/share/Hollowmere/save.json";
  struct Case {
    std::vector<const char*> Arguments;
    // No value means there is nothing to answer and main goes on to play; a number is the exit
    // status main returns at once.
    std::optional<int> Status;
    std::string Out;
    std::string Errors;
  };
  // Help and version go to the output stream with status 0. A mistake goes to the error stream
  // with status 2, as the reason, an empty line and the usage.
  const Case cases[] = {
      {{"save.json"}, std::nullopt, "", ""},
      {{"--help"}, 0, Usage(save), ""},
      {{"--version"}, 0, "hollowmere " HOLLOWMERE_VERSION "\n", ""},
      {{"--bogus"}, 2, "", "hollowmere: unknown option '--bogus'\n\n" + Usage(save)},
  };
  for (const Case& c : cases) {
    std::ostringstream out, errors;
    EXPECT_EQ(ReadArguments(c.Arguments).Answer(out, errors, save), c.Status) << c.Arguments[0];
    EXPECT_EQ(out.str(), c.Out) << c.Arguments[0];
    EXPECT_EQ(errors.str(), c.Errors) << c.Arguments[0];
  }
}

TEST(CommandLine, UsageSaysWhatTheArgumentIsAndWhereTheSaveLives) {
  const std::string usage = Usage("/home/ada/.local/share/Hollowmere/save.json");
  EXPECT_NE(usage.find("Usage: hollowmere [SAVE_FILE]"), std::string::npos) << usage;
  // The form with "--" is the way to play a save whose name begins with a dash.
  EXPECT_NE(usage.find("hollowmere -- SAVE_FILE"), std::string::npos) << usage;
  // The newlines in the search text check that the path stands alone on its line, indented by two
  // spaces.
  EXPECT_NE(usage.find("\n  /home/ada/.local/share/Hollowmere/save.json\n"), std::string::npos) << usage;
  EXPECT_NE(usage.find("--version"), std::string::npos) << usage;
}

TEST(CommandLine, AnAnswerThatCannotBeWrittenFailsAndSaysSo) {
  for (const char* option : {"--help", "--version"}) {
    std::ostringstream out, errors;
    // With badbit set, whatever is written to the stream fails, which gives the case of a full
    // disk without needing one.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(ReadArguments({option}).Answer(out, errors, "save.json"), 1) << option;
    EXPECT_NE(errors.str().find("could not be written"), std::string::npos) << option << ": " << errors.str();
  }
}

}  // namespace
