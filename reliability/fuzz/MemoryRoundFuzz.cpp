// Fuzzes the Pairfinder board reader: an accepted round writes and reads back equal, and every
// single step a player can take from it (any flip, carrying on, a peek, finishing) runs without a
// fault and leaves a round that is still valid and still writes and reads back equal.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "pairfinder/core/MemorySave.h"
#include "reliability/fuzz/FuzzCheck.h"

namespace {

using fuzzcheck::Require;
using pairfinder::MemoryRound;
namespace MemorySave = pairfinder::MemorySave;

void RequireRoundTrip(const MemoryRound& round, const char* property) {
  const auto again = MemorySave::ReadRound(MemorySave::Write(round));
  Require(again.has_value() && *again == round, property);
}

// What the play screen asks of every card while drawing it.
void DescribeCards(const MemoryRound& round) {
  for (int i = 0; i < static_cast<int>(round.Cards.size()); ++i) {
    (void)round.FrontOf(i);
    (void)round.GoalOf(i);
    (void)round.LabelOf(i);
    (void)round.IsFaceUp(i);
  }
  (void)round.CardAt(0, 1);
  (void)round.SetsFound();
  for (int player = 0; player < static_cast<int>(round.Players.size()); ++player) (void)round.SetsWonBy(player);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto board = fuzzcheck::ParseBoard(data, size);
  if (!board) return 0;
  const auto read = MemorySave::ReadRound(board);
  if (!read) return 0;
  RequireRoundTrip(*read, "an accepted round writes and reads back equal");
  DescribeCards(*read);

  const VillageHelp help = fuzzcheck::GenerousHelp();
  std::mt19937 random = fuzzcheck::RandomFor(data, size);
  std::vector<std::function<void(MemoryRound&)>> steps{
      [](MemoryRound& r) { r.CarryOn(); },
      [](MemoryRound& r) { r.Peek(); },
      [&](MemoryRound& r) { r.Finish(random); },
  };
  for (int i = -1; i <= static_cast<int>(read->Cards.size()); ++i) {
    steps.push_back([i, &help](MemoryRound& r) { r.Flip(i, help); });
  }
  for (const auto& step : steps) {
    MemoryRound round = *read;
    step(round);
    Require(round.IsValid(), "a step keeps the round valid");
    RequireRoundTrip(round, "a round after one step writes and reads back equal");
    DescribeCards(round);
  }
  return 0;
}
