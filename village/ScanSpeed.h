#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The speed of the one-button scan ring; Off switches one-button play off. A
// save file may hold a number that is no member; it is kept as it is.
enum class ScanSpeed { Off = 0, Slow = 1, Medium = 2, Fast = 3 };

// The member name ("Medium"), or the value in decimal digits for a non-member.
std::string ScanSpeedName(ScanSpeed speed);
// The member with exactly this name, or none.
std::optional<ScanSpeed> ParseScanSpeed(std::string_view name);

// The members of ScanSpeed.
namespace ScanSpeeds {
// The four members in value order.
const std::vector<ScanSpeed>& All();
// True when speed is one of the members.
bool IsMember(ScanSpeed speed);
}  // namespace ScanSpeeds
