#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace quadrille {

// A uniform integer in 0 .. bound − 1 (bound ≥ 1), the same on every standard library.
std::uint32_t UniformBelow(std::mt19937& random, std::uint32_t bound);

// Fisher–Yates shuffle driven by UniformBelow, so a seed gives the same order everywhere.
template <typename T>
void Shuffle(std::vector<T>& items, std::mt19937& random) {
    for (std::size_t i = items.size(); i > 1; --i) {
        const std::size_t j = UniformBelow(random, static_cast<std::uint32_t>(i));
        std::swap(items[i - 1], items[j]);
    }
}

}  // namespace quadrille
