// Opening and leaving each game in a real window: the time from Play to the
// end of the game's first presented frame (median of five visits), and, after
// every game was visited once (with a round dealt) and left, the process's
// resident memory and its peak so far beside a bare window's, and the live
// textures, which must be back at the village's count. Further rounds of
// visits must not make the process grow. With --random-play, a random player
// then plays for that many seconds in the same process (clicks and keys
// anywhere, a game opened or left now and then), and the resident memory is
// followed: it must stay under the peak of the first round of visits. The
// random player's clicks sound, and the first sound opens the audio device
// (OpenAL Soft's context and its back ends' libraries, about 12 MB here): the
// visits open it first, as a player's first click does, and the bare window
// opens it too, so that every comparison has the device on both sides.
// Where GNOME Mahjongg is installed (Debian `gnome-mahjongg`, only for this
// comparison), it is started on the same display and its resident memory
// (/proc/PID/smaps_rollup) read once it has settled: the game after its start
// and after visiting every game may take at most 1.2 times that, and its peak
// 1.5 times.
//
//   hollowmere_visits [--check-budgets] [--passes=N] [--random-play=SECONDS] [--per-round]
//   (needs a display: run.sh uses Xvfb)
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/App.h"
#include "assets/ShellAssets.h"
#include "bench/BudgetLine.h"
#include "bench/ProcessClock.h"
#include "bench/ScratchFolder.h"
#include "pairfinder/screens/MemoryTable.h"
#include "platform/Desktop.h"
#include "platform/Headless.h"
#include "platform/MemoryPolicy.h"
#include "platform/raylib.h"
#include "quadrille/screens/CardTable.h"
#include "ui/AssetFiles.h"
#include "ui/Cue.h"
#include "village/SaveData.h"
#include "village/SaveStore.h"

namespace {

constexpr double OpenBudgetMs = 100;
constexpr double MemoryBudgetMb = 150;
// Hollowmere's own share beside the bare window (32 MB on 31 December 2026).
constexpr double OwnMemoryBudgetMb = 40;
// Growth of the resident memory per further round of visits.
constexpr double GrowthBudgetMb = 0.1;
// Beside GNOME Mahjongg's resident memory: after start and after the visits, and the peak.
constexpr double PeerRatioBudget = 1.2;
constexpr double PeerPeakRatioBudget = 1.5;
// How long Mahjongg is given to open its window and draw its board; its memory is read after.
constexpr auto PeerSettling = std::chrono::seconds(6);
constexpr int FramesPerVisit = 120;
constexpr int DefaultPasses = 5;  // visits of each game; the memory is read after the first
// Time enough for the audio thread to open the device after the first sound (13 to 18 ms measured).
constexpr auto SoundDeviceOpening = std::chrono::milliseconds(300);

// The resident memory of a bare window like the game's (same flags and size,
// three cleared frames) in a child process: what the OpenGL driver alone
// takes, which a software driver such as llvmpipe makes large. -1 on failure.
double BareWindowMegabytes() {
  int link[2];
  if (pipe(link) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(link[0]);
    SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT | FLAG_VSYNC_HINT);
    InitWindow(1280, 800, "Bare window");
    InitAudioDevice();
    const std::span<const unsigned char> click = AssetFiles{ShellAssets()}.Read("Sounds/ButtonChosen.wav");
    const Wave wave = LoadWaveFromMemory(".wav", click.data(), static_cast<int>(click.size()));
    const Sound sound = LoadSoundFromWave(wave);
    UnloadWave(wave);
    PlaySound(sound);
    std::this_thread::sleep_for(SoundDeviceOpening);
    for (int i = 0; i < 3 && IsWindowReady(); ++i) {
      BeginDrawing();
      ClearBackground(Color{230, 236, 216, 255});
      EndDrawing();
    }
    const double megabytes = IsWindowReady() ? clocks::StatusMegabytes() : -1;
    const ssize_t written = write(link[1], &megabytes, sizeof megabytes);
    _exit(written == sizeof megabytes ? 0 : 1);
  }
  close(link[1]);
  double megabytes = -1;
  if (child < 0 || read(link[0], &megabytes, sizeof megabytes) != sizeof megabytes) megabytes = -1;
  close(link[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return megabytes;
}

// The resident memory in MB (MiB) of a process from /proc/PID/smaps_rollup; -1 when unreadable.
double ResidentMegabytes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("Rss:")) return std::atof(line.c_str() + 4) / 1024;
  return -1;
}

