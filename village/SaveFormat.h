#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "village/SaveData.h"

// The text form of save.json: UTF-8 JSON, two-space indentation, CR LF line
// ends, enumerations written by member name.
namespace SaveFormat {
// The file text of data.
std::string Write(const SaveData& data);
// The data held in text, not yet repaired; none when text is not a save file
// (invalid or too deeply nested JSON, a NUL byte, comments, trailing commas,
// a property named twice in one object, a wrong type, an unknown enumeration
// member, a negative count in the village's store). An entry of "Games" or
// "Choices" nested too deeply is left out, and the rest read. The JSON
// literal null gives a new save. Properties this version does not read are
// kept in SaveData::Kept, and Write puts them back at their level.
std::optional<SaveData> Read(std::string_view text);
}  // namespace SaveFormat
