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
// a wrong type, an unknown enumeration member). An entry of "Games" or
// "Choices" nested too deeply is left out, and the rest read. The JSON
// literal null gives a new save.
std::optional<SaveData> Read(std::string_view text);
}  // namespace SaveFormat
