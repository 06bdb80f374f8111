/*
 * Turns scan speeds into text and back through one table of names, which the membership test reads
 * as well.
 */
#include "village/ScanSpeed.h"

#include <array>

#include "village/EnumNames.h"

namespace {

// In the order of the enumerators' numbers, from Off at 0 to Fast at 3.
constexpr std::array<std::string_view, 4> kNames{"Off", "Slow", "Medium", "Fast"};

}  // namespace

std::string ScanSpeedName(ScanSpeed speed) {
    // A value that is no member still gets a text, its number in digits.
    if (!ScanSpeeds::IsMember(speed)) return std::to_string(static_cast<int>(speed));
    return std::string(EnumNames::NameOf(kNames, speed));
}

std::optional<ScanSpeed> ParseScanSpeed(std::string_view name) { return EnumNames::Parse<ScanSpeed>(kNames, name); }

namespace ScanSpeeds {

const std::vector<ScanSpeed>& All() {
    static const std::vector<ScanSpeed> all{ScanSpeed::Off, ScanSpeed::Slow, ScanSpeed::Medium, ScanSpeed::Fast};
    return all;
}

bool IsMember(ScanSpeed speed) { return EnumNames::FromNumber<ScanSpeed>(kNames, static_cast<int>(speed)).has_value(); }

}  // namespace ScanSpeeds
