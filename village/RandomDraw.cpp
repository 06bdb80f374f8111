#include "village/RandomDraw.h"

#include <cstdint>

static_assert(std::mt19937::min() == 0 && std::mt19937::max() == 0xFFFFFFFFu);

int RandomIndex(std::mt19937& random, int count) {
    // Drop the top sliver of the 32-bit range that would bias the remainder.
    constexpr std::uint64_t range = std::uint64_t{1} << 32;
    const auto n = static_cast<std::uint64_t>(count);
    const std::uint64_t limit = range - range % n;
    std::uint64_t value = random();
    while (value >= limit) value = random();
    return static_cast<int>(value % n);
}
