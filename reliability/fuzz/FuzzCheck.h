#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "village/VillageHelp.h"

// What every fuzz target shares: turning the fuzzer's bytes into the JSON value a board reader
// would be handed, and failing loudly when a property does not hold.
namespace fuzzcheck {

// The bytes as a JSON value, or none when they are not JSON the save file would accept
// (invalid, or nested deeper than the save reader allows).
std::optional<nlohmann::ordered_json> ParseBoard(const std::uint8_t* data, std::size_t size);

// Prints what broke and aborts, which the fuzzer reports as a crash with its input.
[[noreturn]] void Fail(const char* property);

// Aborts through Fail unless holds.
inline void Require(bool holds, const char* property) {
  if (!holds) Fail(property);
}

// Perks that reach every paying path: all kinds doubled, wind gives sun, the larger streak bonus.
VillageHelp GenerousHelp();

// A generator seeded from the input, so that a crash replays from its file alone.
std::mt19937 RandomFor(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzcheck
