#include "village/RandomDraw.h"

#include <cstdint>

static_assert(std::mt19937::min() == 0 && std::mt19937::max() == 0xFFFFFFFFu);

int RandomIndex(std::mt19937& random, int count) {
  // Drop the top sliver of the 32-bit range that would bias the remainder.
  constexpr std::uint64_t range = std::uint64_t{1} << 32;
  const auto n = static_cast<std::uint64_t>(count);
  const std::uint64_t limit = range - range % n;
  // A draw is kept with a chance above one half, so a working generator never comes near the
  // bound; it keeps a broken one from drawing for ever, at the price of a slight bias.
  constexpr int kMaxDraws = 64;
  std::uint64_t value = random();
  for (int draw = 1; draw < kMaxDraws && value >= limit; ++draw) value = random();
  return static_cast<int>(value % n);
}
