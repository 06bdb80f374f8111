// The `hollowmere` executable in a real window under an X server: started on a
// save path, closed the way a player closes it (the window manager's close
// request), and checked on disk. Run through xvfb-run; without a display the
// tests fail rather than pass unseen.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/tests/XWindows.h"
#include "ui/tests/ShellTesting.h"
#include "village/SaveFormat.h"

// POSIX leaves this declaration to the program. Start hands the list to the game unless a test
// passes its own.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Drives the game only from outside: by its windows, by signals, and by the exit status, error
// text and save it leaves behind.
class Executable : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* exe = std::getenv("HOLLOWMERE_EXE");
    ASSERT_NE(exe, nullptr) << "HOLLOWMERE_EXE names the executable under test";
    Exe = exe;
  }

  // Starts the executable on the save path with standard error going to a file (ErrorFile unless given).
  pid_t Start(const fs::path& save, char** environment = environ, const fs::path* errors = nullptr) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Two games running at once need separate files, because opening with O_TRUNC would empty the
    // file the other one is writing to.
    const fs::path& errorFile = errors ? *errors : ErrorFile;
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // argv needs writable characters, so the path is copied into a string that lives until
    // posix_spawn has returned.
    std::string savePath = save.string();
    char* argv[] = {Exe.data(), savePath.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, Exe.c_str(), &actions, nullptr, argv, environment);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number, which must not be mistaken for a process. Callers tell
    // a started game by a pid above 0.
    return failed ? -1 : pid;
  }

  // The exit status after the process ended, or -1 when it did not within the time (it is then killed).
  static int WaitForExit(pid_t pid, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    int status = 0;
    while (Clock::now() < until) {
      // waitpid has no time limit of its own, so it is polled: with WNOHANG it returns 0 while the
      // game still runs. A game ended by a signal gives 128 plus its number, so SIGKILL (9) gives
      // 137.
      if (waitpid(pid, &status, WNOHANG) == pid)
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    // Killing alone leaves a zombie process; this wait clears it away.
    waitpid(pid, &status, 0);
    return -1;
  }

  // Starts the game on the save path, waits for its window and its first frames,
  // closes it like a player and returns the exit status.
  int PlayAndClose(const fs::path& save) {
    std::string error;
    EXPECT_TRUE(xwindows::CanConnect(error)) << error;
    // Without a display no game is started, and the -1 fails the caller's check for status 0.
    if (!error.empty()) return -1;
    const pid_t pid = Start(save);
    EXPECT_GT(pid, 0);
    const bool shown = xwindows::WaitForWindow("Hollowmere", 30);
    EXPECT_TRUE(shown) << "the game window never appeared: " << shelltest::ReadText(ErrorFile);
    if (shown) {
      std::this_thread::sleep_for(std::chrono::seconds(1));  // the first frames
      EXPECT_TRUE(xwindows::RequestClose("Hollowmere"));
    }
    // A game that was asked to close gets 30 seconds to save and end. One that showed no window
    // was never asked, so it gets a single second before it is killed.
    return WaitForExit(pid, std::chrono::seconds(shown ? 30 : 1));
  }

  std::string Exe;
  // Folder must stay declared before ErrorFile, whose initial value is built from its path.
  shelltest::TempFolder Folder;
  fs::path ErrorFile = Folder.Path / "stderr.txt";
};

// The parts of a save that a first run does not change (the window placement may).
void ExpectNewSave(const std::optional<SaveData>& saved) {
  // A failed ASSERT leaves only this function, not the test that called it, but it keeps the lines
  // below from reading an empty optional.
  ASSERT_TRUE(saved.has_value());
  const SaveData fresh;
  EXPECT_EQ(saved->Version, fresh.Version);
  EXPECT_EQ(saved->Village, fresh.Village);
  EXPECT_EQ(saved->Games, fresh.Games);
  EXPECT_EQ(saved->Choices, fresh.Choices);
  EXPECT_EQ(saved->Settings.TextSize, fresh.Settings.TextSize);
  EXPECT_EQ(saved->Settings.OneButton, fresh.Settings.OneButton);
  EXPECT_FALSE(saved->Settings.Fullscreen);
}

