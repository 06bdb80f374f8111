/*
 * Turns the text of a layout file into a TileLayout, or into the first problem found. Read checks
 * the name, then each slot by itself, then the number of slots, and only then how the slots lie to
 * each other. That order lets the later pairwise passes work on exactly 64 slots, each already
 * inside the board area.
 */
#include "jadestack/core/LayoutFile.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

namespace jadestack {
namespace {

using Json = nlohmann::json;

LayoutFile Refused(std::string problem) { return LayoutFile{std::nullopt, std::move(problem)}; }

std::string Where(const TileSlot& s) {
  return "[" + std::to_string(s.X) + ", " + std::to_string(s.Y) + ", " + std::to_string(s.Z) + "]";
}

// Coordinates count half tiles and a tile is two wide, so x 0 and 1 overlap while 0 and 2 only
// touch. Layers are ignored here; the callers compare Z.
bool Overlap(const TileSlot& a, const TileSlot& b) { return std::abs(a.X - b.X) < 2 && std::abs(a.Y - b.Y) < 2; }

std::optional<TileSlot> ReadSlot(const Json& value) {
  if (!value.is_array() || value.size() != 3) return std::nullopt;
  for (const Json& number : value)
    if (!number.is_number_integer()) return std::nullopt;
  // A huge number becomes -1, which Read's range checks refuse. Narrowed directly, 4294967296
  // would turn into 0 and pass as a valid coordinate.
  const auto coordinate = [&](std::size_t i) {
    const auto n = value[i].get<long long>();
    return n < -1000 || n > 1000 ? std::int32_t{-1} : static_cast<std::int32_t>(n);
  };
  return TileSlot{coordinate(0), coordinate(1), coordinate(2)};
}

}  // namespace

LayoutFile LayoutFile::Read(std::string_view text) {
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return Refused("not JSON");
  if (!json.is_object()) return Refused("not a JSON object");
  const auto name = json.find("Name");
  if (name == json.end() || !name->is_string()) return Refused("no \"Name\" text");
  const auto& nameText = name->get_ref<const std::string&>();
  // Counts the bytes that do not continue a UTF-8 sequence, so "é" is one character although it
  // takes two bytes.
  const auto characters = std::count_if(nameText.begin(), nameText.end(), [](char c) { return (c & 0xC0) != 0x80; });
  if (characters == 0 || characters > MaxName) return Refused("a name of 1 to 24 characters is needed");
  const auto slotList = json.find("Slots");
  if (slotList == json.end() || !slotList->is_array()) return Refused("no \"Slots\" list");

  std::vector<TileSlot> slots;
  for (const Json& value : *slotList) {
    const std::optional<TileSlot> slot = ReadSlot(value);
    if (!slot) return Refused("a slot is not three whole numbers [x, y, z]");
    if (slot->Z < 0 || slot->Z >= Layers) return Refused("the slot " + Where(*slot) + " is not on layers 0 to 4");
    if (slot->X < 0 || slot->X > MaxX || slot->Y < 0 || slot->Y > MaxY)
      return Refused("the slot " + Where(*slot) + " lies outside the board area");
    slots.push_back(*slot);
  }
  if (slots.size() != Tiles)
    return Refused(std::to_string(slots.size()) + " slots where there must be " + std::to_string(Tiles));

  for (std::size_t i = 0; i < slots.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      // Tested before the overlap, since equal slots overlap too and would get the less exact
      // message.
      if (slots[i] == slots[j]) return Refused("the slot " + Where(slots[i]) + " appears twice");
      if (slots[i].Z == slots[j].Z && Overlap(slots[i], slots[j]))
        return Refused("the slots " + Where(slots[j]) + " and " + Where(slots[i]) + " overlap");
    }
  }
  // Partly covering one tile of the layer directly below is enough: x 1 on layer 1 rests on x 0 or
  // x 2.
  for (const TileSlot& slot : slots) {
    if (slot.Z == 0) continue;
    const bool resting = std::any_of(slots.begin(), slots.end(), [&](const TileSlot& below) {
      return below.Z == slot.Z - 1 && Overlap(below, slot);
    });
    if (!resting) return Refused("the slot " + Where(slot) + " floats over nothing");
  }
  return LayoutFile{TileLayout::Of(nameText, std::move(slots)), ""};
}

}  // namespace jadestack
