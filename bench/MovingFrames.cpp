// Frames while something moves, in a real window: every screen of the
// benchmarks (bench/*Bench.cpp: tiles vanishing and gains floating up in
// Jadestack, cards turning in Pairfinder, gains rising in Quadrille, a
// building being placed in the village, ...) drawn by the real App at
// 1280 x 800 with the game's own window set-up and its pacing to 60 frames a
// second, the effects re-armed between frames so that every frame shows them.
// Per screen: frames a second, processor time per frame over every thread of
// the process (from /proc: the OpenGL driver's threads count) and of the
// drawing thread alone, the 95th percentile of the frame's wall time, and the
// share of the window's pixels redrawn and presented per frame (the window
// redraws and presents only what changed). --size=WIDTHxHEIGHT measures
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
//                     [--large=WxH]
//   (needs a display: run.sh uses Xvfb)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/AppScreen.h"
#include "bench/BudgetLine.h"
#include "bench/ProcessClock.h"
#include "bench/ScreenBench.h"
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
  double MainThreadMs = 0;                      // the drawing thread, per frame
  double SlowFrameMs = 0;                       // 95th percentile of the wall time between frames
  double RedrawnShare = 0, PresentedShare = 0;  // of the window's pixels, per frame
};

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

Figures Measure(screens::ScreenRun& run, int frames) {
  for (int i = 0; i < WarmUpFrames; ++i) {
    run.Refresh();
    run.Frame();
  }
  std::vector<double> walls;
  walls.reserve(static_cast<std::size_t>(frames));
  const double start = clocks::WallSeconds(), cpu = clocks::ProcessCpuSeconds(), main = clocks::ThreadCpuSeconds();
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
  std::sort(walls.begin(), walls.end());
  figures.SlowFrameMs = walls[walls.size() * 95 / 100] * 1e3;
  const double window = static_cast<double>(GetScreenWidth()) * GetScreenHeight() * frames;
  figures.RedrawnShare = redrawn / window;
  figures.PresentedShare = presented / window;
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  int frames = DefaultFrames;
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
  }
  try {
    const auto measureAll = [&](int width, int height) {
      screens::UseRealWindow(width, height);
      std::printf("Moving frames in a real window, %d x %d, paced to 60 a second, %d frames each\n", width, height,
                  frames);
      std::printf("  %-30s %6s %14s %10s %14s %12s %9s %9s\n", "screen", "fps", "cpu ms/frame", "before",
                  "main thread ms", "p95 frame ms", "redrawn", "presented");
      std::map<std::string, Figures> results;
      for (const screens::ScreenCase& screen : screens::Screens()) {
        if (screen.Name.find(filter) == std::string::npos) continue;
        const Figures figures = [&] {
          auto run = screen.Make();
          const Figures measured = Measure(*run, frames);
          if (!shots.empty()) WriteShot(shots, screen.Name);
          return measured;
        }();
        results[screen.Name] = figures;
        const auto before = Before.find(screen.Name);
        const bool comparable = before != Before.end() && width == 1280 && height == 800;
        const std::string today = comparable ? std::to_string(before->second).substr(0, 5) : "-";
        std::printf("  %-30s %6.1f %14.2f %10s %14.2f %12.1f %8.1f%% %8.1f%%\n", screen.Name.c_str(),
                    figures.FramesPerSecond, figures.CpuMs, today.c_str(), figures.MainThreadMs, figures.SlowFrameMs,
                    figures.RedrawnShare * 100, figures.PresentedShare * 100);
      }
      return results;
    };
    const std::map<std::string, Figures> results = measureAll(Width, Height);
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
      }
    }
    return holds ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