TEST_F(Executable, ClosingTheWindowWritesANewSaveInANewFolder) {
  // Neither "new" nor "folder" exists yet, so the game has to make both before it can save.
  const fs::path save = Folder.Path / "new" / "folder" / "save.json";
  EXPECT_EQ(PlayAndClose(save), 0) << shelltest::ReadText(ErrorFile);
  ASSERT_TRUE(fs::is_directory(save.parent_path()));
  ExpectNewSave(SaveFormat::Read(shelltest::ReadText(save)));
}

TEST_F(Executable, ABrokenSaveIsSetAsideAndReplacedByANewOne) {
  const fs::path save = Folder.Path / "save.json";
  const std::string broken = "{\"Version\": 1, \"Village\": ";
  // The unnamed stream is closed at the end of this statement, so the whole text is on disk before
  // the game starts.
  std::ofstream(save, std::ios::binary) << broken;
  EXPECT_EQ(PlayAndClose(save), 0) << shelltest::ReadText(ErrorFile);
  // The ending is added to the full name, giving save.json.broken, and the content must be kept
  // byte for byte.
  EXPECT_EQ(shelltest::ReadText(fs::path(save.string() + ".broken")), broken);
  ExpectNewSave(SaveFormat::Read(shelltest::ReadText(save)));
}

// Places at the save path that once hung or emptied the start: each must start, play, close
// cleanly and be left as it was, with nothing written beside it.
TEST_F(Executable, ASavePathThatIsNoFileStartsAFreshVillageAndIsLeftAlone) {
  struct Case {
    const char* Name;
    void (*Make)(const fs::path& place);
  };
  // Opening a FIFO for reading waits until somebody opens it for writing, and /dev/zero never
  // comes to an end, so an unguarded read of either would not return.
  const Case cases[]{
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a player's folder",
       [](const fs::path& p) {
         fs::create_directories(p / "letters");
         std::ofstream(p / "letters" / "dear.txt") << "Dear friend";
       }},
  };
  for (const Case& c : cases) {
    const fs::path place = Folder.Path / "place";
    c.Make(place);
    // symlink_status looks at the link itself, not at its target. A link replaced by a plain file
    // would therefore be noticed.
    const auto kind = fs::symlink_status(place).type();
    EXPECT_EQ(PlayAndClose(place), 0) << c.Name << ": " << shelltest::ReadText(ErrorFile);
    EXPECT_EQ(fs::symlink_status(place).type(), kind) << c.Name;
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(Folder.Path)) beside.push_back(entry.path().filename().string());
    std::sort(beside.begin(), beside.end());
    // The folder may hold only the place itself and the error text of this run; a copy set aside
    // or a half-written save would show up here.
    EXPECT_EQ(beside, (std::vector<std::string>{"place", "stderr.txt"})) << c.Name;
    if (fs::is_directory(place)) {
      EXPECT_EQ(shelltest::ReadText(place / "letters" / "dear.txt"), "Dear friend");
    }
    // Frees the name for the next case. For the link this removes only the link, not /dev/zero.
    fs::remove_all(place);
  }
}

TEST_F(Executable, ASavedWindowSizeTheScreenCannotHoldOpensInRange) {
  // The sizes are kept as text because they are pasted into the JSON below. They run from far too
  // large down to zero and below.
  for (const char* size : {"40000", "65535", "2147483647", "0", "-5"}) {
    const fs::path save = Folder.Path / "save.json";
    std::ofstream(save, std::ios::binary)
        << R"({"Settings":{"Maximized":false,"WindowWidth":)" << size << R"(,"WindowHeight":)" << size << "}}";
    EXPECT_EQ(PlayAndClose(save), 0) << size << ": " << shelltest::ReadText(ErrorFile);
    // The size is judged by what the game writes on closing: a saved 40000 must come back as a
    // width of 960 to 1600 and a height of 600 to 1000.
    const auto saved = SaveFormat::Read(shelltest::ReadText(save));
    ASSERT_TRUE(saved.has_value()) << size;
    // The X server's screen is 1600 by 1000.
    EXPECT_GE(saved->Settings.WindowWidth, 960) << size;
    EXPECT_LE(saved->Settings.WindowWidth, 1600) << size;
    EXPECT_GE(saved->Settings.WindowHeight, 600) << size;
    EXPECT_LE(saved->Settings.WindowHeight, 1000) << size;
  }
}

