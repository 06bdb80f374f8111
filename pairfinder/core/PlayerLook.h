// Pairfinder's player look: the shape on a player's badge.
#pragma once

#include <string_view>

#include "village/MemberNames.h"

namespace pairfinder {

// The shape on a player's badge; no two players of a setup need share one.
enum class PlayerLook { Circle = 0, Triangle = 1, Square = 2, Diamond = 3, Star = 4, Cross = 5 };

// The member name ("Circle"), or the empty text for a value that is no member.
constexpr std::string_view MemberName(PlayerLook value) {
  switch (value) {
    case PlayerLook::Circle: return "Circle";
    case PlayerLook::Triangle: return "Triangle";
    case PlayerLook::Square: return "Square";
    case PlayerLook::Diamond: return "Diamond";
    case PlayerLook::Star: return "Star";
    case PlayerLook::Cross: return "Cross";
  }
  return {};
}

}  // namespace pairfinder
