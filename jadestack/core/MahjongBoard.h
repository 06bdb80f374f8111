// Jadestack's board: which symbol lies on each tile of the stack and which tiles are gone.
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "jadestack/core/TileLayout.h"
#include "jadestack/core/TilePair.h"
#include "village/Resource.h"

namespace jadestack {

// The symbols on the tiles of a layout and which tiles are gone.
// Every dealt or shuffled board can be cleared completely whenever a clearing order exists.
class MahjongBoard {
 public:
  // The stack the tiles lie in; one of TileLayout::All().
  const TileLayout* Layout = &TileLayout::Classic();
  // The symbol on each slot; both tiles of a pair carry the same kind. Empty until dealt.
  std::vector<Resource> Kinds;
  // True for each slot whose tile has been matched away. Empty until dealt.
  std::vector<bool> Removed;

  // A new board with every tile present, its symbols laid out along a random clearing order;
  // none when no clearing order was found in the attempts, which the layout always has.
  static std::optional<MahjongBoard> Deal(std::mt19937& random, const TileLayout& layout = TileLayout::Classic());
  // A new board with every tile present, its symbols laid out along any order: playable, but
  // perhaps not to the end. The stand-in for a deal that found no clearing order.
  static MahjongBoard DealInAnyOrder(std::mt19937& random, const TileLayout& layout = TileLayout::Classic());
  // Whether the tile is present, has nothing on top and an open left or right side.
  bool IsFree(int tile) const { return IsFree(tile, Removed); }
  // The same under another removed-state of this layout.
  bool IsFree(int tile, const std::vector<bool>& removed) const;

  // True for two different free tiles of one kind.
  bool CanMatch(int a, int b) const;
  // The first two free tiles of one kind in slot order, or none when the board is stuck.
  std::optional<TilePair> FindPair() const;
  // How many different pairs could be matched now.
  int OpenPairs() const;
  // Whether new symbols could give a match now: at least two present tiles are free.
  bool ShuffleCanMatch() const;
  // New symbols for the present tiles, each kind keeping its count, laid out so the board can
  // again be cleared when any clearing order exists, and else so that two free tiles match.
  // Removed tiles stay removed.
  void Shuffle(std::mt19937& random);
  // A random order of pairs that removes every one of positions, each pair free together at its
  // step, simulated from the current removed-state; none after 200 failed attempts, each of at
  // most one step per pair.
  std::optional<std::vector<TilePair>> PlayableOrder(const std::vector<int>& positions, std::mt19937& random) const;
  // The positions shuffled and cut into consecutive pairs, clearable or not.
  static std::vector<TilePair> AnyOrder(const std::vector<int>& positions, std::mt19937& random);
  // As AnyOrder, but its first pair two free tiles where there are two.
  std::vector<TilePair> FreePairFirst(const std::vector<int>& positions, std::mt19937& random) const;

  // The number of tiles still present.
  int Remaining() const;
  // True when no tile is left.
  bool IsCleared() const;

  bool operator==(const MahjongBoard&) const = default;

 private:
  static MahjongBoard AllPresent(const TileLayout& layout);
  // Lays the symbols out along a clearing order of positions, or along any order when none
  // is found; true for a clearing order.
  bool Arrange(const std::vector<int>& positions, std::vector<Resource> pairSymbols, std::mt19937& random);
  void LayAlong(const std::vector<TilePair>& order, std::vector<Resource> pairSymbols, std::mt19937& random);
  std::optional<std::vector<TilePair>> TryClearing(const std::vector<int>& positions, std::mt19937& random) const;
};

}  // namespace jadestack
