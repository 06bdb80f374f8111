#pragma once

#include "village/JsonValues.h"
#include "village/Records.h"

// The save file's "Records": counts by name, bests with the year and season they were set
// ({"Value": 412, "Year": 3, "Season": "Spring"}), the year being played and the year awaiting
// its review.
namespace RecordsFormat {
// The records as the save writes them, with the kept properties after the known ones.
JsonValues::Json Write(const Records& records);
// The records held in value. Empty records when value is absent (nullptr) or invalid: no
// object, a wrong type, a negative count, a season that is no member. Then the records are
// lost but nothing else of the save is.
Records Read(const JsonValues::Json* value);
}  // namespace RecordsFormat
