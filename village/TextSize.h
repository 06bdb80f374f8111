#pragma once

#include <string_view>

#include "village/MemberNames.h"

// The player's text size. A save file may hold a number that is no member;
// it is kept as it is, shown as its number and stepped to the first member.
enum class TextSize { Normal = 0, Large = 1, ExtraLarge = 2 };

// The member name ("ExtraLarge") as files write it, or the empty text for a non-member.
constexpr std::string_view MemberName(TextSize size) {
  switch (size) {
    case TextSize::Normal: return "Normal";
    case TextSize::Large: return "Large";
    case TextSize::ExtraLarge: return "ExtraLarge";
  }
  return {};
}