// A fresh village is still after its first frames, so the loop waits with no
// time limit: only the stop-signal thread's wake-up can end that wait.
TEST_F(Executable, BeingToldToStopSavesAndEndsCleanly) {
  std::string error;
  ASSERT_TRUE(xwindows::CanConnect(error)) << error;
  for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "Ctrl+C (SIGINT)"}}) {
    // Each signal gets a save of its own, so the second run also begins without one and must write
    // a new save itself.
    const fs::path save = Folder.Path / ("save-" + std::to_string(signal) + ".json");
    const pid_t pid = Start(save);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(xwindows::WaitForWindow("Hollowmere", 30)) << shelltest::ReadText(ErrorFile);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    kill(pid, signal);
    // Status 0 shows that the game ended by itself. Had SIGTERM (15) simply killed it, WaitForExit
    // would give 143.
    EXPECT_EQ(WaitForExit(pid, std::chrono::seconds(30)), 0) << name << ": " << shelltest::ReadText(ErrorFile);
    ExpectNewSave(SaveFormat::Read(shelltest::ReadText(save)));
  }
}

TEST_F(Executable, NoDisplayEndsTheStartWithOneClearLine) {
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v)
    if (std::string_view(*v).rfind("DISPLAY=", 0) != 0 && std::string_view(*v).rfind("WAYLAND_DISPLAY=", 0) != 0)
      variables.emplace_back(*v);
  // The display variables are left out above and replaced by a display number that no server is
  // expected to have, so the window cannot open.
  variables.emplace_back("DISPLAY=:4711");
  std::vector<char*> environment;
  for (std::string& v : variables) environment.push_back(v.data());
  environment.push_back(nullptr);

  const pid_t pid = Start(Folder.Path / "save.json", environment.data());
  ASSERT_GT(pid, 0);
  // This is the status main returns after catching the exception.
  EXPECT_EQ(WaitForExit(pid, std::chrono::seconds(30)), 1);
  const std::string error = shelltest::ReadText(ErrorFile);
  EXPECT_EQ(error.rfind("Cannot open the game window: ", 0), 0u) << error;
  // main adds the one newline itself, so the message must not contain another.
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
}

