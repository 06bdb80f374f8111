// Pairfinder's card face: how a card's front is shown.
#pragma once

#include <string_view>

#include "village/MemberNames.h"

namespace pairfinder {

// How a card's front is shown: as a picture, as its words, or with the letter categories.
enum class CardFace { Pictures = 0, Words = 1, Letters = 2 };

// The member name ("Pictures"), or the empty text for a value that is no member.
constexpr std::string_view MemberName(CardFace value) {
  switch (value) {
    case CardFace::Pictures: return "Pictures";
    case CardFace::Words: return "Words";
    case CardFace::Letters: return "Letters";
  }
  return {};
}

}  // namespace pairfinder
