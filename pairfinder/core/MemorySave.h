// Pairfinder's saved board and remembered setup.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "pairfinder/core/MemoryRound.h"
#include "pairfinder/core/MemorySetup.h"

// The stored forms of an unfinished round (the board) and of the players' remembered setup
// (the choices), as JSON values inside the save data.
namespace pairfinder::MemorySave {

// The JSON value type of the save data, which keeps properties in the order written.
using Json = nlohmann::ordered_json;

// The board of a round: every stored field in declared order, whole card sets included.
Json Write(const MemoryRound& round);

// The choices of a setup, in declared order.
Json Write(const MemorySetup& setup);

// The object a stored value holds, or none when the value is absent or does not fit the shape.
// Never throws.
template <typename T>
std::optional<T> Read(const std::optional<Json>& value);

// A round read from a board; unlike ReadRound it is not yet checked against the invariants.
template <>
std::optional<MemoryRound> Read<MemoryRound>(const std::optional<Json>& value);

// A setup read from choices, before any repair; null players and names read as missing.
template <>
std::optional<MemorySetup> Read<MemorySetup>(const std::optional<Json>& value);

// The round of a stored board, or none when it is absent, unreadable or breaks an invariant.
std::optional<MemoryRound> ReadRound(const std::optional<Json>& board);

// The setup of stored choices, a new setup when they cannot be read; repaired in every case.
MemorySetup ReadSetup(const std::optional<Json>& choices);

}  // namespace pairfinder::MemorySave
