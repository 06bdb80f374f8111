// Pairfinder's card on the table.
#pragma once

namespace pairfinder {

// A dealt card as the board keeps it: an index into the round's sets and an item of that set.
struct MemoryCard {
  int Set = 0;   // an index into the round's Sets
  int Item = 0;  // an index into that set's Cards

  bool operator==(const MemoryCard&) const = default;
};

}  // namespace pairfinder
