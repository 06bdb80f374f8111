/*
 * Turns fuzzer input into the JSON, village help and random numbers that the targets work with,
 * and ends the process when a property fails. Both the JSON and the random seed depend on the
 * input bytes alone.
 */
#include "reliability/fuzz/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "village/Resource.h"

namespace fuzzcheck {

namespace {

// The save reader refuses deeper files, so no board handed to a game is deeper than this.
constexpr int kSaveDepthLimit = 256;

// A type of its own, unrelated to the JSON library's exceptions, to carry the depth stop out of
// the parser.
struct TooDeep {};

}  // namespace

std::optional<nlohmann::ordered_json> ParseBoard(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto limitDepth = [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
    // Throwing ends the parse at once; returning false would only discard the value and read on.
    // Depth 256 still passes, 257 does not.
    if (depth > kSaveDepthLimit) throw TooDeep{};
    return true;
  };
  if (text.find('\0') != std::string_view::npos) return std::nullopt;  // as the save reader
  try {
    return nlohmann::ordered_json::parse(text.begin(), text.end(), limitDepth, true, false);
  } catch (const TooDeep&) {
    return std::nullopt;
  } catch (const nlohmann::ordered_json::exception&) {
    return std::nullopt;
  }
}

void Fail(const char* property) {
  std::fprintf(stderr, "Property broken: %s\n", property);
  std::abort();
}

VillageHelp GenerousHelp() {
  VillageHelp help;
  help.ExtraHints = 2;
  help.ExtraShuffles = 2;
  constexpr auto kinds = AllMembers<Resource>();
  help.Doubled.insert(kinds.begin(), kinds.end());
  help.WindGivesSun = true;
  help.StreakBonus = 2;
  return help;
}

std::mt19937 RandomFor(const std::uint8_t* data, std::size_t size) {
  std::seed_seq seed(data, data + size);
  return std::mt19937(seed);
}

}  // namespace fuzzcheck
