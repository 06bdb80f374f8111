// Runs each seed of the monkey in a forked child process, a few at a time, so
// that a crash or a sanitizer's abort in one seed is reported with that seed
// and the other seeds still run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace seedprocesses {

// What became of one seed's child.
struct Outcome {
  std::uint32_t Seed = 0;
  bool Passed = false;  // the child ran the body to the end and it returned true
  std::string Death;    // "" when the child exited; otherwise how it died
};

// Runs body(seed) for the seeds first, first + 1, ... (count of them), at most
// jobs at a time, each in a child of its own. With one job the children write
// straight to standard output; with more, each child's output (standard
// output and error) is held in a file and printed whole when the child ends.
// done is called in the parent for every seed, in the order the children end.
void Run(std::uint32_t first, int count, int jobs, const std::function<bool(std::uint32_t)>& body,
         const std::function<void(const Outcome&)>& done);

}  // namespace seedprocesses
