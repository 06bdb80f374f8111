// The budgets the benchmark program checks when run with --check-budgets, and
// the reporter that keeps every run's results for that check.
#pragma once

#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace budgets {

// One limit on one measure of the benchmarks whose names start with Prefix.
struct Budget {
  std::string Prefix;     // "HeadlessBatching/" for every screen, "Deal/Jadestack" for one kind
  std::string Measure;    // a counter's name, or "cpu_time_ms" / "real_time_ms" per iteration
  double Limit = 0;       // the bound
  bool AtLeast = false;   // a lower bound instead of an upper one
  std::string LimitFrom;  // when set, the bound is this counter of the same run
  std::string Protects;   // what breaking it would cost the player
};

// Every budget of the benchmark program.
const std::vector<Budget>& All();

// What one benchmark run measured.
struct Result {
  std::string Name;
  std::map<std::string, double> Values;  // counters, plus cpu_time_ms and real_time_ms
};

// A console reporter that also keeps the results of every run.
class KeepingReporter final : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that logs stay plain text.
  KeepingReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  std::vector<Result> Results;
};

// Checks every budget against the results, prints one line per check and
// returns the number of broken budgets.
int Check(const std::vector<Result>& results);

}  // namespace budgets
