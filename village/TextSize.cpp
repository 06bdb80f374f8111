/*
 * Turns text sizes into text and back through one table of names, which the membership test reads
 * as well.
 */
#include "village/TextSize.h"

#include <array>

#include "village/EnumNames.h"

namespace {

// In the order of the enumerators' numbers: ExtraLarge is 2, so its name stands third.
constexpr std::array<std::string_view, 3> kNames{"Normal", "Large", "ExtraLarge"};

}  // namespace

std::string TextSizeName(TextSize size) {
    // A value that is no member is written as its number in digits.
    if (!TextSizes::IsMember(size)) return std::to_string(static_cast<int>(size));
    return std::string(EnumNames::NameOf(kNames, size));
}

std::optional<TextSize> ParseTextSize(std::string_view name) { return EnumNames::Parse<TextSize>(kNames, name); }

namespace TextSizes {

const std::vector<TextSize>& All() {
    static const std::vector<TextSize> all{TextSize::Normal, TextSize::Large, TextSize::ExtraLarge};
    return all;
}

bool IsMember(TextSize size) { return EnumNames::FromNumber<TextSize>(kNames, static_cast<int>(size)).has_value(); }

}  // namespace TextSizes
