// Jadestack's tile pair: two tiles taken or shown together.
#pragma once

namespace jadestack {

// Two slot indices taken or shown together: a pair that can be matched, or a step of a clearing order.
struct TilePair {
  int First = 0;
  int Second = 0;

  bool operator==(const TilePair&) const = default;
};

}  // namespace jadestack
