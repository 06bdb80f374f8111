#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "jadestack/core/TileLayout.h"

namespace jadestack {

// The layout the player chose last, remembered in the save's choices for Jadestack:
// {"Layout": "Moon Pond"}, or {"Surprise": true} for a layout drawn at random.
struct LayoutChoice {
  const TileLayout* Layout = nullptr;  // the layout chosen, or none
  bool Surprise = false;               // a layout drawn at random each time

  static nlohmann::ordered_json Write(const LayoutChoice& choice);
  // The remembered choice; nothing chosen for no value, an unknown layout or any other shape.
  static LayoutChoice Read(const std::optional<nlohmann::ordered_json>& value);

  bool operator==(const LayoutChoice&) const = default;
};

}  // namespace jadestack
