// The screens the benchmarks run, shared by the headless benchmark program and
// the real-window moving-frames harness.
#include <utility>

#include "bench/ScreenBench.h"

namespace screens {

namespace {

std::vector<ScreenCase>& Registry() {
  static std::vector<ScreenCase> cases;
  return cases;
}

}  // namespace

bool AddScreen(std::string name, ScreenMaker make) {
  Registry().push_back({std::move(name), std::move(make)});
  return true;
}

const std::vector<ScreenCase>& Screens() { return Registry(); }

}  // namespace screens