// GNOME Mahjongg's resident memory once it has opened and drawn its window on
// this display; -1 when it is not installed or did not start.
double PeerMegabytes() {
  // Debian installs games in /usr/games, which is not always on the PATH.
  const char* path = nullptr;
  for (const char* candidate : {"/usr/games/gnome-mahjongg", "/usr/bin/gnome-mahjongg"})
    if (!path && access(candidate, X_OK) == 0) path = candidate;
  if (!path) return -1;
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  // Its settings kept in memory: the run leaves no trace in the user's.
  environment.emplace_back("GSETTINGS_BACKEND=memory");
  environment.emplace_back("NO_AT_BRIDGE=1");
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string program = path;
  char* argv[] = {program.data(), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, path, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  std::this_thread::sleep_for(PeerSettling);
  const double megabytes = ResidentMegabytes(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return megabytes;
}

// Deals a round where the game opens on a choice first, so that its play pictures load too.
void DealRound(App& app, std::string_view key) {
  if (key == "pairfinder") dynamic_cast<pairfinder::MemoryTable&>(*app.Scene).StartRound();
  if (key == "quadrille") dynamic_cast<quadrille::CardTable&>(*app.Scene).Start(quadrille::CardGame::PokerHands);
}

void Frames(App& app, int count) {
  for (int i = 0; i < count; ++i) app.Frame();
}

// Opens the game, plays a while with a round dealt, goes back to the village
// and lets it release the game's pictures; returns the milliseconds from Play
// to the end of the game's first frame.
double Visit(App& app, IGame& game) {
  const auto start = std::chrono::steady_clock::now();
  app.Play(game);
  app.Frame();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  DealRound(app, game.Key());
  Frames(app, FramesPerVisit);
  app.Leave();
  Frames(app, 10);
  return ms;
}

// One line with --per-round (after each round of visits, and every twenty
// seconds of random play): where the resident memory is (private, mapped
// files) and what the heap holds (in use, in mmap'ed blocks).
void PrintSplit(const std::string& label) {
  std::printf("  %s: %.2f MB resident, %.2f private, %.2f files", label.c_str(), clocks::StatusMegabytes(),
              clocks::StatusMegabytes("RssAnon:"), clocks::StatusMegabytes("RssFile:"));
#if defined(__GLIBC__)
  const struct mallinfo2 heap = mallinfo2();
  std::printf("; heap %.2f MB in use, %.2f MB free inside, %.2f MB mapped (%zu blocks)",
              static_cast<double>(heap.uordblks) / (1 << 20), static_cast<double>(heap.fordblks) / (1 << 20),
              static_cast<double>(heap.hblkhd) / (1 << 20), heap.hblks);
#endif
  std::printf("; %d live textures\n", GetLiveTextureCount());
}

// Random play: every frame, now and then the mouse moves somewhere, a button
// or a key is pressed; every four seconds the player leaves the game, or opens
// one from the village. The resident memory is sampled every frame. The budget
// compares it with the visits, which keep their window: when a random click
// turns full screen on (the settings' row), the player turns it off again
// before the next frame, and the few samples of a full-screen window, whose
// buffers are larger, are kept apart.
struct PlayedMemory {
  double StartMb = 0, PeakMb = 0, EndMb = 0;
  long long Frames = 0;
  // Where the peak was reached: the frame, the screen, and the split then.
  long long PeakFrame = 0;
  std::string PeakScreen;
  double PeakPrivateMb = 0, PeakFilesMb = 0;
  int PeakTextures = 0;
  int PeakWidth = 0, PeakHeight = 0;  // the window's size then
  int FullScreenReturns = 0;          // times a click turned full screen on
  double FullScreenPeakMb = 0;        // the highest sample of a full-screen window
};

PlayedMemory PlayRandomly(App& app, double seconds, bool split) {
  std::mt19937 random(17);
  const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  PlayedMemory memory;
  memory.StartMb = memory.PeakMb = clocks::StatusMegabytes();
  const struct { int Width, Height; } window{GetScreenWidth(), GetScreenHeight()};
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  auto nextSwitch = std::chrono::steady_clock::now();
  auto nextSplit = nextSwitch + std::chrono::seconds(20);
  constexpr int Keys[] = {KEY_SPACE, KEY_ENTER, KEY_ESCAPE, KEY_TAB, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};
  while (std::chrono::steady_clock::now() < end) {
    // A player leaves a game by its own way back, which an open dialog covers:
    // the switch waits until no dialog is open (a dialog's buttons act on its scene).
    if (std::chrono::steady_clock::now() >= nextSwitch && !app.Gui->Dialog()) {
      nextSwitch = std::chrono::steady_clock::now() + std::chrono::seconds(4);
      // A game is left before the next is opened, as the village's way back does.
      if (app.Game)
        app.Leave();
      else
        app.Play(*app.Games[std::uniform_int_distribution<std::size_t>(0, app.Games.size() - 1)(random)]);
    }
    if (chance(0.3))
      headless::SetMousePosition(
          {std::uniform_real_distribution<float>(0, static_cast<float>(GetScreenWidth()))(random),
           std::uniform_real_distribution<float>(0, static_cast<float>(GetScreenHeight()))(random)});
    if (chance(0.2)) headless::PressMouseButton();
    if (chance(0.02))
      headless::PressKey(Keys[std::uniform_int_distribution<std::size_t>(0, std::size(Keys) - 1)(random)]);
    if (app.Data().Settings.Fullscreen) {
      app.ToggleFullscreen();
      ++memory.FullScreenReturns;
    }
    app.Frame();
    ++memory.Frames;
    if (app.Data().Settings.Fullscreen || GetScreenWidth() != window.Width || GetScreenHeight() != window.Height) {
      memory.FullScreenPeakMb = std::max(memory.FullScreenPeakMb, clocks::StatusMegabytes());
    } else if (const double now = clocks::StatusMegabytes(); now > memory.PeakMb) {
      memory.PeakMb = now;
      memory.PeakFrame = memory.Frames;
      memory.PeakScreen = app.Game ? app.Game->Key() : "village";
      memory.PeakPrivateMb = clocks::StatusMegabytes("RssAnon:");
      memory.PeakFilesMb = clocks::StatusMegabytes("RssFile:");
      memory.PeakTextures = GetLiveTextureCount();
      memory.PeakWidth = GetScreenWidth();
      memory.PeakHeight = GetScreenHeight();
    }
    if (split && std::chrono::steady_clock::now() >= nextSplit) {
      nextSplit += std::chrono::seconds(20);
      PrintSplit("after " + std::to_string(memory.Frames) + " frames, " + (app.Game ? app.Game->Key() : "village"));
    }
  }
  memory.EndMb = clocks::StatusMegabytes();
  return memory;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  platform::ReturnLargeBlocksToTheSystem();  // as the game's main does
  bool check = false, perRound = false;
  int passes = DefaultPasses;
  double playSeconds = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--check-budgets")
      check = true;
    else if (arg == "--per-round")
      perRound = true;
    else if (arg.starts_with("--passes="))
      passes = std::max(1, std::atoi(argv[i] + 9));
    else if (arg.starts_with("--random-play="))
      playSeconds = std::max(0.0, std::atof(argv[i] + 14));
  }
  try {
    const double bareMb = BareWindowMegabytes();
    const double peerMb = PeerMegabytes();
    screens::ScratchFolder folder;
    App app(SaveStore(folder.Path() / "save.json"));
    SetTargetFPS(0);                   // frames are timed for their work, not for the pacing wait
    app.Gui->Play(Cue::ButtonChosen);  // the first click's sound, which opens the audio device
    Frames(app, 10);
    std::this_thread::sleep_for(SoundDeviceOpening);
    Frames(app, 1);
    const int villageTextures = GetLiveTextureCount();
    const double villageMb = clocks::StatusMegabytes();
    if (perRound) PrintSplit("the village, before any visit");
    std::map<std::string, std::vector<double>> openings;
    double visitedMb = 0, visitPeakMb = 0, secondRoundMb = 0;
    int returnedTextures = 0;
    for (int pass = 0; pass < passes; ++pass) {
      for (const auto& game : app.Games) openings[game->Key()].push_back(Visit(app, *game));
      if (perRound) PrintSplit("round " + std::to_string(pass + 1));
      // The second round is the base of the growth: the first fills caches that stay.
      if (pass == 1) secondRoundMb = clocks::StatusMegabytes();
      if (pass > 0) continue;
      visitedMb = clocks::StatusMegabytes();
      visitPeakMb = clocks::StatusMegabytes("VmHWM:");
      returnedTextures = GetLiveTextureCount();
      std::printf("Resident memory: %.1f MB in the village, %.1f MB after visiting every game (peak %.1f MB)\n",
                  villageMb, visitedMb, visitPeakMb);
      std::printf("  of which %.1f MB private (heap, driver) and %.1f MB mapped files (program, libraries)\n",
                  clocks::StatusMegabytes("RssAnon:"), clocks::StatusMegabytes("RssFile:"));
      std::printf("  a bare window of the same kind takes %.1f MB: Hollowmere's own share is %.1f MB\n", bareMb,
                  visitedMb - bareMb);
      std::printf("Live textures: %d in the village, %d after returning\n", villageTextures, returnedTextures);
      if (peerMb > 0)
        std::printf(
            "GNOME Mahjongg, started on the same display: %.1f MB; the village %.2f times that, after the "
            "visits %.2f, the peak %.2f\n",
            peerMb, villageMb / peerMb, visitedMb / peerMb, visitPeakMb / peerMb);
      else
        std::printf("GNOME Mahjongg is not installed (apt-get install gnome-mahjongg): no peer figure\n");
    }
    const double finalMb = clocks::StatusMegabytes();
    std::printf("After %d visits of each game: %.1f MB resident, %d live textures\n", passes, finalMb,
                GetLiveTextureCount());
    const int laterRounds = passes - 2;
    const double growthMb = laterRounds > 0 ? (finalMb - secondRoundMb) / laterRounds : 0;
    if (laterRounds > 0)
      std::printf("Growth per further round of visits: %.3f MB (%.1f MB after the second round)\n", growthMb,
                  secondRoundMb);
    PlayedMemory played;
    if (playSeconds > 0) {
      played = PlayRandomly(app, playSeconds, perRound);
      std::printf("Random play for %.0f s (%lld frames): %.1f MB at the start, at most %.1f MB, %.1f MB at the end\n",
                  playSeconds, played.Frames, played.StartMb, played.PeakMb, played.EndMb);
      std::printf(
          "  the peak in frame %lld, in %s (window %d x %d): %.1f MB private, %.1f MB mapped files, %d live textures\n",
          played.PeakFrame, played.PeakScreen.c_str(), played.PeakWidth, played.PeakHeight, played.PeakPrivateMb,
          played.PeakFilesMb, played.PeakTextures);
      if (played.FullScreenReturns > 0)
        std::printf("  full screen turned on by a click %d times and off again: at most %.1f MB then\n",
                    played.FullScreenReturns, played.FullScreenPeakMb);
    }
    std::printf("Opening each game from the village, ms to its first frame (median of %d)\n", passes);
    for (const auto& [key, times] : openings) std::printf("  %-12s %6.1f\n", key.c_str(), Median(times));
    if (!check) return 0;
    std::printf("\nBudgets\n");
    bool holds = true;
    for (const auto& [key, times] : openings)
      holds &= budgets::Line("Open/" + key, "first_frame_ms", Median(times), OpenBudgetMs);
    holds &= budgets::Line("Memory/AfterVisits", "resident_mb", visitedMb, MemoryBudgetMb);
    holds &= budgets::Line("Memory/AfterVisits", "own_mb", visitedMb - bareMb, OwnMemoryBudgetMb);
    holds &= budgets::Line("Memory/AfterVisits", "live_textures", returnedTextures, villageTextures);
    if (laterRounds > 0) holds &= budgets::Line("Memory/PerRoundOfVisits", "growth_mb", growthMb, GrowthBudgetMb);
    if (playSeconds > 0) holds &= budgets::Line("Memory/RandomPlay", "peak_mb", played.PeakMb, visitPeakMb);
    if (peerMb > 0) {
      holds &= budgets::Line("Memory/BesideMahjongg", "start_ratio", villageMb / peerMb, PeerRatioBudget);
      holds &= budgets::Line("Memory/BesideMahjongg", "visits_ratio", visitedMb / peerMb, PeerRatioBudget);
      holds &= budgets::Line("Memory/BesideMahjongg", "peak_ratio", visitPeakMb / peerMb, PeerPeakRatioBudget);
    }
    return holds ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
