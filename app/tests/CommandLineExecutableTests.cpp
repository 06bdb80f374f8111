// The `hollowmere` executable answering --help, --version and mistakes: the
// right text on the right stream and the right exit status, without a display
// and without making any file, neither in the working folder nor in the
// player's data folder.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ui/tests/ShellTesting.h"

// POSIX leaves it to the program to declare this variable, the null-terminated list of the test's
// own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// What one run left behind. Status stays -1 when the executable could not be started, which no
// case expects.
struct Outcome {
  int Status = -1;
  std::string Out;
  std::string Errors;
};

class ExecutableCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* exe = std::getenv("HOLLOWMERE_EXE");
    ASSERT_NE(exe, nullptr) << "HOLLOWMERE_EXE names the executable under test";
    Exe = exe;
    // Both folders must exist before a run: the child starts in one of them, and fs::is_empty
    // throws on a path that does not exist.
    fs::create_directories(WorkingFolder);
    fs::create_directories(Home);
  }

  // Runs the executable in WorkingFolder with HOME in Home and no display;
  // the rest of the environment is this test's.
  // Standard output goes to a file, or to output when given (such as /dev/full).
  Outcome RunWith(const std::vector<std::string>& arguments, const std::optional<fs::path>& output = std::nullopt) {
    // Both output files lie beside the work and home folders, not in them, or the checks that
    // those folders stay empty would fail.
    const fs::path out = output.value_or(Folder.Path / "out.txt"), errors = Folder.Path / "errors.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child changes folder before it executes the program, so a relative path in
    // HOLLOWMERE_EXE would be looked up from WorkingFolder.
    posix_spawn_file_actions_addchdir_np(&actions, WorkingFolder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> texts{Exe};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv only points into texts, so texts must not grow or go away before the spawn. The closing
    // null is required by posix_spawn.
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables{"HOME=" + Home.string(), "XDG_DATA_HOME=" + (Home / "data").string()};
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string_view text(*variable);
      // The two folder variables are dropped here because they were set above, and a name must not
      // appear twice. The two display variables are dropped for good, so an answer that needed a
      // window would fail.
      const bool replaced = text.starts_with("HOME=") || text.starts_with("XDG_DATA_HOME=") ||
                            text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=");
      if (!replaced) variables.emplace_back(text);
    }
    // The pointers are taken only once variables is complete, since adding a string can move the
    // ones before it.
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t pid = 0;
    Outcome run;
    // posix_spawn returns an error number instead of setting errno, so 0 means that the child was
    // started.
    if (posix_spawn(&pid, Exe.c_str(), &actions, nullptr, argv.data(), environment.data()) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      // A death by signal is reported as shells do, as 128 plus the signal's number: an abort (6)
      // gives 134 and cannot pass for an exit status of 0, 1 or 2.
      run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // A given output is not read back: /dev/full delivers zero bytes without end, so reading it
    // would not finish.
    if (!output) run.Out = shelltest::ReadText(out);
    run.Errors = shelltest::ReadText(errors);
    return run;
  }

  std::string Exe;
  // Folder must stay declared before WorkingFolder and Home, whose initial values are built from
  // its path.
  shelltest::TempFolder Folder;
  fs::path WorkingFolder = Folder.Path / "work";
  fs::path Home = Folder.Path / "home";
};

TEST_F(ExecutableCommandLine, AnswersWithoutPlayingOrMakingAFile) {
  const std::string usage = "Usage: hollowmere [SAVE_FILE]";
  // The help text must name the save below XDG_DATA_HOME, although that folder does not exist and
  // must not be made.
  const std::string defaultSave = (Home / "data" / "Hollowmere" / "save.json").string();
  struct Case {
    std::vector<std::string> Arguments;
    int Status;
    std::string InOut;     // "" when standard output stays empty
    std::string InErrors;  // "" when standard error stays empty
  };
  // Each case looks for one piece of text per stream, so --bogus stands here twice: once for the
  // message and once for the usage that follows it.
  const Case cases[] = {
      {{"--help"}, 0, defaultSave, ""},
      {{"-h"}, 0, usage, ""},
      {{"save.json", "--help"}, 0, usage, ""},
      {{"--version"}, 0, "hollowmere " HOLLOWMERE_VERSION "\n", ""},
      {{"--help", ""}, 0, usage, ""},
      {{"--bogus"}, 2, "", "unknown option '--bogus'"},
      {{"--bogus"}, 2, "", usage},
      {{"-"}, 2, "", usage},
      {{"save.json", "-x"}, 2, "", "unknown option '-x'"},
  };
  for (const Case& c : cases) {
    const std::string shown = c.Arguments.front();
    const Outcome run = RunWith(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << shown << ": " << run.Errors;
    // Silence needs its own comparison, because find("") succeeds on any text and would let
    // unexpected output pass.
    if (c.InOut.empty())
      EXPECT_EQ(run.Out, "") << shown;
    else
      EXPECT_NE(run.Out.find(c.InOut), std::string::npos) << shown << ": " << run.Out;
    if (c.InErrors.empty())
      EXPECT_EQ(run.Errors, "") << shown;
    else
      EXPECT_NE(run.Errors.find(c.InErrors), std::string::npos) << shown << ": " << run.Errors;
    EXPECT_TRUE(fs::is_empty(WorkingFolder)) << shown << " made a file in the working folder";
    EXPECT_TRUE(fs::is_empty(Home)) << shown << " made a file in the home folder";
  }
}

TEST_F(ExecutableCommandLine, AnAnswerToAFullOutputFailsAndSaysSo) {
  for (const char* option : {"--help", "--version"}) {
    // Each write to /dev/full fails for lack of space. A short answer can sit in the stream's
    // buffer until it is flushed, so the failure may show only then. Status 1 keeps it apart from
    // 2, the status of a mistake.
    const Outcome run = RunWith({option}, "/dev/full");
    EXPECT_EQ(run.Status, 1) << option;
    EXPECT_NE(run.Errors.find("could not be written"), std::string::npos) << option << ": " << run.Errors;
  }
}

}  // namespace
