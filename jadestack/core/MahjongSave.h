// Jadestack's saved board: an unfinished round as the save data keeps it.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "jadestack/core/MahjongRound.h"

namespace jadestack {

// The stored form of an unfinished round, kept in the save data under "jadestack".
struct MahjongSave {
  // The round as a JSON object: "Layout" (its name; a board without it is the Classic), "Board", "Earned", "HintsLeft",
  // "ShufflesLeft", "LastKind", "History".
  static nlohmann::ordered_json Write(const MahjongRound& round);
  // The stored round, or none for any value that is not a usable board. Never throws.
  static std::optional<MahjongRound> Read(const nlohmann::ordered_json& value);
};

}  // namespace jadestack
