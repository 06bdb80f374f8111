/*
 * Converts a round to JSON and back through small converters for cards, moves and fields. Writing
 * stores the round as it stands. Reading fills a fresh round field by field, gives up at the first
 * field that fails, and then asks the round itself whether it is consistent. Both directions spell
 * out the key names separately, so a key renamed in one must be renamed in the other.
 */
#include "quadrille/core/CardSave.h"

#include <ostream>

#include "village/JsonValues.h"

namespace quadrille {

namespace {

using namespace JsonValues;

Json CardJson(const Card& card) {
  return Json{{"Rank", card.Rank}, {"Suit", WriteMember(MemberName(card.Suit), static_cast<long long>(card.Suit))}};
}

Json MoveJson(const CardMove& move) {
  return Json{{"Card", CardJson(move.Card)},
              {"Place", move.Place ? Json(*move.Place) : Json(nullptr)},
              {"Gains", WriteBag(move.Gains)}};
}

std::optional<Card> ReadCard(const Json& value) {
  // Both keys are required, so a card that lacks one is refused instead of keeping the zero value
  // it starts with.
  if (!Find(value, "Rank") || !Find(value, "Suit")) return std::nullopt;
  Card card{};
  const auto readSuit = [](const Json& v) { return ReadMember<Suit>(v, ParseMember<Suit>, MemberFromNumber<Suit>); };
  if (!ReadProperty(value, "Rank", card.Rank, ReadInt) || !ReadProperty(value, "Suit", card.Suit, readSuit)) {
    return std::nullopt;
  }
  return card;
}

// A grid place: null for an empty place, else a card.
std::optional<std::optional<Card>> ReadPlace(const Json& value) { return ReadOrNull(value, ReadCard); }

// A move's place: null or absent for a skipped card, else the place number.
std::optional<std::optional<int>> ReadMovePlace(const Json& value) { return ReadOrNull(value, ReadInt); }

// Card and Gains must be present. Place is left out of that check because a move without one
// stands for a skipped card.
std::optional<CardMove> ReadMove(const Json& value) {
  if (!Find(value, "Card") || !Find(value, "Gains")) return std::nullopt;
  CardMove move{};
  const bool read = ReadProperty(value, "Card", move.Card, ReadCard) &&
                    ReadProperty(value, "Place", move.Place, ReadMovePlace) &&
                    ReadProperty(value, "Gains", move.Gains, ReadBag);
  if (!read) return std::nullopt;
  return move;
}

// The && chain stops at the first field that fails and leaves the round partly filled, so the
// caller must discard it on false.
bool ReadFields(const Json& board, CardRound& round) {
  const auto readGame = [](const Json& v) {
    return ReadMember<CardGame>(v, ParseMember<CardGame>, MemberFromNumber<CardGame>);
  };
  return ReadProperty(board, "Game", round.Game, readGame) &&
         ReadProperty(board, "Deck", round.Deck, ArrayOf(ReadCard)) &&
         ReadProperty(board, "Grid", round.Grid, ArrayOf(ReadPlace)) &&
         ReadProperty(board, "Signs", round.Signs, ArrayOf(ReadResource)) &&
         ReadProperty(board, "GridNumber", round.GridNumber, ReadInt) &&
         ReadProperty(board, "SkipsLeft", round.SkipsLeft, ReadInt) &&
         ReadProperty(board, "UndosLeft", round.UndosLeft, ReadInt) &&
         ReadProperty(board, "Earned", round.Earned, ReadBag) &&
         ReadProperty(board, "History", round.History, ArrayOf(ReadMove));
}

}  // namespace

// Array order carries meaning: the deck's first card is the current one, a grid entry's index is
// its place, a sign's index is its line number, and the history runs from the oldest step.
Json CardSave::Write(const CardRound& round) {
  Json deck = Json::array();
  for (const Card& card : round.Deck) deck.push_back(CardJson(card));
  Json grid = Json::array();
  for (const auto& place : round.Grid) grid.push_back(place ? CardJson(*place) : Json(nullptr));
  Json signs = Json::array();
  for (Resource sign : round.Signs) signs.push_back(WriteResource(sign));
  Json history = Json::array();
  for (const CardMove& move : round.History) history.push_back(MoveJson(move));
  return Json{{"Game", WriteMember(MemberName(round.Game), static_cast<long long>(round.Game))},
              {"Deck", deck},
              {"Grid", grid},
              {"Signs", signs},
              {"GridNumber", round.GridNumber},
              {"SkipsLeft", round.SkipsLeft},
              {"UndosLeft", round.UndosLeft},
              {"Earned", WriteBag(round.Earned)},
              {"History", history}};
}

std::optional<CardRound> CardSave::Read(const std::optional<Json>& board) {
  if (!board || !board->is_object()) return std::nullopt;
  CardRound round;
  // IsValid runs only once every field has been read, so it never judges a half-filled round.
  if (!ReadFields(*board, round) || !round.IsValid()) return std::nullopt;
  // The game finishes a round the moment its last grid is full, so no saved round is complete;
  // one read as complete would pay the whole bonus as it opens.
  if (round.IsComplete()) return std::nullopt;
  return round;
}

}  // namespace quadrille

namespace quadrille {

// GoogleTest finds this overload by its name and the argument's namespace, and uses it to print
// rounds in failed expectations.
void PrintTo(const CardRound& round, std::ostream* out) { *out << CardSave::Write(round).dump(); }

}  // namespace quadrille
