/*
 * Keeps a symbol and a removed flag for each slot, and lays out symbols so that the board can be
 * cleared. It works from the solution: TryClearing takes random free pairs off a copy of the
 * removed flags, and LayAlong gives both tiles of each step one symbol, so the recorded order
 * clears the board. This works because being free depends on where tiles lie, not on their
 * symbols. When PlayableOrder finds nothing, Deal returns none, while Shuffle settles for one
 * matching pair if two tiles are free.
 */
#include "jadestack/core/MahjongBoard.h"

#include <algorithm>
#include <map>

#include "village/RandomDraw.h"

namespace jadestack {
namespace {

// A random clearing can run into a dead end even where another choice would have worked, so one
// failure proves nothing and the search starts again.
constexpr int MaxAttempts = 200;

bool AllRemoved(const std::vector<int>& tiles, const std::vector<bool>& removed) {
  return std::all_of(tiles.begin(), tiles.end(), [&](int i) { return removed[i]; });
}

// Ten tiles each of the first two shuffled everyday kinds, eight of the other five, four Lanterns.
std::vector<Resource> DealPairs(const TileLayout& layout, std::mt19937& random) {
  std::vector<Resource> kinds = ResourceKinds::Common();
  ShuffleList(kinds, random);
  std::vector<Resource> pairs;
  // With 64 slots there are 32 pairs: two are kept for Lanterns, and 30 go round the seven kinds,
  // giving two kinds five pairs and the others four.
  const int everydayPairs = layout.SlotCount() / 2 - 2;
  for (int i = 0; i < everydayPairs; ++i) pairs.push_back(kinds[i % kinds.size()]);
  pairs.push_back(Resource::Lantern);
  pairs.push_back(Resource::Lantern);
  return pairs;
}

std::vector<int> AllSlots(const TileLayout& layout) {
  std::vector<int> slots(static_cast<std::size_t>(layout.SlotCount()));
  for (int i = 0; i < layout.SlotCount(); ++i) slots[static_cast<std::size_t>(i)] = i;
  return slots;
}

}  // namespace

std::optional<MahjongBoard> MahjongBoard::Deal(std::mt19937& random, const TileLayout& layout) {
  MahjongBoard board = AllPresent(layout);
  // Arrange fills the board even when it returns false, but that board is dropped here; the caller
  // can ask DealInAnyOrder for one instead.
  if (!board.Arrange(AllSlots(layout), DealPairs(layout, random), random)) return std::nullopt;
  return board;
}

MahjongBoard MahjongBoard::DealInAnyOrder(std::mt19937& random, const TileLayout& layout) {
  MahjongBoard board = AllPresent(layout);
  std::vector<Resource> pairs = DealPairs(layout, random);
  board.LayAlong(AnyOrder(AllSlots(layout), random), std::move(pairs), random);
  return board;
}

MahjongBoard MahjongBoard::AllPresent(const TileLayout& layout) {
  MahjongBoard board;
  board.Layout = &layout;
  // Bamboo only fills the list until LayAlong overwrites it. The search for an order does not read
  // Kinds, so the filler cannot affect it.
  board.Kinds.assign(static_cast<std::size_t>(layout.SlotCount()), Resource::Bamboo);
  board.Removed.assign(static_cast<std::size_t>(layout.SlotCount()), false);
  return board;
}

// An empty neighbour list counts as all removed, so a tile with nothing beside it is open on that
// side. Taking the flags as a parameter lets TryClearing ask about a simulated board.
bool MahjongBoard::IsFree(int tile, const std::vector<bool>& removed) const {
  const auto slot = static_cast<std::size_t>(tile);
  if (removed[slot]) return false;
  if (!AllRemoved(Layout->Above[slot], removed)) return false;
  return AllRemoved(Layout->LeftOf[slot], removed) || AllRemoved(Layout->RightOf[slot], removed);
}

bool MahjongBoard::CanMatch(int a, int b) const {
  // Without a != b a single free tile would match itself. Both numbers must be valid slots, as
  // they index the lists unchecked.
  return a != b && Kinds[a] == Kinds[b] && IsFree(a, Removed) && IsFree(b, Removed);
}

std::optional<TilePair> MahjongBoard::FindPair() const {
  std::map<Resource, int> firstFree;
  for (int tile = 0; tile < static_cast<int>(Kinds.size()); ++tile) {
    if (!IsFree(tile, Removed)) continue;
    // try_emplace keeps the first free tile of a kind, so the second one completes the pair:
    // Bamboo free at 3 and 9 gives {3, 9}.
    const auto [seen, isNew] = firstFree.try_emplace(Kinds[tile], tile);
    if (!isNew) return TilePair{seen->second, tile};
  }
  return std::nullopt;
}

int MahjongBoard::OpenPairs() const {
  std::map<Resource, int> freeOfKind;
  for (int tile = 0; tile < static_cast<int>(Kinds.size()); ++tile)
    if (IsFree(tile)) ++freeOfKind[Kinds[static_cast<std::size_t>(tile)]];
  int pairs = 0;
  // Each two free tiles of a kind make a pair: four give 6, three give 3 and one gives 0.
  for (const auto& [kind, count] : freeOfKind) pairs += count * (count - 1) / 2;
  return pairs;
}

void MahjongBoard::Shuffle(std::mt19937& random) {
  std::vector<int> positions;
  std::map<Resource, int> tilesOfKind;
  for (int tile = 0; tile < static_cast<int>(Kinds.size()); ++tile) {
    if (Removed[tile]) continue;
    positions.push_back(tile);
    ++tilesOfKind[Kinds[tile]];
  }
  std::vector<Resource> pairs;
  // Matches take two tiles of a kind, so the counts stay even and halving them loses no tile.
  for (const auto& [kind, count] : tilesOfKind) pairs.insert(pairs.end(), count / 2, kind);
  // A board part-way through may have no clearing order at all; it then gets a match now at least.
  std::optional<std::vector<TilePair>> order = PlayableOrder(positions, random);
  LayAlong(order ? *order : FreePairFirst(positions, random), std::move(pairs), random);
}

// Two free tiles are enough because FreePairFirst can put one symbol on both, whatever the rest of
// the board looks like.
bool MahjongBoard::ShuffleCanMatch() const {
  int free = 0;
  for (int tile = 0; tile < static_cast<int>(Kinds.size()) && free < 2; ++tile) free += IsFree(tile) ? 1 : 0;
  return free >= 2;
}

bool MahjongBoard::Arrange(const std::vector<int>& positions, std::vector<Resource> pairSymbols, std::mt19937& random) {
  std::optional<std::vector<TilePair>> order = PlayableOrder(positions, random);
  const bool clearable = order.has_value();
  if (!clearable) order = AnyOrder(positions, random);
  LayAlong(*order, std::move(pairSymbols), random);
  return clearable;
}

// pairSymbols needs at least one entry for each step of order, since it is indexed by step. Slots
// outside order keep their symbols.
void MahjongBoard::LayAlong(const std::vector<TilePair>& order, std::vector<Resource> pairSymbols,
                            std::mt19937& random) {
  // DealPairs puts the Lanterns at the end; unshuffled, they would land on the last two pairs of
  // the order.
  ShuffleList(pairSymbols, random);
  for (std::size_t i = 0; i < order.size(); ++i) {
    Kinds[order[i].Second] = pairSymbols[i];
    Kinds[order[i].First] = pairSymbols[i];
  }
}

std::optional<std::vector<TilePair>> MahjongBoard::PlayableOrder(const std::vector<int>& positions,
                                                                 std::mt19937& random) const {
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    if (auto order = TryClearing(positions, random)) return order;
  }
  return std::nullopt;
}

