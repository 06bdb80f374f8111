/*
 * Collects benchmark results and holds them against a fixed list of limits. ReportRuns stores the
 * counters and times of each usable run in Results, then lets the console reporter print as usual.
 * Check takes such results once the runs are over, pairs each budget with the results it applies
 * to, and prints and counts through Line.
 */
#include "bench/Budgets.h"

#include <cstdio>

#include "bench/BudgetLine.h"

namespace budgets {

namespace {

// The multiplier is the number of units in a second, so 250 microseconds become 250 * 1e3 / 1e6 =
// 0.25 ms.
double ToMilliseconds(double time, benchmark::TimeUnit unit) {
  return time * 1e3 / benchmark::GetTimeUnitMultiplier(unit);
}

std::optional<double> Find(const Result& result, const std::string& measure) {
  const auto at = result.Values.find(measure);
  if (at == result.Values.end()) return std::nullopt;
  return at->second;
}

// A run that fits the prefix but lacks the measure is passed over rather than broken. The prefix
// "Deal/Jadestack" also takes in "Deal/Jadestack/200FailedAttempts", so that worst case is held to
// the same 5 ms.
bool Applies(const Budget& budget, const Result& result) {
  return result.Name.compare(0, budget.Prefix.size(), budget.Prefix) == 0 && Find(result, budget.Measure);
}

}  // namespace

const std::vector<Budget>& All() {
  static const std::vector<Budget> all{
      {"HeadlessBatching/", "cpu_ms", 0.5, false, "",
       "frames that leave the processor idle most of the time on an old laptop: no fan, a long battery"},
      {"HeadlessBatching/", "draw_calls", 0, false, "draw_limit",
       "shapes and both fonts in one batch: the GPU work grows with the pictures, never with text"},
      // Under half an allocation a frame is where the quarters fall in a periodic screen (the ring's
      // steps allocate a little, and one quarter can hold a step more than the other); a real growth
      // adds at least one allocation every few frames, hundreds over a quarter.
      {"HeadlessBatching/", "alloc_growth", 0.5, false, "",
       "a frame costs the same after an hour of play as after a minute"},
      {"HeadlessBatching/", "live_growth", 0, false, "", "frames keep no memory: a long session does not grow"},
      {"HeadlessBatching/", "saves", 0, false, "", "frames that change nothing write nothing to the disk"},
      {"Save/Written", "idle_saves", 0, false, "", "an idle village writes no save file"},
      {"Save/Written", "change_saves", 1, true, "", "a change is saved at the end of its frame"},
      {"Save/WithoutSync/RamDisk", "real_time_ms", 0.5, false, "",
       "saving in the frame of a change never shows as a stutter"},
      {"Save/WithoutSync/Disk", "cpu_time_ms", 0.5, false, "",
       "the processor's share of a save on the disk stays small"},
      {"Deal/Jadestack", "cpu_time_ms", 5, false, "", "a new board or a shuffle appears within the frame it was asked"},
      {"Deal/Pairfinder", "cpu_time_ms", 0.1, false, "", "a new round starts at once"},
      {"Deal/Quadrille", "cpu_time_ms", 0.1, false, "", "a new round starts at once"},
  };
  return all;
}

void KeepingReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Failed runs have no meaningful times, and aggregates such as a mean would repeat runs
    // already kept.
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    Result result{run.benchmark_name(), {}};
    for (const auto& [name, counter] : run.counters) result.Values[name] = counter.value;
    // The adjusted times are per iteration in the run's own unit, so they are converted to make
    // limits comparable between benchmarks.
    result.Values["cpu_time_ms"] = ToMilliseconds(run.GetAdjustedCPUTime(), run.time_unit);
    result.Values["real_time_ms"] = ToMilliseconds(run.GetAdjustedRealTime(), run.time_unit);
    Results.push_back(std::move(result));
  }
  ConsoleReporter::ReportRuns(runs);
}

int Check(const std::vector<Result>& results) {
  int broken = 0;
  std::printf("\nBudgets\n");
  for (const Budget& budget : All()) {
    int checked = 0;
    for (const Result& result : results) {
      if (!Applies(budget, result)) continue;
      ++checked;
      // Applies has already found this measure, so the optional holds a value.
      const double value = *Find(result, budget.Measure);
      // draw_calls takes its bound from the run's draw_limit counter; without that counter the
      // bound is 0, and a single draw call breaks the budget.
      const double limit = budget.LimitFrom.empty() ? budget.Limit : Find(result, budget.LimitFrom).value_or(0);
      // Counted per result: one budget that fails on three runs adds three.
      if (!Line(result.Name, budget.Measure, value, limit, budget.AtLeast)) ++broken;
    }
    // A budget that no run measured is listed but not counted as broken, so running only some
    // benchmarks can still pass.
    if (checked == 0)
      std::printf("  %-6s %-44s %-13s (no run measured it)\n", "--", budget.Prefix.c_str(), budget.Measure.c_str());
  }
  std::printf(broken == 0 ? "Every budget holds.\n" : "%d budget(s) broken.\n", broken);
  return broken;
}

}  // namespace budgets
