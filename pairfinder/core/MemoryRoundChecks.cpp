#include "pairfinder/core/MemoryRound.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "pairfinder/core/CardSets.h"

// The invariants of a round read from storage. Beyond the shape itself they also refuse what a
// dealt round can never hold and the screens cannot show sensibly: undefined enumeration values,
// counters that are negative or would overflow at the next step, a grid whose columns do not
// fit its cards, cards the catalogue has no picture for, an open card that is already found or
// open twice, and a set found in part.

namespace pairfinder {

namespace {

// Counting stops at MostCount; a count above it, such as the largest int, which the next try or
// peek would overflow, was never counted by the game.
bool CounterInRange(int counter) { return counter >= 0 && counter <= MemoryRound::MostCount; }

bool FieldsInRange(const MemoryRound& round) {
  return IsMember(round.Mode) && IsMember(round.Kind) && IsMember(round.Face) && round.SetSize >= 2 &&
         round.SetSize <= 5 && CounterInRange(round.Tries) && CounterInRange(round.PeeksLeft);
}

// Full rows only, each place with a name: the screen lays the cards out count / Columns rows
// deep, so a short last row would lie under the bottom bar, and more columns than cards none.
bool GridFits(const MemoryRound& round) {
  if (round.Columns < 1 || round.Columns > MemoryRound::MostColumns) return false;
  const auto columns = static_cast<std::size_t>(round.Columns);
  const auto cards = round.Cards.size();
  return cards % columns == 0 && cards / columns <= static_cast<std::size_t>(MemoryRound::MostRows);
}

// Each stored set is a set of the catalogue, in its category, and names only cards of it: the
// screen asks for a card's picture by its name.
bool SetsInCatalogue(const MemoryRound& round) {
  const auto& catalogue = CardSets::All();
  return std::all_of(round.Sets.begin(), round.Sets.end(), [&](const CardSet& stored) {
    const auto known = std::find_if(catalogue.begin(), catalogue.end(), [&](const CardSet& set) {
      return set.Name == stored.Name && set.Pack == stored.Pack;
    });
    if (known == catalogue.end()) return false;
    return std::all_of(stored.Cards.begin(), stored.Cards.end(), [&](const std::string& card) {
      return std::find(known->Cards.begin(), known->Cards.end(), card) != known->Cards.end();
    });
  });
}

bool TableInShape(const MemoryRound& round) {
  const auto cards = round.Cards.size();
  return cards > 0 && cards % static_cast<std::size_t>(round.SetSize) == 0 && round.Owners.size() == cards;
}

bool CardsInSets(const MemoryRound& round) {
  return std::all_of(round.Cards.begin(), round.Cards.end(), [&](const MemoryCard& card) {
    if (card.Set < 0 || card.Set >= static_cast<int>(round.Sets.size())) return false;
    const auto& names = round.Sets[static_cast<std::size_t>(card.Set)].Cards;
    return card.Item >= 0 && card.Item < static_cast<int>(names.size());
  });
}

// Every group of cards with one key holds exactly SetSize cards, owned all or none.
bool CardsGroupIntoSets(const MemoryRound& round) {
  std::map<std::pair<int, int>, std::pair<int, int>> groups;  // key -> (cards, owned cards)
  for (int i = 0; i < static_cast<int>(round.Cards.size()); ++i) {
    auto& [cards, owned] = groups[round.KeyOf(i)];
    ++cards;
    if (round.Owners[static_cast<std::size_t>(i)].has_value()) ++owned;
  }
  return std::all_of(groups.begin(), groups.end(), [&](const auto& group) {
    const auto [cards, owned] = group.second;
    return cards == round.SetSize && (owned == 0 || owned == cards);
  });
}

bool OpenCardsUsable(const MemoryRound& round) {
  const int cards = static_cast<int>(round.Cards.size());
  if (static_cast<int>(round.Open.size()) > round.SetSize) return false;
  const std::set<int> distinct(round.Open.begin(), round.Open.end());
  return distinct.size() == round.Open.size() && std::all_of(round.Open.begin(), round.Open.end(), [&](int i) {
           return i >= 0 && i < cards && !round.Owners[static_cast<std::size_t>(i)].has_value();
         });
}

bool PlayersInRange(const MemoryRound& round) {
  const int limit = std::max(1, static_cast<int>(round.Players.size()));
  const auto inRange = [limit](int player) { return player >= 0 && player < limit; };
  return inRange(round.Turn) &&
         std::all_of(round.Owners.begin(), round.Owners.end(), [&](const auto& o) { return !o || inRange(*o); }) &&
         std::all_of(round.Players.begin(), round.Players.end(),
                     [](const MemoryPlayer& p) { return IsMember(p.Look); });
}

}  // namespace

bool MemoryRound::IsValid() const {
  const int cards = static_cast<int>(Cards.size());
  const bool surprisesOnCards = std::all_of(Surprises.begin(), Surprises.end(), [&](const auto& hidden) {
    return hidden.first >= 0 && hidden.first < cards && IsMember(hidden.second);
  });
  return FieldsInRange(*this) && TableInShape(*this) && GridFits(*this) && CardsInSets(*this) &&
         SetsInCatalogue(*this) && CardsGroupIntoSets(*this) && surprisesOnCards && OpenCardsUsable(*this) &&
         PlayersInRange(*this);
}

}  // namespace pairfinder
