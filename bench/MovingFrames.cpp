// Frames while something moves, in a real window: every screen of the
// benchmarks (bench/*Bench.cpp: tiles vanishing and gains floating up in
// Jadestack, cards turning in Pairfinder, gains rising in Quadrille, a
// building being placed in the village, ...) drawn by the real App at
// 1280 x 800 with the game's own window set-up and its pacing to 60 frames a
// second, the effects re-armed between frames so that every frame shows them.
// Village/Empty is measured once more with one-button play's ring stepping
// every three frames ("Village/Empty/Ring").
// Per screen: frames a second, processor time per frame over every thread of
// the process (from /proc: the OpenGL driver's threads count), the X server's
// share (the processor time of the display's Xvfb or Xorg over the same
// frames) and the drawing thread alone, the 95th percentile of the frame's
// wall time, and the share of the window's pixels redrawn and presented per
// frame (the window redraws and presents only what changed).
//
// GNOME Mahjongg, where installed, is measured in the same run in a window of
// the same size (bench/PeerProgram.h): its processor time and the X server's
// over the frames it draws (counted from its window's damage) while its hint
// glows after its hint key, and while clicks on its board select tiles (and
// take a pair when two selected match). Every animated screen's cost per frame,
// its own threads and the X server's share, is given as a ratio to the peer's;
// where the peer is not installed, the harness says so and reports its own
// figures alone. --no-peer leaves it out. --size=WIDTHxHEIGHT measures
// another window size (the budgets against the figures before hold for
// 1280 x 800); --large=WIDTHxHEIGHT measures every screen again at that size,
// budgeted at 60 frames a second and at most 1.5 times the first size's cost
// per frame (the display must be that large).
//
// With --shots=FOLDER, each screen's last frame is also written there as a
// PPM picture named after the screen, for comparing the look before and after
// a change to the drawing.
//
//   hollowmere_moving [--check-budgets] [--frames=N] [--filter=TEXT] [--shots=FOLDER] [--size=WxH]
//                     [--large=WxH] [--no-peer]
//   (needs a display, and xdotool for the peer: run.sh uses Xvfb)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/AppScreen.h"
#include "bench/BudgetLine.h"
#include "bench/ChildProgram.h"
#include "bench/PeerProgram.h"
#include "bench/ProcessClock.h"
#include "bench/ScreenBench.h"
#include "bench/WindowFrames.h"
#include "platform/Desktop.h"
#include "platform/raylib.h"

