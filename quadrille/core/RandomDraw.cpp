#include "quadrille/core/RandomDraw.h"

namespace quadrille {

std::uint32_t UniformBelow(std::mt19937& random, std::uint32_t bound) {
    // Values at or above the last whole multiple of bound would favour the small results.
    constexpr std::uint64_t kRange = std::uint64_t{1} << 32;
    const std::uint64_t limit = kRange - kRange % bound;
    std::uint64_t draw = random();
    while (draw >= limit) draw = random();
    return static_cast<std::uint32_t>(draw % bound);
}

}  // namespace quadrille
