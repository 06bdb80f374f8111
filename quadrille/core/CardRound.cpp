/*
 * Runs a card round from the deal to the bonus. Place and Skip both take the deck's front card and
 * record it in History through Remember, and Undo reverses the latest record. Once a grid is full,
 * NextGrid empties it for the next one, with the same deck and signs, and after the last grid
 * Finish adds the bonus. Earned keeps the running total throughout. IsValid checks that a round's
 * fields agree with each other, so that play and undo can rely on them.
 */
#include "quadrille/core/CardRound.h"

#include <algorithm>
#include <bitset>
#include <set>
#include <utility>

#include "village/RandomDraw.h"

namespace quadrille {

namespace {

constexpr int kBonusKinds = 3;
constexpr std::int32_t kBonusEach = 2;

}  // namespace

CardRound CardRound::Start(CardGame game, const VillageHelp& help, std::mt19937& random) {
  CardRound round;
  // A copy, so the shuffle leaves the shared list in order.
  round.Deck = Card::All();
  ShuffleList(round.Deck, random);
  // Must come before the first use of Rules(), which looks the rule set up by Game.
  round.Game = game;
  round.GridNumber = 0;
  round.Grid.assign(static_cast<std::size_t>(round.Rules().Places()), std::nullopt);
  round.Signs = DealSigns(round.Rules().Lines().size(), random);
  round.SkipsLeft = round.Rules().Skips();
  round.UndosLeft = 1 + help.ExtraHints + help.ExtraShuffles;
  return round;
}

std::vector<Resource> CardRound::DealSigns(std::size_t count, std::mt19937& random) {
  // Every kind once, Lantern included, then everyday kinds a second time without repeats.
  std::vector<Resource> everyday = ResourceKinds::Common();
  ShuffleList(everyday, random);
  constexpr auto all = AllMembers<Resource>();
  std::vector<Resource> signs(all.begin(), all.end());
  signs.insert(signs.end(), everyday.begin(), everyday.end());
  // Cutting from the end drops second copies first. The minimum stops resize from padding the list
  // with default kinds.
  signs.resize(std::min(count, signs.size()));
  // Without this second shuffle the first lines would get the kinds in enum order.
  ShuffleList(signs, random);
  return signs;
}

const CardRules& CardRound::Rules() const { return CardRules::Of(Game); }

bool CardRound::IsGridFull() const {
  return std::all_of(Grid.begin(), Grid.end(), [](const auto& place) { return place.has_value(); });
}

bool CardRound::IsComplete() const { return IsGridFull() && GridNumber + 1 == Rules().Grids(); }

// A full grid has no current card even when the deck still holds some; play goes on after
// NextGrid.
std::optional<Card> CardRound::Current() const {
  if (IsGridFull() || Deck.empty()) return std::nullopt;
  return Deck.front();
}

// Counts this grid and those after it. With two grids of 25 places and 3 filled on the first, it
// gives 2 * 25 - 3 = 47.
std::int32_t CardRound::CardsToGo() const {
  const auto filled = std::count_if(Grid.begin(), Grid.end(), [](const auto& p) { return p.has_value(); });
  return (Rules().Grids() - GridNumber) * Rules().Places() - static_cast<std::int32_t>(filled);
}

bool CardRound::CanSkip() const { return !IsGridFull() && SkipsLeft > 0; }

// Also serves as Undo's test of whether a step can be taken back, so a completed round cannot be
// undone.
std::optional<ResourceBag> CardRound::LastGains() const {
  if (UndosLeft <= 0 || IsComplete() || History.empty()) return std::nullopt;
  return History.back().Gains;
}

std::optional<CardMove> CardRound::Place(std::int32_t place, const VillageHelp& help) {
  if (place < 0 || place >= static_cast<std::int32_t>(Grid.size())) return std::nullopt;
  if (Grid[static_cast<std::size_t>(place)].has_value() || Deck.empty()) return std::nullopt;
  // The card has to be on the grid before GainsAt runs, because scoring reads the grid. It stays
  // at the deck's front until Remember removes it.
  Grid[static_cast<std::size_t>(place)] = Deck.front();
  ResourceBag gains = GainsAt(place, help);
  Earned.Add(gains.Counts);
  return Remember(place, std::move(gains));
}

ResourceBag CardRound::GainsAt(std::int32_t place, const VillageHelp& help) const {
  std::vector<std::pair<std::int32_t, std::int32_t>> paying;  // (line, pay)
  for (std::int32_t line : LinesThrough(place)) {
    const std::optional<LineScore> score = ScoreOf(line);
    if (score && score->Pay > 0) paying.emplace_back(line, score->Pay);
  }
  // Stable, so lines of equal pay stay in line-number order.
  std::stable_sort(paying.begin(), paying.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  ResourceBag gains;
  for (const auto& [line, pay] : paying) {
    gains.Add(help.ForMatch(Signs[static_cast<std::size_t>(line)], pay, false).Counts);
  }
  // A card that completes two or more paying lines adds the pagoda's unit to the best line's kind.
  if (paying.size() >= 2) {
    gains.Add(Signs[static_cast<std::size_t>(paying.front().first)], help.StreakBonus - 1);
  }
  return gains;
}

// The deck must not be empty. The front card is copied into the move before it is erased.
CardMove CardRound::Remember(std::optional<std::int32_t> place, ResourceBag gains) {
  CardMove move{Deck.front(), place, std::move(gains)};
  Deck.erase(Deck.begin());
  History.push_back(move);
  return move;
}

bool CardRound::Skip() {
  if (!CanSkip()) return false;
  --SkipsLeft;
  // The missing place is what later tells Undo and the validity checks that this step was a skip.
  Remember(std::nullopt, ResourceBag{});
  return true;
}

bool CardRound::Undo() {
  if (!LastGains()) return false;
  // A copy, since pop_back destroys the original.
  const CardMove move = History.back();
  History.pop_back();
  // Back at the front, the card becomes the current one again.
  Deck.insert(Deck.begin(), move.Card);
  Earned.Remove(move.Gains.Counts);
  --UndosLeft;
  if (move.Place)
    Grid[static_cast<std::size_t>(*move.Place)].reset();
  else
    ++SkipsLeft;
  return true;
}

// Skips are refilled but undos are not. Clearing History keeps an undo from reaching back into a
// grid that has been emptied.
bool CardRound::NextGrid() {
  if (!IsGridFull() || IsComplete()) return false;
  ++GridNumber;
  SkipsLeft = Rules().Skips();
  std::fill(Grid.begin(), Grid.end(), std::nullopt);
  History.clear();
  return true;
}

// A complete round earns two each of three different everyday kinds and one Lantern; an unfinished
// one gets an empty bag. Call it once per round, as each call adds its bonus to Earned.
ResourceBag CardRound::Finish(std::mt19937& random) {
  ResourceBag bonus;
  if (IsComplete()) {
    std::vector<Resource> kinds = ResourceKinds::Common();
    ShuffleList(kinds, random);
    for (int i = 0; i < kBonusKinds; ++i) bonus.Add(kinds[static_cast<std::size_t>(i)], kBonusEach);
    bonus.Add(Resource::Lantern, 1);
  }
  Earned.Add(bonus.Counts);
  return bonus;
}

// Returns the cards in the line's own place order and leaves out empty places, so a short result
// means an unfinished line. An unknown line gives an empty list.
std::vector<Card> CardRound::CardsIn(std::int32_t line) const {
  std::vector<Card> cards;
  if (line < 0 || line >= static_cast<std::int32_t>(Rules().Lines().size())) return cards;
  for (std::int32_t place : Rules().Lines()[static_cast<std::size_t>(line)]) {
    const auto& slot = Grid[static_cast<std::size_t>(place)];
    if (slot) cards.push_back(*slot);
  }
  return cards;
}

// Ascending line numbers, which GainsAt needs to settle ties.
std::vector<std::int32_t> CardRound::LinesThrough(std::int32_t place) const {
  std::vector<std::int32_t> lines;
  const auto& all = Rules().Lines();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (std::find(all[i].begin(), all[i].end(), place) != all[i].end()) lines.push_back(static_cast<std::int32_t>(i));
  }
  return lines;
}

std::optional<LineScore> CardRound::ScoreOf(std::int32_t line) const {
  const std::vector<Card> cards = CardsIn(line);
  if (static_cast<std::int32_t>(cards.size()) != Rules().Size()) return std::nullopt;
  return Rules().Score(cards);
}

// The order matters: Rules() needs a defined Game, and HistoryIsSound indexes Grid by place, so
// the grid's size is checked first.
bool CardRound::IsValid() const {
  if (!IsMember(Game)) return false;
  if (Grid.size() != static_cast<std::size_t>(Rules().Places())) return false;
  if (Signs.size() != Rules().Lines().size()) return false;
  if (!std::all_of(Signs.begin(), Signs.end(), [](Resource r) { return IsMember(r); })) return false;
  return CountsInRange() && HistoryIsSound() && CardsAreDistinct();
}

bool CardRound::CountsInRange() const {
  const CardRules& rules = Rules();
  if (GridNumber < 0 || GridNumber >= rules.Grids()) return false;
  if (SkipsLeft < 0 || SkipsLeft > rules.Skips() || UndosLeft < 0) return false;
  // The deck must cover each place still to fill and each skip still allowed. With two grids of
  // 25, three skips each, 10 places filled and one skip left, that is 40 + 1 + 3 = 44 cards.
  const std::int64_t needed =
      std::int64_t{CardsToGo()} + SkipsLeft + std::int64_t{rules.Grids() - GridNumber - 1} * rules.Skips();
  return static_cast<std::int64_t>(Deck.size()) >= needed;
}

bool CardRound::HistoryIsSound() const {
  // Beyond the place range: a placed step must match its card on the grid, or an undo would
  // remove a different card and deal this one twice; and the skips taken plus those left must
  // not exceed the grid's allowance, or an undo would leave SkipsLeft out of range.
  std::set<std::int32_t> places;
  std::int32_t skips = 0;
  for (const CardMove& move : History) {
    if (!move.Place) {
      ++skips;
      continue;
    }
    const std::int32_t place = *move.Place;
    if (place < 0 || place >= Rules().Places() || !places.insert(place).second) return false;
    if (Grid[static_cast<std::size_t>(place)] != move.Card) return false;
  }
  return skips + SkipsLeft <= Rules().Skips();
}

// Gathers the deck, the grid and the skipped cards. Placed cards in History are left out because
// the grid already holds them and they would count as duplicates.
bool CardRound::CardsAreDistinct() const {
  std::vector<Card> cards = Deck;
  for (const auto& slot : Grid) {
    if (slot) cards.push_back(*slot);
  }
  for (const CardMove& move : History) {
    if (!move.Place) cards.push_back(move.Card);
  }
  std::bitset<52> seen;
  for (const Card& card : cards) {
    if (!card.IsValid()) return false;
    // Gives each card its own bit: rank 12 in the suit numbered 1 is 10 + 13 = 23. The validity
    // check above must come first to keep the index in range.
    const auto index = static_cast<std::size_t>(card.Rank - 2) + 13 * static_cast<std::size_t>(card.Suit);
    if (seen.test(index)) return false;
    seen.set(index);
  }
  return true;
}

}  // namespace quadrille
