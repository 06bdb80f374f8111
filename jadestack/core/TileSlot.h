// Jadestack's tile slot: one tile position in the stack.
#pragma once

#include <cstdint>

namespace jadestack {

// One tile position: X and Y in half tile widths and heights, Z the layer (0 at the bottom).
struct TileSlot {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Z = 0;

  bool operator==(const TileSlot&) const = default;
};

}  // namespace jadestack