// The names of the files in the folder, sorted.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  // A directory iterator gives entries in no particular order, so they are sorted before they are
  // compared with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(Executable, ASecondStartOnTheSameSaveBringsTheOpenGameToTheFrontAndWritesNothing) {
  std::string error;
  ASSERT_TRUE(xwindows::CanConnect(error)) << error;
  const fs::path save = Folder.Path / "save.json";
  SaveData played;
  // A number to recognise the village by: it must still be there after the second starts and the
  // final save.
  played.Village.SeasonsPlayed = 5;
  played.Settings.Maximized = false;
  std::ofstream(save, std::ios::binary) << SaveFormat::Write(played);
  const pid_t first = Start(save);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(xwindows::WaitForWindow("Hollowmere", 30)) << shelltest::ReadText(ErrorFile);
  std::this_thread::sleep_for(std::chrono::seconds(1));  // the first frames; the loop then waits
  // The focus has to be elsewhere first, or finding it on the game later would prove nothing about
  // the second start.
  ASSERT_TRUE(xwindows::FocusAway());
  ASSERT_FALSE(xwindows::WaitForFocus("Hollowmere", 0.5)) << "the focus was moved away";
  const std::string before = shelltest::ReadText(save);

  // The same save by another name: through a link in another folder.
  const fs::path elsewhere = Folder.Path / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_symlink(save, elsewhere / "linked.json");
  for (const fs::path& again : {save, elsewhere / "linked.json"}) {
    SCOPED_TRACE(again.string());
    // This file lies in "elsewhere" so that it neither empties the first game's error file nor
    // shows up in the listing of the save's folder below.
    const fs::path secondErrors = elsewhere / "second.txt";
    const auto started = Clock::now();
    const pid_t second = Start(again, environ, &secondErrors);
    ASSERT_GT(second, 0);
    EXPECT_EQ(WaitForExit(second, std::chrono::seconds(5)), 0);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    EXPECT_NE(shelltest::ReadText(secondErrors).find("already open with the save"), std::string::npos)
        << shelltest::ReadText(secondErrors);
    EXPECT_TRUE(xwindows::WaitForFocus("Hollowmere", 5)) << "the open game's window took the focus";
    EXPECT_EQ(xwindows::CountWindows("Hollowmere"), 1);
    // With WNOHANG, 0 means that the first game is still running; had it ended, its pid would be
    // returned.
    EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the open game plays on";
    EXPECT_EQ(shelltest::ReadText(save), before) << "the second start wrote nothing";
    // Takes the focus away again so that the next round tests its own start.
    ASSERT_TRUE(xwindows::FocusAway());
    fs::remove(secondErrors);
  }
  // Checked while the first game still runs, so its hold on the save may not show as an extra file
  // beside it.
  EXPECT_EQ(FilesIn(Folder.Path), (std::vector<std::string>{"elsewhere", "save.json", "stderr.txt"}));

  EXPECT_TRUE(xwindows::RequestClose("Hollowmere"));
  EXPECT_EQ(WaitForExit(first, std::chrono::seconds(30)), 0) << shelltest::ReadText(ErrorFile);
  const std::optional<SaveData> saved = SaveFormat::Read(shelltest::ReadText(save));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->Village.SeasonsPlayed, 5);
}

TEST_F(Executable, AKilledGameBlocksNoStartAndTwoSavesPlaySideBySide) {
  std::string error;
  ASSERT_TRUE(xwindows::CanConnect(error)) << error;
  const fs::path save = Folder.Path / "save.json", other = Folder.Path / "other.json";
  const pid_t killed = Start(save);
  ASSERT_GT(killed, 0);
  ASSERT_TRUE(xwindows::WaitForWindow("Hollowmere", 30)) << shelltest::ReadText(ErrorFile);
  // SIGKILL cannot be caught, so the game gets no chance to give up its claim on the save. The
  // next start must play all the same.
  kill(killed, SIGKILL);
  EXPECT_EQ(WaitForExit(killed, std::chrono::seconds(10)), 128 + SIGKILL);

  const fs::path otherErrors = Folder.Path / "other-stderr.txt";
  const pid_t first = Start(save);
  const pid_t second = Start(other, environ, &otherErrors);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  // The two games open at their own pace, so the windows are counted again and again until both
  // are there or the time is up.
  const auto until = Clock::now() + std::chrono::seconds(30);
  while (xwindows::CountWindows("Hollowmere") < 2 && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(xwindows::CountWindows("Hollowmere"), 2)
      << shelltest::ReadText(ErrorFile) << shelltest::ReadText(otherErrors);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // A game that took the save for already open would have ended by now, and waitpid would return
  // its pid instead of 0.
  EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the start after the killed game plays";
  EXPECT_EQ(waitpid(second, nullptr, WNOHANG), 0) << "the other save plays beside it";
  for (const pid_t pid : {first, second}) {
    // Both windows have the same title, so each game is told to stop by its process and not by its
    // window.
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitForExit(pid, std::chrono::seconds(30)), 0);
  }
  // The test itself wrote neither save, so a readable one shows that a game stored its village
  // there.
  EXPECT_TRUE(SaveFormat::Read(shelltest::ReadText(save)).has_value());
  EXPECT_TRUE(SaveFormat::Read(shelltest::ReadText(other)).has_value());
}

}  // namespace
