// A still screen in a real window: the real `hollowmere` executable, started
// for each screen on a save written for it, is brought to the screen with the
// mouse and keyboard (xdotool), left alone for 2 s, then watched for 10 s (on
// one screen with the mouse moving over the title, which does not react, and
// on one, in a 1280 x 800 window, over the games' Play buttons): the
// processor time of all its threads (utime + stime from /proc/PID/stat) and the
// frames it presented (counted by a probe preloaded into it). When GNOME
// Mahjongg is installed it is measured the same way beside it, still and with
// the mouse moving over its title (its frames are not counted: it draws with
// GTK, not GLFW). One screen is watched with a
// resting gamepad played by a second preloaded probe (bench/RestingGamepad.cpp).
//
//   hollowmere_idle [--check-budgets] [--seconds=N] [--shots=FOLDER] [--game=PATH] [--filter=TEXT]
//   (--game measures another build of the game, such as an older one, the same way;
//   --filter measures only the screens whose name holds TEXT, and nothing beside them)
//   (needs a display of 1920 x 1200, xdotool, and ImageMagick for --shots: run.sh uses Xvfb)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/BudgetLine.h"
#include "bench/ChildProgram.h"
#include "bench/PeerProgram.h"
#include "bench/ProcessClock.h"
#include "bench/ScratchFolder.h"
#include "village/SaveData.h"
#include "village/SaveStore.h"

