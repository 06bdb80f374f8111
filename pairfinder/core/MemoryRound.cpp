/*
 * Deals a memory round and applies its rules while it is played. Start mends the setup, then
 * deals, shuffles and hides surprises, handing the one generator to these steps in that order, so
 * swapping them changes what a seed deals. Flip opens a card and has Judge settle a full attempt:
 * a find empties Open and keeps the turn, while a miss leaves Open full, which blocks flipping
 * until CarryOn empties it and passes the turn. Owners, Open and Surprises all refer to cards by
 * their index, so Cards must keep its order once play begins.
 */
#include "pairfinder/core/MemoryRound.h"

#include <algorithm>

#include "pairfinder/core/CardSets.h"
#include "pairfinder/core/FrontDeal.h"
#include "village/RandomDraw.h"

namespace pairfinder {

namespace {

// The setup as far as dealing needs it in range: a set size of 2 to 5 and a category that the
// catalogue has, so that a setup changed by hand still deals a playable round.
MemorySetup DealableSetup(const MemorySetup& setup) {
  MemorySetup dealt = setup;
  dealt.SetSize = std::clamp(dealt.SetSize, 2, 5);
  const auto& all = CardSets::All();
  // Only a category that no catalogue set carries is replaced, by the first one offered for the
  // setup's face; a category that exists is kept whatever the face.
  if (std::none_of(all.begin(), all.end(), [&](const CardSet& set) { return set.Pack == dealt.Pack; })) {
    dealt.Pack = MemorySetup::CategoriesFor(dealt.Face).front();
  }
  return dealt;
}

void LayCards(MemoryRound& round, const std::vector<CardFront>& fronts, std::mt19937& random) {
  for (const CardFront& front : fronts) {
    auto found = std::find(round.Sets.begin(), round.Sets.end(), front.Set);
    // The result of insert replaces found because growing the vector invalidates the old iterator.
    // Fronts from sets A, B, A give Sets [A, B] and cards with Set 0, 1, 0.
    if (found == round.Sets.end()) found = round.Sets.insert(round.Sets.end(), front.Set);
    round.Cards.push_back({static_cast<int>(found - round.Sets.begin()), front.Item});
  }
  ShuffleList(round.Cards, random);
  round.Owners.assign(round.Cards.size(), std::nullopt);
}

}  // namespace

MemoryRound MemoryRound::Start(const MemorySetup& setup, const VillageHelp& help, std::mt19937& random) {
  const MemorySetup dealt = DealableSetup(setup);
  MemoryRound round;
  LayCards(round, DealFronts(dealt, random), random);
  round.Mode = dealt.Mode;
  round.Kind = dealt.Kind;
  round.Face = dealt.Face;
  round.SetSize = dealt.SetSize;
  round.Columns = dealt.Shape().first;
  // Without turns Players stays empty, so Turn stays 0 and every found card gets owner 0.
  if (dealt.Mode == PlayMode::TakingTurns) round.Players = dealt.Players;
  round.PeeksLeft = help.ExtraHints + help.ExtraShuffles + 1;
  if (dealt.SurpriseCards) round.Surprises = HideSurprises(static_cast<int>(round.Cards.size()), random);
  round.IsLooking = dealt.LookFirst;
  return round;
}

// Judge empties Open after a find, so a full Open means a miss. The SetSize test keeps an undealt
// round, where both numbers are 0, from counting as one.
bool MemoryRound::IsMissShowing() const { return SetSize > 0 && static_cast<int>(Open.size()) >= SetSize; }

int MemoryRound::SetCount() const { return SetSize > 0 ? static_cast<int>(Cards.size()) / SetSize : 0; }

int MemoryRound::SetsFound() const {
  const auto owned = std::count_if(Owners.begin(), Owners.end(), [](const auto& owner) { return owner.has_value(); });
  return SetSize > 0 ? static_cast<int>(owned) / SetSize : 0;
}

bool MemoryRound::IsCleared() const {
  // An empty table is never cleared, so it can never pay a clearing bonus.
  return !Owners.empty() &&
         std::all_of(Owners.begin(), Owners.end(), [](const auto& owner) { return owner.has_value(); });
}

bool MemoryRound::IsCard(int index) const { return index >= 0 && index < static_cast<int>(Cards.size()); }

const CardSet& MemoryRound::SetOf(int index) const {
  return Sets.at(static_cast<std::size_t>(Cards.at(static_cast<std::size_t>(index)).Set));
}

CardFront MemoryRound::FrontOf(int index) const {
  return {SetOf(index), Cards.at(static_cast<std::size_t>(index)).Item};
}

std::pair<int, int> MemoryRound::KeyOf(int index) const {
  const MemoryCard& card = Cards.at(static_cast<std::size_t>(index));
  return {card.Set, Kind == SetKind::SamePicture ? card.Item : 0};
}

std::string MemoryRound::GoalOf(int index) const {
  return Kind == SetKind::SamePicture ? FrontOf(index).Name() : SetOf(index).Name;
}

std::string MemoryRound::LabelOf(int index) const {
  if (Columns <= 0) return {};
  // With 4 columns, index 7 gives column 3 and row 7 / 4 + 1 = 2, so "D2"; CardAt(3, 2) leads back
  // to (2 - 1) * 4 + 3 = 7.
  const char column = static_cast<char>('A' + index % Columns);
  return std::string(1, column) + std::to_string(index / Columns + 1);
}

std::optional<int> MemoryRound::CardAt(int column, int row) const {
  if (column < 0 || column >= Columns || row < 1) return std::nullopt;
  // Multiplied as long long, so that a huge row ends as no card instead of overflowing an int.
  const long long place = static_cast<long long>(row - 1) * Columns + column;
  if (place >= static_cast<long long>(Cards.size())) return std::nullopt;
  return static_cast<int>(place);
}

bool MemoryRound::IsFaceUp(int index) const {
  if (IsLooking) return true;
  if (!IsCard(index)) return false;
  return Owners[static_cast<std::size_t>(index)].has_value() ||
         std::find(Open.begin(), Open.end(), index) != Open.end();
}

bool MemoryRound::CanFlip(int index) const { return !IsWaiting() && IsCard(index) && !IsFaceUp(index); }

FlipResult MemoryRound::Flip(int index, const VillageHelp& help) {
  if (!CanFlip(index)) return {};
  FlipResult result;
  if (const auto hidden = Surprises.find(index); hidden != Surprises.end()) {
    result.Surprise = hidden->second;
    // Taken out at the first turn, so a card turned back after a miss does not give its surprise
    // again. A gift is paid even when the attempt misses.
    Surprises.erase(hidden);
  }
  Open.push_back(index);
  if (result.Surprise == Surprise::Peek) PeeksLeft = std::min(PeeksLeft + 1, MostCount);
  if (result.Surprise == Surprise::Gift) result.Gains.Add(SetOf(index).Resource, 1);
  // Saved before Judge overwrites OnAStreak: the first find after a miss counts as no streak, the
  // next one does. The base amount below, 2 * SetSize - 2, runs from 2 for pairs to 8 for sets of
  // five.
  const bool earlierStreak = OnAStreak;
  result.Outcome = Judge(index);
  if (result.Outcome == FlipOutcome::Found) {
    result.Gains.Add(help.ForMatch(SetOf(index).Resource, 2 * SetSize - 2, earlierStreak).Counts);
  }
  Earned.Add(result.Gains.Counts);
  result.Streak = earlierStreak && result.Outcome == FlipOutcome::Found;
  return result;
}

// With a SetSize of 3 the first two cards return Opened and leave Tries and OnAStreak alone; only
// the third is judged.
FlipOutcome MemoryRound::Judge(int index) {
  if (static_cast<int>(Open.size()) < SetSize) return FlipOutcome::Opened;
  Tries = std::min(Tries + 1, MostCount);
  const auto key = KeyOf(index);
  OnAStreak = std::all_of(Open.begin(), Open.end(), [&](int open) { return KeyOf(open) == key; });
  if (!OnAStreak) return FlipOutcome::Missed;
  for (int open : Open) Owners[static_cast<std::size_t>(open)] = Turn;
  Open.clear();
  return FlipOutcome::Found;
}

void MemoryRound::CarryOn() {
  // Ending a look keeps Open and Turn, so an attempt begun before a peek goes on. After a miss the
  // turn wraps round: with 3 players, Turn 2 becomes 3 % 3 = 0.
  if (IsLooking) {
    IsLooking = false;
  } else if (IsMissShowing()) {
    Open.clear();
    Turn = Players.empty() ? 0 : (Turn + 1) % static_cast<int>(Players.size());
  }
}

bool MemoryRound::Peek() {
  if (PeeksLeft <= 0 || IsLooking || IsMissShowing() || IsCleared()) return false;
  --PeeksLeft;
  IsLooking = true;
  return true;
}

// Nothing records that the bonus was paid, so each call on a cleared round adds another to Earned;
// call it once per round. The shuffle makes the three common kinds differ from each other as long
// as Common lists each kind once.
ResourceBag MemoryRound::Finish(std::mt19937& random) {
  ResourceBag bonus;
  if (IsCleared()) {
    std::vector<Resource> kinds = ResourceKinds::Common();
    ShuffleList(kinds, random);
    for (std::size_t i = 0; i < 3; ++i) bonus.Add(kinds[i], 1);
    bonus.Add(Resource::Lantern, 1);
  }
  Earned.Add(bonus.Counts);
  return bonus;
}

int MemoryRound::SetsWonBy(int player) const {
  const auto owned = std::count(Owners.begin(), Owners.end(), std::optional<int>(player));
  return SetSize > 0 ? static_cast<int>(owned) / SetSize : 0;
}

}  // namespace pairfinder
