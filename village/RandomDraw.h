#pragma once

// Draws from the game window's one generator that give the same results for a
// seed with every standard library (std::uniform_int_distribution and
// std::shuffle do not).

#include <random>
#include <utility>
#include <vector>

// A uniform index in 0..count-1 drawn from the generator's raw output by rejection sampling, so
// the same seed gives the same draws on every standard library. count must be positive.
int RandomIndex(std::mt19937& random, int count);

// Fisher-Yates shuffle built on RandomIndex, for the same reason.
template <typename T>
void ShuffleList(std::vector<T>& items, std::mt19937& random) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    std::swap(items[i], items[RandomIndex(random, i + 1)]);
  }
}
