#pragma once

#include <iosfwd>

#include <nlohmann/json.hpp>

#include "village/Records.h"
#include "village/Settings.h"
#include "village/VillageState.h"

// Everything the program remembers: the root of save.json. The defaults are a
// new save's.
struct SaveData {
  // The format version, written back as read.
  int Version = 1;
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

  // Brings loaded data into shape: exactly 18 plots (padded with empty ones
  // or cut) and a rank inside the rank table.
  void Repair();

  bool operator==(const SaveData&) const = default;
};

// Prints the data as the save file would hold it, where a test shows it.
void PrintTo(const SaveData& data, std::ostream* out);