namespace {

int Width = 1280, Height = 800;
// With --large, every screen again in a window this large (0: not measured).
int LargeWidth = 0, LargeHeight = 0;
// Budgets for the large window: 60 frames a second (a paced frame may come a
// little late on a busy machine) and no more than this many times the cost
// per frame of the same screen at the first size.
constexpr double LargeFramesPerSecond = 57;
constexpr double LargeCostRatio = 1.5;
constexpr int WarmUpFrames = 30;
constexpr int DefaultFrames = 180;
// Budget beside the peer: an animated screen's cost per frame (all threads and
// the X server's share) at most this many times the peer's, in a window of
// the first size.
constexpr double PeerCostRatio = 2;

// The screens on which something moves in every frame measured (or, for the
// ring, every third), and what moves: each is budgeted against the peer.
const std::map<std::string, const char*, std::less<>> Animated{
    {"Jadestack/Effects", "a tile selected, the hint glowing, pairs vanishing, gains floating"},
    {"Pairfinder/Play12Cards", "cards turning"},
    {"Pairfinder/Play10Cards", "cards turning"},
    {"Quadrille/PokerHandsHalfFull", "a gain floating up"},
    {"Quadrille/Make21HalfFull", "a gain floating up"},
    {"Village/Empty/Ring", "the ring's step"},
};
// The screens measured once more with the ring stepping, under their name and "/Ring".
const std::vector<std::string> RingScreens{"Village/Empty"};

// Processor time per frame over all threads (ms) of each screen at 1280 x 800
// before the drawing was made cheaper (31 December 2026: this harness built on
// the layer of that day, 4x multisampled, run at a load average of about 15 on
// 15 cores); the budget is a third of it.
const std::map<std::string, double, std::less<>> Before{
    {"Village/Empty", 108.4},
    {"Village/Full", 132.5},
    {"Village/Placing", 126.4},
    {"Settings", 155.3},
    {"Jadestack/Fresh", 151.3},
    {"Jadestack/Effects", 142.4},
    {"Pairfinder/Menu6Players", 158.5},
    {"Pairfinder/Play12Cards", 144.7},
    {"Pairfinder/Play10Cards", 151.4},
    {"Quadrille/RuleChoice", 113.8},
    {"Quadrille/PokerHandsHalfFull", 125.0},
    {"Quadrille/Make21HalfFull", 116.3},
};

struct Figures {
  double FramesPerSecond = 0;
  double CpuMs = 0;                             // all threads, per frame
  double XServerMs = 0;                         // the X server's processor time, per frame
  double MainThreadMs = 0;                      // the drawing thread, per frame
  double SlowFrameMs = 0;                       // 95th percentile of the wall time between frames
  double RedrawnShare = 0, PresentedShare = 0;  // of the window's pixels, per frame
  // What a frame costs the machine: every thread of the process and the X server's share.
  double CostMs() const { return CpuMs + XServerMs; }
};

// The peer's frames over one kind of animation.
struct PeerAnimation {
  double CpuSeconds = 0;  // its threads and the X server's, over the whole watch
  long long Frames = 0;   // frames it drew
  double CostMs() const { return Frames > 0 ? CpuSeconds * 1e3 / static_cast<double>(Frames) : 0; }
};

struct PeerFigures {
  PeerAnimation Hint, Clicks;
  // Its cost per frame over both animations.
  double CostMs() const {
    const long long frames = Hint.Frames + Clicks.Frames;
    return frames > 0 ? (Hint.CpuSeconds + Clicks.CpuSeconds) * 1e3 / static_cast<double>(frames) : 0;
  }
};

// The processor time of the X server so far (0 when it is not on this machine).
double XServerCpuSeconds(pid_t server) { return server > 0 ? clocks::ProcessCpuSeconds(server) : 0; }

// Writes the frame last drawn (still in the back buffer) as a binary PPM.
void WriteShot(const std::string& folder, std::string name) {
  std::replace(name.begin(), name.end(), '/', '-');
  Image image = LoadImageFromScreen();
  if (std::FILE* out = std::fopen((folder + "/" + name + ".ppm").c_str(), "wb")) {
    std::fprintf(out, "P6\n%d %d\n255\n", image.width, image.height);
    const auto* pixels = static_cast<const unsigned char*>(image.data);
    for (int i = 0; i < image.width * image.height; ++i) std::fwrite(pixels + 4 * i, 1, 3, out);
    std::fclose(out);
  }
  UnloadImage(image);
}

Figures Measure(screens::ScreenRun& run, int frames, pid_t server) {
  for (int i = 0; i < WarmUpFrames; ++i) {
    run.Refresh();
    run.Frame();
  }
  std::vector<double> walls;
  walls.reserve(static_cast<std::size_t>(frames));
  const double start = clocks::WallSeconds(), cpu = clocks::ProcessCpuSeconds(), main = clocks::ThreadCpuSeconds();
  const double x = XServerCpuSeconds(server);
  double previous = start;
  double redrawn = 0, presented = 0;
  for (int i = 0; i < frames; ++i) {
    run.Refresh();
    run.Frame();
    const platform::RedrawReport report = GetLastFrameRedraw();
    redrawn += static_cast<double>(report.RedrawnPixels);
    presented += static_cast<double>(report.PresentedPixels);
    const double now = clocks::WallSeconds();
    walls.push_back(now - previous);
    previous = now;
  }
  Figures figures;
  figures.FramesPerSecond = frames / (previous - start);
  figures.CpuMs = (clocks::ProcessCpuSeconds() - cpu) * 1e3 / frames;
  figures.MainThreadMs = (clocks::ThreadCpuSeconds() - main) * 1e3 / frames;
  figures.XServerMs = (XServerCpuSeconds(server) - x) * 1e3 / frames;
  std::sort(walls.begin(), walls.end());
  figures.SlowFrameMs = walls[walls.size() * 95 / 100] * 1e3;
  const double window = static_cast<double>(GetScreenWidth()) * GetScreenHeight() * frames;
  figures.RedrawnShare = redrawn / window;
  figures.PresentedShare = presented / window;
  return figures;
}

// The peer in a window of this size: its hint glowing after its hint key
// (pressed `presses` times, each glow watched for `glow`), then `clicks`
// clicks along the middle of its board, each watched for 0.4 s. Nothing when
// it is not installed.
std::optional<PeerFigures> MeasurePeer(int width, int height, pid_t server, int presses, std::chrono::milliseconds glow,
                                       int clicks) {
  using namespace std::chrono_literals;
  const auto peer = programs::PeerProgram::Start();
  if (!peer) return std::nullopt;
  peer->Resize(width, height);
  const std::string window = peer->Window();
  const programs::WindowFrames frames(window);
  // Keys go to the window under the pointer (no window manager): the pointer
  // rests on its header bar, where nothing lights up.
  programs::Shell("xdotool mousemove --window " + window + " " + std::to_string(width / 2) + " 20");
  std::this_thread::sleep_for(1s);
  const auto watch = [&](const std::function<void()>& act) {
    const double cpu = clocks::ProcessCpuSeconds(peer->Pid()) + XServerCpuSeconds(server);
    const long long before = frames.Count();
    act();
    std::this_thread::sleep_for(100ms);  // the last reports of damage
    return PeerAnimation{clocks::ProcessCpuSeconds(peer->Pid()) + XServerCpuSeconds(server) - cpu,
                         frames.Count() - before};
  };
  PeerFigures figures;
  figures.Hint = watch([&] {
    for (int i = 0; i < presses; ++i) {
      programs::Shell("xdotool key ctrl+h");
      std::this_thread::sleep_for(glow);
    }
  });
  // The board lies in the middle of the window, below the header bar: points
  // across it, each a tile or the gap between two.
  figures.Clicks = watch([&] {
    for (int i = 0; i < clicks; ++i) {
      const int x = width * (20 + 60 * i / std::max(1, clicks - 1)) / 100;
      const int y = height * (i % 2 == 0 ? 45 : 55) / 100;
      programs::Shell("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) +
                      " click 1");
      std::this_thread::sleep_for(400ms);
    }
  });
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  int frames = DefaultFrames;
  bool peer = true;
  std::string filter, shots;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--check-budgets")
      check = true;
    else if (arg.starts_with("--frames="))
      frames = std::max(1, std::atoi(argv[i] + 9));
    else if (arg.starts_with("--filter="))
      filter = arg.substr(9);
    else if (arg.starts_with("--shots="))
      shots = arg.substr(8);
    else if (arg.starts_with("--size="))
      std::sscanf(argv[i] + 7, "%dx%d", &Width, &Height);
    else if (arg.starts_with("--large="))
      std::sscanf(argv[i] + 8, "%dx%d", &LargeWidth, &LargeHeight);
    else if (arg == "--no-peer")
      peer = false;
  }
  const pid_t server = clocks::XServerPid();
  try {
    const auto measureAll = [&](int width, int height) {
      screens::UseRealWindow(width, height);
      std::printf("Moving frames in a real window, %d x %d, paced to 60 a second, %d frames each%s\n", width, height,
                  frames, server > 0 ? "" : " (the X server is not on this machine: its share is not counted)");
      std::printf("  %-30s %6s %14s %10s %8s %14s %12s %9s %9s\n", "screen", "fps", "cpu ms/frame", "before", "X ms",
                  "main thread ms", "p95 frame ms", "redrawn", "presented");
      std::map<std::string, Figures> results;
      const auto measureOne = [&](const std::string& name, const screens::ScreenMaker& make, bool ring) {
        if (name.find(filter) == std::string::npos) return;
        const Figures figures = [&] {
          auto run = make();
          if (ring) run->StepRing();
          const Figures measured = Measure(*run, frames, server);
          if (!shots.empty()) WriteShot(shots, name);
          return measured;
        }();
        results[name] = figures;
        const auto before = Before.find(name);
        const bool comparable = before != Before.end() && width == 1280 && height == 800;
        const std::string today = comparable ? std::to_string(before->second).substr(0, 5) : "-";
        std::printf("  %-30s %6.1f %14.2f %10s %8.2f %14.2f %12.1f %8.1f%% %8.1f%%\n", name.c_str(),
                    figures.FramesPerSecond, figures.CpuMs, today.c_str(), figures.XServerMs, figures.MainThreadMs,
                    figures.SlowFrameMs, figures.RedrawnShare * 100, figures.PresentedShare * 100);
      };
      for (const screens::ScreenCase& screen : screens::Screens()) {
        measureOne(screen.Name, screen.Make, false);
        if (std::find(RingScreens.begin(), RingScreens.end(), screen.Name) != RingScreens.end())
          measureOne(screen.Name + "/Ring", screen.Make, true);
      }
      return results;
    };
    const std::map<std::string, Figures> results = measureAll(Width, Height);
    // The peer beside the animated screens measured, in a window of the same size.
    std::optional<PeerFigures> beside;
    const bool anyAnimated =
        std::any_of(results.begin(), results.end(), [](const auto& result) { return Animated.contains(result.first); });
    if (peer && anyAnimated) {
      const bool brief = frames < 60;  // tools/test.sh's quick run
      // Its processor time is counted in 10 ms ticks: enough frames for a few per cent.
      try {
        beside = MeasurePeer(Width, Height, server, brief ? 1 : 4, std::chrono::milliseconds(brief ? 1000 : 3000),
                             brief ? 5 : 24);
        if (!beside)
          std::printf("\n%s is not installed (apt-get install gnome-mahjongg): Hollowmere's figures alone\n",
                      programs::PeerProgram::Name);
      } catch (const std::exception& error) {
        std::printf("\n%s could not be measured (%s): Hollowmere's figures alone\n", programs::PeerProgram::Name,
                    error.what());
      }
      if (beside) {
        std::printf("\nBeside %s in the same run, its window %d x %d: ms a frame, its threads and the X server's\n",
                    programs::PeerProgram::Name, Width, Height);
        std::printf("  %-44s %8.2f ms over %lld frames\n", "its hint glowing", beside->Hint.CostMs(),
                    beside->Hint.Frames);
        std::printf("  %-44s %8.2f ms over %lld frames\n", "a tile selected, a pair taken (clicks)",
                    beside->Clicks.CostMs(), beside->Clicks.Frames);
        std::printf("  %-44s %8.2f ms\n", "both", beside->CostMs());
        std::printf("  %-30s %-66s %10s %8s\n", "screen", "what moves", "cost ms", "ratio");
        for (const auto& [name, figures] : results)
          if (const auto moving = Animated.find(name); moving != Animated.end()) {
            const std::string ratio =
                beside->CostMs() > 0 ? std::to_string(figures.CostMs() / beside->CostMs()).substr(0, 5) : "-";
            std::printf("  %-30s %-66s %10.2f %8s\n", name.c_str(), moving->second, figures.CostMs(), ratio.c_str());
          }
        if (beside->CostMs() <= 0) std::printf("  (no frame of the peer was counted: no ratio)\n");
      }
    }
    std::map<std::string, Figures> large;
    if (LargeWidth > 0) {
      std::printf("\n");
      large = measureAll(LargeWidth, LargeHeight);
    }
    if (!check) return 0;
    bool holds = true;
    if (Width == 1280 && Height == 800) {
      std::printf("\nBudgets (a third of the processor time per frame before)\n");
      for (const auto& [name, figures] : results)
        if (const auto before = Before.find(name); before != Before.end())
          holds &= budgets::Line("Moving/" + name, "cpu_ms", figures.CpuMs, before->second / 3);
      if (beside && beside->CostMs() > 0) {
        std::printf(
            "\nBudgets beside %s (an animated screen's cost a frame, the X server's share included, at "
            "most %.0f times the peer's)\n",
            programs::PeerProgram::Name, PeerCostRatio);
        for (const auto& [name, figures] : results)
          if (Animated.contains(name))
            holds &= budgets::Line("Moving/" + name, "cost_ratio_to_peer", figures.CostMs() / beside->CostMs(),
                                   PeerCostRatio);
      }
    }
    if (!large.empty()) {
      std::printf(
          "\nBudgets at %d x %d (every screen at 60 frames a second, and at most %.1f times its cost at "
          "%d x %d)\n",
          LargeWidth, LargeHeight, LargeCostRatio, Width, Height);
      for (const auto& [name, figures] : large) {
        const std::string run = "Moving/" + std::to_string(LargeWidth) + "x" + std::to_string(LargeHeight) + "/" + name;
        holds &= budgets::Line(run, "fps", figures.FramesPerSecond, LargeFramesPerSecond, true);
        holds &= budgets::Line(run, "cpu_ms", figures.CpuMs, results.at(name).CpuMs * LargeCostRatio);
        holds &= budgets::Line(run, "cost_ms", figures.CostMs(), results.at(name).CostMs() * LargeCostRatio);
      }
    }
    return holds ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