std::optional<std::vector<TilePair>> MahjongBoard::TryClearing(const std::vector<int>& positions,
                                                               std::mt19937& random) const {
  // The simulation works on a copy, so a failed attempt leaves the board as it was and the next
  // one starts from the same state.
  std::vector<bool> removed = Removed;
  std::vector<TilePair> order;
  // Which tiles are free, kept up to date as pairs leave: only the dependents
  // of a pair taken are looked at again.
  std::vector<char> isFree(removed.size(), 0);
  for (int tile : positions) isFree[tile] = IsFree(tile, removed);
  std::vector<int> free;
  // Every step takes two of the positions away, so a clearing has exactly half as many steps.
  const std::size_t steps = positions.size() / 2;
  for (std::size_t step = 0; step < steps; ++step) {
    free.clear();
    std::copy_if(positions.begin(), positions.end(), std::back_inserter(free),
                 [&](int tile) { return isFree[tile] != 0; });
    if (free.size() < 2) return std::nullopt;
    const auto firstAt = free.begin() + RandomIndex(random, static_cast<int>(free.size()));
    const int first = *firstAt;
    // Taking the first tile out of the list keeps it from being drawn twice. The second comes from
    // the same list, so both were free before either left, as a real match requires.
    free.erase(firstAt);
    const int second = free[RandomIndex(random, static_cast<int>(free.size()))];
    removed[first] = true;
    removed[second] = true;
    isFree[first] = isFree[second] = 0;
    // Both tiles are marked removed before this, because a tile may be waiting for the two of
    // them. Dependents already gone stay not free, since IsFree checks the removed flag first.
    for (int taken : {first, second})
      for (int tile : Layout->Dependents[static_cast<std::size_t>(taken)]) isFree[tile] = IsFree(tile, removed);
    order.push_back(TilePair{first, second});
  }
  // A clearing takes every position once; an odd one out, or a tile taken twice, leaves one.
  if (!AllRemoved(positions, removed)) return std::nullopt;
  return order;
}

std::vector<TilePair> MahjongBoard::AnyOrder(const std::vector<int>& positions, std::mt19937& random) {
  std::vector<int> shuffled = positions;
  ShuffleList(shuffled, random);
  std::vector<TilePair> order;
  // Testing i + 1 drops a leftover tile, so five positions give two pairs, and it also holds for
  // an empty list, where size() - 1 would wrap around.
  for (std::size_t i = 0; i + 1 < shuffled.size(); i += 2) {
    order.push_back(TilePair{shuffled[i], shuffled[i + 1]});
  }
  return order;
}

std::vector<TilePair> MahjongBoard::FreePairFirst(const std::vector<int>& positions, std::mt19937& random) const {
  std::vector<int> free;
  std::copy_if(positions.begin(), positions.end(), std::back_inserter(free), [&](int tile) { return IsFree(tile); });
  if (free.size() < 2) return AnyOrder(positions, random);
  ShuffleList(free, random);
  const TilePair first{free[0], free[1]};
  // The chosen two are left out of the rest, so no slot appears in two pairs and a later step
  // cannot overwrite the symbol they share.
  std::vector<int> rest;
  std::copy_if(positions.begin(), positions.end(), std::back_inserter(rest),
               [&](int tile) { return tile != first.First && tile != first.Second; });
  std::vector<TilePair> order{first};
  const std::vector<TilePair> others = AnyOrder(rest, random);
  order.insert(order.end(), others.begin(), others.end());
  return order;
}

// An undealt board has no flags, so it counts 0 tiles and IsCleared is true for it.
int MahjongBoard::Remaining() const { return static_cast<int>(std::count(Removed.begin(), Removed.end(), false)); }

bool MahjongBoard::IsCleared() const { return Remaining() == 0; }

}  // namespace jadestack
