#pragma once

#include <string_view>

#include "village/MemberNames.h"

// How the one-button ring goes through a screen: every target in turn, or a
// grid's rows first and then the targets of the row chosen. A save file may
// hold a number that is no member; it is kept as it is.
enum class ScanMode { OneByOne = 0, ByRows = 1 };

// The member name ("ByRows") as files write it, or the empty text for a non-member.
constexpr std::string_view MemberName(ScanMode mode) {
  switch (mode) {
    case ScanMode::OneByOne: return "OneByOne";
    case ScanMode::ByRows: return "ByRows";
  }
  return {};
}
