/*
 * Registers two benchmarks for each known screen, one as it opens and one after a ring step, and
 * measures their frames. A run builds its screen, draws warm-up frames, times the rest in
 * MeasureFrames and only then draws one more with the drawing log on, so the log's cost stays out
 * of the timings. The results leave as counters on the benchmark state.
 */
#include "bench/ScreenBench.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <numeric>
#include <utility>

#include "bench/AllocationCounter.h"
#include "platform/Desktop.h"
#include "platform/Headless.h"

namespace screens {

namespace {

constexpr int WarmUpFrames = 30;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  // For an even count this is the upper of the two middle values: of four, the one at index 2.
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

double MeanOf(const std::vector<std::uint64_t>& values, std::size_t from, std::size_t to) {
  if (to <= from) return 0;
  const auto sum = std::accumulate(values.begin() + static_cast<std::ptrdiff_t>(from),
                                   values.begin() + static_cast<std::ptrdiff_t>(to), std::uint64_t{0});
  return static_cast<double>(sum) / static_cast<double>(to - from);
}

// One frame with the drawing log on, to see which calls the frame made.
void CountPictures(benchmark::State& state, ScreenRun& run) {
  headless::SetLogging(true);
  run.Refresh();
  run.Frame();
  int pictures = 0;
  std::size_t triangles = 0;
  for (const headless::DrawCall& call : headless::LastFrame().Calls) {
    if (call.Kind == headless::DrawKind::Texture && !call.Triangles.empty()) ++pictures;
    triangles += call.Triangles.size() / 3;
  }
  headless::SetLogging(false);
  state.counters["draw_calls"] = GetDrawCallCount();
  state.counters["pictures"] = pictures;
  // Three pictures give a limit of 7: one call for each, and one for each of the four stretches
  // before, between and after them.
  state.counters["draw_limit"] = 2 * pictures + 1;
  state.counters["triangles"] = static_cast<double>(triangles);
}

void RunScreen(benchmark::State& state, const ScreenMaker& make, bool ring) {
  std::unique_ptr<ScreenRun> run = make();
  if (ring) run->StepRing();
  headless::SetLogging(false);
  // Work a screen does only in its first frames happens here, before the counters start.
  for (int i = 0; i < WarmUpFrames; ++i) {
    run->Refresh();
    run->Frame();
  }
  MeasureFrames(state, *run);
  CountPictures(state, *run);
}

}  // namespace

void RegisterScreenBenchmarks(int frames) {
  for (const ScreenCase& screen : Screens()) {
    for (bool ring : {false, true}) {
      const std::string name = "HeadlessBatching/" + screen.Name + (ring ? "/Ring" : "");
      // The maker is copied into the lambda because the benchmark runs later, after this loop has
      // ended.
      benchmark::RegisterBenchmark(
          name.c_str(), [make = screen.Make, ring](benchmark::State& state) { RunScreen(state, make, ring); })
          ->Iterations(frames)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

void MeasureFrames(benchmark::State& state, ScreenRun& run) {
  const auto frames = static_cast<std::size_t>(state.max_iterations);
  const std::size_t quarter = std::max<std::size_t>(frames / 4, 1);
  std::vector<double> cpu;
  std::vector<std::uint64_t> allocs;
  // Room for every frame up front, so the push_backs below do not allocate and shift the live
  // count.
  cpu.reserve(frames);
  allocs.reserve(frames);
  std::int64_t liveAfterQuarter = allocations::Live();
  const int savesBefore = run.Saves();
  for (auto _ : state) {
    run.Refresh();
    // Read after Refresh, so that only what Frame allocates is counted.
    const std::uint64_t before = allocations::Made();
    const double start = ThreadCpuSeconds();
    run.Frame();
    const double end = ThreadCpuSeconds();
    allocs.push_back(allocations::Made() - before);
    cpu.push_back(end - start);
    if (cpu.size() == quarter) liveAfterQuarter = allocations::Live();
  }
  const std::int64_t liveGrowth = allocations::Live() - liveAfterQuarter;
  const std::size_t n = cpu.size();
  state.counters["cpu_ms"] = Median(cpu) * 1e3;
  state.counters["allocs"] = MeanOf(allocs, 0, n);
  // The last quarter against the first: with 200 frames, the mean of frames 150 to 199 less that
  // of 0 to 49. With fewer than two quarters, as in a run of one frame, the ranges would overlap
  // and the figure is 0.
  state.counters["alloc_growth"] = n >= 2 * quarter ? MeanOf(allocs, n - quarter, n) - MeanOf(allocs, 0, quarter) : 0;
  state.counters["live_growth"] = static_cast<double>(liveGrowth);
  run.Refresh();  // notices a save written by the last frame
  state.counters["saves"] = run.Saves() - savesBefore;
}

}  // namespace screens
