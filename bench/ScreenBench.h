// Screen benchmarks: real frames of real screens through the headless back
// end, with the real fonts and pictures. They time what the program does
// before OpenGL: the screens' work, building the vertex stream and batching
// it into draw calls; the headless Draw, Clear and Present do nothing, so no
// driver, rasterizing or swap is in the figures (bench/MovingFrames measures
// those in a real window). Each screen registers itself with AddScreen; main
// turns every registration into two benchmarks, "HeadlessBatching/<name>" and
// "HeadlessBatching/<name>/Ring" (one-button play on, the ring stepping every
// three frames), each running a fixed number of frames.
//
// Counters of a screen benchmark:
//   cpu_ms        median CPU time of one frame (this thread), milliseconds
//   draw_calls    GPU draw calls (batch flushes) of a frame
//   pictures      pictures (textured quads) drawn in that frame
//   draw_limit    2 x pictures + 1: what the draw calls may reach when shapes
//                 and text share one batch and only pictures break it
//   allocs        heap allocations per frame
//   alloc_growth  allocations per frame in the last quarter of the run minus
//                 those in the first quarter
//   live_growth   heap blocks still held at the end minus those held after the
//                 first quarter (what frames keep and never free)
//   saves         save files written during the measured frames, which change nothing
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace screens {

// One screen made ready for timing.
class ScreenRun {
 public:
  virtual ~ScreenRun() = default;
  // Runs one whole frame.
  virtual void Frame() = 0;
  // Runs between frames, untimed: re-arms effects that would otherwise end
  // (a turning card, a floating label), so that every frame shows them.
  virtual void Refresh() {}
  // Switches one-button play on with a ring that steps every three frames.
  virtual void StepRing() = 0;
  // How many times the save file has been written since the run began.
  virtual int Saves() const { return 0; }
};

// Makes a screen ready for timing.
using ScreenMaker = std::function<std::unique_ptr<ScreenRun>()>;

// One screen to measure.
struct ScreenCase {
  std::string Name;  // the benchmark's name after "HeadlessBatching/", such as "Village/Full"
  ScreenMaker Make;  // brings the screen into the state measured
};

// Adds a screen; call from a static initializer. Returns true.
bool AddScreen(std::string name, ScreenMaker make);
// The screens added so far, in the order they were added.
const std::vector<ScreenCase>& Screens();

// Registers "HeadlessBatching/<name>" and "HeadlessBatching/<name>/Ring" for every screen, each
// running `frames` measured frames after a short warm-up.
void RegisterScreenBenchmarks(int frames);

// Times the run's frames inside the benchmark loop and sets the counters above.
void MeasureFrames(benchmark::State& state, ScreenRun& run);

}  // namespace screens
