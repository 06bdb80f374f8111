// Quadrille's move: one card placed or skipped on a grid.
#pragma once

#include <cstdint>
#include <optional>

#include "quadrille/core/Card.h"
#include "village/ResourceBag.h"

namespace quadrille {

// One step on a grid: the card that was current, where it went (none for a skip) and what it paid.
struct CardMove {
  // The card that was current.
  quadrille::Card Card;
  // The place it was put on; none for a skipped card.
  std::optional<std::int32_t> Place;
  // What the step paid; empty for a skip or a placement that completed no paying line.
  ResourceBag Gains;

  bool operator==(const CardMove&) const = default;
};

}  // namespace quadrille
