#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player's text size. A save file may hold a number that is no member;
// it is kept as it is, shown as its number and stepped to the first member.
enum class TextSize { Normal = 0, Large = 1, ExtraLarge = 2 };

// The member name ("ExtraLarge"), or the value in decimal digits for a non-member.
std::string TextSizeName(TextSize size);
// The member with exactly this name, or none.
std::optional<TextSize> ParseTextSize(std::string_view name);

// The members of TextSize.
namespace TextSizes {
// The three members in value order.
const std::vector<TextSize>& All();
// True when size is one of the members.
bool IsMember(TextSize size);
}  // namespace TextSizes
