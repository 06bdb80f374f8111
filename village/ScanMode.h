#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the one-button ring goes through a screen: every target in turn, or a
// grid's rows first and then the targets of the row chosen. A save file may
// hold a number that is no member; it is kept as it is.
enum class ScanMode { OneByOne = 0, ByRows = 1 };

// The member name ("ByRows"), or the value in decimal digits for a non-member.
std::string ScanModeName(ScanMode mode);
// The member with exactly this name, or none.
std::optional<ScanMode> ParseScanMode(std::string_view name);

// The members of ScanMode.
namespace ScanModes {
// The two members in value order.
const std::vector<ScanMode>& All();
// True when mode is one of the members.
bool IsMember(ScanMode mode);
}  // namespace ScanModes
