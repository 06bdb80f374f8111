/*
 * Turns scan modes into text and back through one table of names, which the membership test reads
 * as well.
 */
#include "village/ScanMode.h"

#include <array>

#include "village/EnumNames.h"

namespace {

// In the order of the enumerators' numbers: ByRows is 1, so its name stands second.
constexpr std::array<std::string_view, 2> kNames{"OneByOne", "ByRows"};

}  // namespace

std::string ScanModeName(ScanMode mode) {
    if (!ScanModes::IsMember(mode)) return std::to_string(static_cast<int>(mode));
    return std::string(EnumNames::NameOf(kNames, mode));
}

std::optional<ScanMode> ParseScanMode(std::string_view name) { return EnumNames::Parse<ScanMode>(kNames, name); }

namespace ScanModes {

const std::vector<ScanMode>& All() {
    // Built on the first call and then shared, so the returned reference stays valid.
    static const std::vector<ScanMode> all{ScanMode::OneByOne, ScanMode::ByRows};
    return all;
}

bool IsMember(ScanMode mode) { return EnumNames::FromNumber<ScanMode>(kNames, static_cast<int>(mode)).has_value(); }

}  // namespace ScanModes
