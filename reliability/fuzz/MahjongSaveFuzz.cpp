// Fuzzes the Jadestack board reader: an accepted round writes and reads back equal, and every
// single step from it (a match, a hint, an undo, an undo and its redo, a shuffle, finishing) runs without a fault and
// leaves a round that is still accepted and still writes and reads back equal, unless the step
// cleared the board: the game ends such a round at once and never writes it.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "jadestack/core/MahjongSave.h"
#include "reliability/fuzz/FuzzCheck.h"

namespace {

using fuzzcheck::Require;
using jadestack::MahjongRound;
using jadestack::MahjongSave;

void RequireRoundTrip(const MahjongRound& round, const char* property) {
  const auto again = MahjongSave::Read(MahjongSave::Write(round));
  Require(again.has_value() && *again == round, property);
}

// What the tile screen asks of a round while drawing it.
void DescribeRound(const MahjongRound& round) {
  for (int tile = 0; tile < static_cast<int>(round.Board.Removed.size()); ++tile) {
    (void)round.Board.IsFree(tile);
  }
  (void)round.IsStuck();
  (void)round.LastGains();
  (void)round.Board.Remaining();
  (void)round.Board.OpenPairs();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto board = fuzzcheck::ParseBoard(data, size);
  if (!board) return 0;
  const auto read = MahjongSave::Read(*board);
  if (!read) return 0;
  RequireRoundTrip(*read, "an accepted round writes and reads back equal");
  DescribeRound(*read);

  const VillageHelp help = fuzzcheck::GenerousHelp();
  std::mt19937 random = fuzzcheck::RandomFor(data, size);
  const std::vector<std::function<void(MahjongRound&)>> steps{
      [&](MahjongRound& r) {
        if (const auto pair = r.Board.FindPair()) r.Match(pair->First, pair->Second, help);
      },
      [&](MahjongRound& r) { r.Match(0, 1, help); },
      [](MahjongRound& r) { r.UseHint(); },
      [](MahjongRound& r) { r.Undo(); },
      [&](MahjongRound& r) {
        // A stored history is taken on trust, so its last match may not be a legal one to take
        // again: a redo then changes nothing.
        if (!r.Undo()) return;
        const MahjongRound undone = r;
        if (!r.Redo(help)) Require(r == undone, "a redo that is refused leaves the round as it was");
      },
      [&](MahjongRound& r) { r.UseShuffle(random); },
      [&](MahjongRound& r) { r.Finish(random); },
  };
  for (const auto& step : steps) {
    MahjongRound round = *read;
    step(round);
    if (!round.Board.IsCleared()) RequireRoundTrip(round, "a round after one step writes and reads back equal");
    DescribeRound(round);
  }
  return 0;
}
