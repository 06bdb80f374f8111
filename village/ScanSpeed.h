#pragma once

#include <string_view>

#include "village/MemberNames.h"

// The speed of the one-button scan ring; Off switches one-button play off. A
// save file may hold a number that is no member; it is kept as it is.
enum class ScanSpeed { Off = 0, Slow = 1, Medium = 2, Fast = 3 };

// The member name ("Medium") as files write it, or the empty text for a non-member.
constexpr std::string_view MemberName(ScanSpeed speed) {
  switch (speed) {
    case ScanSpeed::Off: return "Off";
    case ScanSpeed::Slow: return "Slow";
    case ScanSpeed::Medium: return "Medium";
    case ScanSpeed::Fast: return "Fast";
  }
  return {};
}
