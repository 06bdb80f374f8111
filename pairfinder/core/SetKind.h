// Pairfinder's set kind: what makes cards one set.
#pragma once

#include <string_view>

#include "village/MemberNames.h"

namespace pairfinder {

// What makes a set: the cards of one catalogue set, or several copies of one front.
enum class SetKind { BelongTogether = 0, SamePicture = 1 };

// The member name ("BelongTogether"), or the empty text for a value that is no member.
constexpr std::string_view MemberName(SetKind value) {
  switch (value) {
    case SetKind::BelongTogether: return "BelongTogether";
    case SetKind::SamePicture: return "SamePicture";
  }
  return {};
}

}  // namespace pairfinder
