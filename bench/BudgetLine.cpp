/*
 * Judges one value against an inclusive bound and prints the verdict; text lengths are passed
 * along because a string_view need not be null-terminated.
 */
#include "bench/BudgetLine.h"

#include <cstdio>

namespace budgets {

bool Line(std::string_view run, std::string_view measure, double value, double limit, bool atLeast) {
  const bool holds = atLeast ? value >= limit : value <= limit;
  std::printf("  %-6s %-44.*s %-13.*s %10.4g %s %-10.4g\n", holds ? "ok" : "BROKEN", static_cast<int>(run.size()),
              run.data(), static_cast<int>(measure.size()), measure.data(), value, atLeast ? ">=" : "<=", limit);
  return holds;
}

}  // namespace budgets
