#pragma once

#include <iosfwd>

#include <nlohmann/json.hpp>

#include "village/Records.h"
#include "village/Settings.h"
#include "village/VillageState.h"

// The save format version this program writes in a new save. A file with a
// greater one comes from a newer version of the game: it is played, and what
// this version does not read in it is kept.
inline constexpr int SaveFormatVersion = 1;

// The properties of a save file that this version does not read, by the level
// they stood at, each an object in the order read; written back after the
// properties this version writes, so that a newer version's save survives a
// session here. What is kept is every property the writer does not write
// itself: a property that the reader and the writer learn leaves it by itself.
struct KeptProperties {
  nlohmann::ordered_json Root = nlohmann::ordered_json::object();
  nlohmann::ordered_json Village = nlohmann::ordered_json::object();
  nlohmann::ordered_json Settings = nlohmann::ordered_json::object();

  bool operator==(const KeptProperties&) const = default;
};

// Everything the program remembers: the root of save.json. The defaults are a
// new save's.
struct SaveData {
  // The format version, written back as read.
  int Version = SaveFormatVersion;
  // The village.
  VillageState Village;
  // Unfinished boards by game key ("pairfinder", "quadrille", "jadestack"),
  // each in its game's own format; a JSON object kept in its written order.
  nlohmann::ordered_json Games = nlohmann::ordered_json::object();
  // Remembered choices by game key; a JSON object kept in its written order.
  nlohmann::ordered_json Choices = nlohmann::ordered_json::object();
  // The player's settings.
  ::Settings Settings;
  // What the player achieved; empty in a save without them.
  ::Records Records;
  // What the file held that this version does not read.
  KeptProperties Kept;

  // Brings loaded data into shape: exactly 18 plots (padded with empty ones
  // or cut) and a rank inside the rank table.
  void Repair();

  bool operator==(const SaveData&) const = default;
};

// Prints the data as the save file would hold it, where a test shows it.
void PrintTo(const SaveData& data, std::ostream* out);
