#pragma once

#include <random>
#include <utility>
#include <vector>

namespace pairfinder {

// A uniform index in 0..count-1 taken from the generator's raw output by rejection sampling, so
// that a seed gives the same draws with every standard library. count must be positive.
int RandomIndex(std::mt19937& random, int count);

// A Fisher-Yates shuffle on RandomIndex, for the same reason.
template <typename T>
void ShuffleList(std::vector<T>& items, std::mt19937& random) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        std::swap(items[static_cast<std::size_t>(i)],
                  items[static_cast<std::size_t>(RandomIndex(random, i + 1))]);
    }
}

}  // namespace pairfinder
