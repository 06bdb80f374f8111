// The one line a budget check prints, shared by the benchmark program and the
// start-up and memory harnesses so that run.sh shows one format.
#pragma once

#include <string_view>

namespace budgets {

// Prints "ok" or "BROKEN" with the run, the measure, its value and the bound;
// returns whether the budget holds.
bool Line(std::string_view run, std::string_view measure, double value, double limit, bool atLeast = false);

}  // namespace budgets
