// The benchmark program: `hollowmere_bench [--check-budgets] [--frames=N]
// [Google Benchmark flags]`. With --check-budgets it checks every budget
// after the runs and exits non-zero when one is broken. --frames sets how many
// frames each screen benchmark measures (2000 by default).
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Budgets.h"
#include "bench/ScreenBench.h"

int main(int argc, char** argv) {
  bool check = false;
  int frames = 2000;
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--check-budgets") {
      check = true;
    } else if (arg.substr(0, 9) == "--frames=") {
      frames = std::atoi(argv[i] + 9);
      if (frames < 1) {
        std::fprintf(stderr, "--frames needs a positive number\n");
        return 2;
      }
    } else {
      rest.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;
  screens::RegisterScreenBenchmarks(frames);

  budgets::KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return check && budgets::Check(reporter.Results) > 0 ? 1 : 0;
}