namespace {

using namespace std::chrono_literals;
using programs::Shell;

constexpr double CpuBudgetPercent = 1;          // of one core
constexpr double PointerCpuBudgetPercent = 2;   // of one core, while the mouse moves over nothing
constexpr double ButtonsCpuBudgetPercent = 10;  // of one core, while the mouse moves over buttons (1280 x 800)
constexpr auto Settle = 2s;                     // after the last input

// One screen to measure: how its save is made and how the player gets there.
struct IdleScreen {
  const char* Name;
  std::function<void(SaveData&)> Prepare;
  std::vector<std::string> Route;  // xdotool commands ("click X Y", "key Escape"), in canvas units
  bool Gamepad = false;            // a gamepad is plugged in and left alone (bench/RestingGamepad.cpp)
  bool PointerMoving = false;      // the mouse moves to and fro over the title, which does not react
  bool OverButtons = false;        // in a 1280 x 800 window, the mouse moves up and down over the Play buttons
};

std::string GamePath = HOLLOWMERE_GAME_PATH;  // the executable measured

struct Measured {
  double CpuPercent = 0;  // of one core
  long long Frames = -1;  // -1: not counted
};

void FullVillage(SaveData& data) {
  for (auto& plot : data.Village.Plots) plot = BuildingKind::Fence;
}

void Rich(SaveData& data) {
  data.Village.Resources.Add(ResourceBag::Of({{Resource::Blossom, 9}, {Resource::Seed, 9}}).Counts);
}

long long ReadCount(const std::string& path) {
  std::ifstream in(path);
  long long count = -1;
  in >> count;
  return count < 0 ? 0 : count;
}

// Watches for `seconds`; `during` (if any) runs until the watch ends.
Measured Watch(pid_t pid, const std::string& countFile, std::chrono::seconds seconds,
               const std::function<void(std::chrono::steady_clock::time_point)>& during = {}) {
  const double cpu = clocks::ProcessCpuSeconds(pid);
  const long long frames = countFile.empty() ? -1 : ReadCount(countFile);
  const auto end = std::chrono::steady_clock::now() + seconds;
  if (during) during(end);
  std::this_thread::sleep_until(end);
  Measured m;
  m.CpuPercent = (clocks::ProcessCpuSeconds(pid) - cpu) / static_cast<double>(seconds.count()) * 100;
  if (!countFile.empty()) m.Frames = ReadCount(countFile) - frames;
  return m;
}

// Moves the mouse to and fro along 200 pixels at the window's top left, about
// 100 moves a second, until the watch ends.
std::function<void(std::chrono::steady_clock::time_point)> PointerToAndFro(const std::string& window) {
  return [window](std::chrono::steady_clock::time_point end) {
    for (int x = 0; std::chrono::steady_clock::now() < end; ++x)
      Shell("xdotool mousemove --window " + window + " " + std::to_string(80 + x % 40 * 5) + " 60");
  };
}

Measured MeasureHollowmere(const IdleScreen& screen, ScanSpeed oneButton, std::chrono::seconds seconds,
                           const std::string& shots) {
  screens::ScratchFolder folder;
  SaveData data;
  data.Settings.Maximized = false;
  data.Settings.WindowWidth = 1600;
  data.Settings.WindowHeight = 1000;
  if (screen.OverButtons) {
    data.Settings.WindowWidth = 1280;
    data.Settings.WindowHeight = 800;
  }
  data.Settings.OneButton = oneButton;
  if (screen.Prepare) screen.Prepare(data);
  const std::string save = (folder.Path() / "save.json").string();
  if (!SaveStore(save).Save(data)) throw std::runtime_error("cannot write the save file");
  const std::string count = (folder.Path() / "presented").string();
  const std::string errors = (folder.Path() / "stderr.txt").string();
  const std::string preload =
      std::string(HOLLOWMERE_COUNTER_PATH) + (screen.Gamepad ? ":" HOLLOWMERE_GAMEPAD_PATH : "");
  const pid_t pid =
      programs::Spawn({GamePath, save}, {"LD_PRELOAD=" + preload, "HOLLOWMERE_PRESENT_COUNT=" + count}, errors);
  try {
    const std::string window = programs::WaitForWindow("Hollowmere", pid, errors);
    std::this_thread::sleep_for(1500ms);  // the village's pictures
    for (const std::string& step : screen.Route) {
      std::istringstream words(step);
      std::string verb, a, b;
      words >> verb >> a >> b;
      if (verb == "click")
        Shell("xdotool mousemove --window " + window + " " + a + " " + b + " sleep 0.15 click 1");
      else
        Shell("xdotool key " + a);
      std::this_thread::sleep_for(1500ms);  // a game's pictures load on opening
    }
    Shell("xdotool mousemove --window " + window + " 1599 999");  // over nothing that lights up
    std::this_thread::sleep_for(Settle);
    // The picture of the screen, to see that the route got there (before the watch: ImageMagick's
    // import reads the screen, which draws nothing in the window).
    if (!shots.empty()) Shell("import -window root '" + shots + "/" + screen.Name + ".png'");
    // The title, "Hollowmere" at the top left, lights up nothing: a move there changes no pixel.
    std::function<void(std::chrono::steady_clock::time_point)> pointer;
    if (screen.PointerMoving) pointer = PointerToAndFro(window);
    // Down the column of the games' cards: onto and off each Play button and card in turn.
    if (screen.OverButtons)
      pointer = [&](std::chrono::steady_clock::time_point end) {
        for (int y = 0; std::chrono::steady_clock::now() < end; ++y)
          Shell("xdotool mousemove --window " + window + " 1040 " + std::to_string(200 + y % 72 * 5));
      };
    const Measured m = Watch(pid, count, seconds, pointer);
    programs::Stop(pid);
    return m;
  } catch (...) {
    programs::Stop(pid);
    throw;
  }
}

// The peer, when installed: the same watch, without input, and then with the
// mouse moving over its header bar's title (which does not react).
bool MeasurePeer(std::chrono::seconds seconds, const std::string& shots, Measured& m, Measured& moving) {
  try {
    const auto peer = programs::PeerProgram::Start();
    if (!peer) return false;
    std::this_thread::sleep_for(Settle);
    if (!shots.empty()) Shell("import -window root '" + shots + "/" + programs::PeerProgram::Name + ".png'");
    m = Watch(peer->Pid(), "", seconds);
    // Its title is centred in the header bar: the same moves, from its middle.
    const std::string window = peer->Window();
    const std::string width = Shell("xdotool getwindowgeometry --shell " + window + " | sed -n 's/^WIDTH=//p'");
    const int middle = std::max(0, std::atoi(width.c_str()) / 2 - 100);
    moving = Watch(peer->Pid(), "", seconds, [window, middle](std::chrono::steady_clock::time_point end) {
      for (int x = 0; std::chrono::steady_clock::now() < end; ++x)
        Shell("xdotool mousemove --window " + window + " " + std::to_string(middle + x % 40 * 5) + " 20");
    });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string Frames(long long frames) { return frames < 0 ? "—" : std::to_string(frames); }

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  long seconds = 10;
  std::string shots;   // a folder for a picture of each screen as measured
  std::string filter;  // only the screens whose name holds it
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--check-budgets")
      check = true;
    else if (arg.starts_with("--seconds="))
      seconds = std::max(1L, std::atol(argv[i] + 10));
    else if (arg.starts_with("--shots="))
      shots = std::string(arg.substr(8));
    else if (arg.starts_with("--game="))
      GamePath = std::string(arg.substr(7));
    else if (arg.starts_with("--filter="))
      filter = std::string(arg.substr(9));
  }
  const std::chrono::seconds window{seconds};
  const std::vector<IdleScreen> screens{
      {"village, empty", {}, {}},
      {"village, mouse over title", {}, {}, false, true},
      {"village, mouse over buttons", {}, {}, false, false, true},
      {"village, full", FullVillage, {}},
      {"placing a building", Rich, {"click 1302 269", "click 1300 425"}},
      {"village, gamepad plugged in", {}, {}, true},
      {"settings dialog", {}, {"click 1442 78"}},
      {"Jadestack", {}, {"click 1300 356"}},
      {"Pairfinder menu", {}, {"click 1300 473"}},
      {"Pairfinder round", {}, {"click 1300 473", "click 266 916"}},
      {"Quadrille rule choice", {}, {"click 1300 590"}},
      {"Quadrille Poker Hands", {}, {"click 1300 590", "click 410 810"}},
      {"Quadrille Make 21", {}, {"click 1300 590", "click 1190 810"}},
  };
  try {
    std::printf("Idle in a real window: %ld s after %lld s without input, processor time of all threads\n", seconds,
                static_cast<long long>(Settle.count()));
    std::printf("  %-28s %10s %8s\n", "screen", "cpu %core", "frames");
    bool holds = true;
    std::vector<std::pair<std::string, Measured>> results;
    for (const IdleScreen& screen : screens) {
      if (std::string_view(screen.Name).find(filter) == std::string_view::npos) continue;
      const Measured m = MeasureHollowmere(screen, ScanSpeed::Off, window, shots);
      std::printf("  %-28s %10.2f %8s\n", screen.Name, m.CpuPercent, Frames(m.Frames).c_str());
      results.emplace_back(screen.Name, m);
    }
    // One-button play at the middle pace (1.6 s a step): a frame for each step of the ring.
    const double step = 1.6;
    const double steps = std::ceil(static_cast<double>(seconds) / step);
    std::optional<Measured> ring;
    if (std::string_view("village, one-button play").find(filter) != std::string_view::npos) {
      ring = MeasureHollowmere(screens.front(), ScanSpeed::Medium, window, "");
      std::printf("  %-28s %10.2f %8s   (at most %.0f ring steps)\n", "village, one-button play", ring->CpuPercent,
                  Frames(ring->Frames).c_str(), steps);
    }
    // Only the screens asked for when filtered; otherwise the peer beside them.
    Measured peer, peerMoving;
    if (filter.empty() && MeasurePeer(window, shots, peer, peerMoving)) {
      std::printf("  %-28s %10.2f %8s\n", "GNOME Mahjongg (peer)", peer.CpuPercent, Frames(peer.Frames).c_str());
      std::printf("  %-28s %10.2f %8s\n", "GNOME Mahjongg, mouse moving", peerMoving.CpuPercent,
                  Frames(peerMoving.Frames).c_str());
    } else if (filter.empty()) {
      std::printf("  GNOME Mahjongg is not installed (apt-get install gnome-mahjongg): no peer figure\n");
    }
    if (!check) return 0;
    std::printf("\nBudgets\n");
    for (const auto& [name, m] : results) {
      if (name.find("mouse over buttons") != std::string::npos) {
        holds &= budgets::Line("Idle/" + name, "cpu_percent_of_a_core", m.CpuPercent, ButtonsCpuBudgetPercent);
        continue;  // its frames are the hover's
      }
      const bool pointer = name.find("mouse over") != std::string::npos;
      holds &= budgets::Line("Idle/" + name, "cpu_percent_of_a_core", m.CpuPercent,
                             pointer ? PointerCpuBudgetPercent : CpuBudgetPercent);
      holds &= budgets::Line("Idle/" + name, "frames_presented", static_cast<double>(m.Frames), 0);
    }
    if (ring)
      holds &= budgets::Line("Idle/village, one-button play", "frames_presented", static_cast<double>(ring->Frames),
                             steps + 1);
    return holds ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
