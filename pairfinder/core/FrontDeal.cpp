#include "pairfinder/core/FrontDeal.h"

#include <algorithm>
#include <numeric>

#include "pairfinder/core/CardSets.h"
#include "village/RandomDraw.h"

namespace pairfinder {

namespace {

// The category's sets in shuffled order, keeping only the first Lantern set so that one round
// never pays more than one set of the rare kind.
std::vector<const CardSet*> Candidates(const MemorySetup& setup, std::mt19937& random) {
  std::vector<const CardSet*> sets;
  for (const CardSet& set : CardSets::All()) {
    const bool bigEnough = setup.Kind == SetKind::SamePicture || static_cast<int>(set.Cards.size()) >= setup.SetSize;
    if (set.Pack == setup.Pack && bigEnough) sets.push_back(&set);
  }
  ShuffleList(sets, random);
  std::vector<const CardSet*> kept;
  bool lanternKept = false;
  for (const CardSet* set : sets) {
    if (set->Resource == Resource::Lantern) {
      if (lanternKept) continue;
      lanternKept = true;
    }
    kept.push_back(set);
  }
  return kept;
}

// Letters keep their order (capital, small, then the words); picture sets are shuffled.
std::vector<int> ItemOrder(const CardSet& set, std::mt19937& random) {
  std::vector<int> items(set.Cards.size());
  std::iota(items.begin(), items.end(), 0);
  if (!set.IsLetter()) ShuffleList(items, random);
  return items;
}

std::vector<CardFront> BelongTogether(const std::vector<const CardSet*>& candidates, const MemorySetup& setup,
                                      std::mt19937& random) {
  std::vector<CardFront> fronts;
  const std::size_t wanted = std::min(candidates.size(), static_cast<std::size_t>(setup.SetCount()));
  for (std::size_t s = 0; s < wanted; ++s) {
    const std::vector<int> items = ItemOrder(*candidates[s], random);
    for (int i = 0; i < setup.SetSize; ++i) fronts.push_back({*candidates[s], items[static_cast<std::size_t>(i)]});
  }
  return fronts;
}

// Each set gives one front before any set gives a second, so the pictures spread over as many
// sets as the category has; letter sets offer only their capital letter.
std::vector<CardFront> SamePicture(const std::vector<const CardSet*>& candidates, const MemorySetup& setup,
                                   std::mt19937& random) {
  std::vector<std::vector<int>> items;
  for (const CardSet* set : candidates)
    items.push_back(set->IsLetter() ? std::vector<int>{0} : ItemOrder(*set, random));
  std::vector<CardFront> distinct;
  const auto wanted = static_cast<std::size_t>(setup.SetCount());
  for (std::size_t round = 0; round < 5 && distinct.size() < wanted; ++round) {
    for (std::size_t s = 0; s < candidates.size() && distinct.size() < wanted; ++s) {
      if (items[s].size() > round) distinct.push_back({*candidates[s], items[s][round]});
    }
  }
  std::vector<CardFront> fronts;
  for (const CardFront& front : distinct) fronts.insert(fronts.end(), static_cast<std::size_t>(setup.SetSize), front);
  return fronts;
}

}  // namespace

std::vector<CardFront> DealFronts(const MemorySetup& setup, std::mt19937& random) {
  const std::vector<const CardSet*> candidates = Candidates(setup, random);
  return setup.Kind == SetKind::SamePicture ? SamePicture(candidates, setup, random)
                                            : BelongTogether(candidates, setup, random);
}

std::map<int, Surprise> HideSurprises(int cardCount, std::mt19937& random) {
  if (cardCount < 2) return {};
  std::vector<int> places(static_cast<std::size_t>(cardCount));
  std::iota(places.begin(), places.end(), 0);
  ShuffleList(places, random);
  return {{places[0], Surprise::Gift}, {places[1], Surprise::Peek}};
}

}  // namespace pairfinder
