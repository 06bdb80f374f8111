/*
 * Supplies a card's texts, its colour and validity tests, and the full deck. The rank bounds are
 * shared by the name lookup, the validity test and the deck, so they must change together with the
 * name table.
 */
#include "quadrille/core/Card.h"

#include <array>
#include <cctype>
#include <string_view>

namespace quadrille {

namespace {

constexpr std::int32_t kLowestRank = 2;
constexpr std::int32_t kHighestRank = 14;

// Indexed by rank minus 2, so rank 12 finds "Queen" at index 10.
constexpr std::array<std::string_view, 13> kRankNames{"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                                                      "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};

}  // namespace

std::string Card::Letter() const {
  switch (Rank) {
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    case 14: return "A";
    default: return std::to_string(Rank);
  }
}

bool Card::IsRed() const { return Suit == quadrille::Suit::Hearts || Suit == quadrille::Suit::Diamonds; }

// The validity check keeps the index inside the table; an invalid card gets an empty rank name.
std::string Card::Name() const {
  std::string name(IsValid() ? kRankNames[static_cast<std::size_t>(Rank - kLowestRank)] : "");
  name += " of ";
  for (char c : MemberName(Suit)) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

bool Card::IsValid() const { return Rank >= kLowestRank && Rank <= kHighestRank && IsMember(Suit); }

// Built on the first call and shared afterwards, so callers that reorder it need a copy.
const std::vector<Card>& Card::All() {
  static const std::vector<Card> all = [] {
    std::vector<Card> cards;
    for (quadrille::Suit suit : AllMembers<quadrille::Suit>()) {
      for (std::int32_t rank = kLowestRank; rank <= kHighestRank; ++rank) cards.push_back({rank, suit});
    }
    return cards;
  }();
  return all;
}

}  // namespace quadrille
