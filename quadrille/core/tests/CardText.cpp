/*
 * Turns short texts into cards for the tests: Cards splits on whitespace and passes each word to
 * CardOf, which reads the suit from the last character and the rank from the rest.
 */
#include "CardText.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace quadrille::testing {

quadrille::Card CardOf(std::string_view text) {
  // Cutting off just the last character lets "10H" keep both digits of its rank. The text must not
  // be empty.
  const std::string rank(text.substr(0, text.size() - 1));
  const char suit = text.back();
  quadrille::Card card;
  if (rank == "J")
    card.Rank = 11;
  else if (rank == "Q")
    card.Rank = 12;
  else if (rank == "K")
    card.Rank = 13;
  else if (rank == "A")
    card.Rank = 14;
  else
    card.Rank = std::stoi(rank);
  switch (suit) {
    case 'S': card.Suit = Suit::Spades; break;
    case 'H': card.Suit = Suit::Hearts; break;
    case 'D': card.Suit = Suit::Diamonds; break;
    case 'C': card.Suit = Suit::Clubs; break;
    default: throw std::invalid_argument("unknown suit in " + std::string(text));
  }
  return card;
}

std::vector<quadrille::Card> Cards(std::string_view text) {
  std::istringstream words{std::string(text)};
  std::vector<quadrille::Card> cards;
  for (std::string word; words >> word;) cards.push_back(CardOf(word));
  return cards;
}

}  // namespace quadrille::testing
