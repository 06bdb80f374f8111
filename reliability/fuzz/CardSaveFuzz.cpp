// Fuzzes the Quadrille board reader: an accepted round writes and reads back equal, and every
// single step from it (a card on any place, a skip, an undo, the next grid, finishing) runs without
// a fault and leaves a round that is still valid and still writes and reads back equal, unless the
// step completed the round: the game finishes such a round at once and never writes it.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "quadrille/core/CardSave.h"
#include "reliability/fuzz/FuzzCheck.h"

namespace {

using fuzzcheck::Require;
using quadrille::CardRound;
using quadrille::CardSave;

void RequireRoundTrip(const CardRound& round, const char* property) {
  const auto again = CardSave::Read(CardSave::Write(round));
  Require(again.has_value() && *again == round, property);
}

// What the grid screen asks of a round while drawing it.
void DescribeRound(const CardRound& round) {
  (void)round.Current();
  (void)round.CardsToGo();
  (void)round.CanSkip();
  (void)round.LastGains();
  const std::int32_t lines = static_cast<std::int32_t>(round.Signs.size());
  for (std::int32_t line = -1; line <= lines; ++line) {
    (void)round.CardsIn(line);
    (void)round.ScoreOf(line);
  }
  for (std::int32_t place = 0; place < static_cast<std::int32_t>(round.Grid.size()); ++place) {
    (void)round.LinesThrough(place);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto board = fuzzcheck::ParseBoard(data, size);
  if (!board) return 0;
  const auto read = CardSave::Read(board);
  if (!read) return 0;
  RequireRoundTrip(*read, "an accepted round writes and reads back equal");
  DescribeRound(*read);

  const VillageHelp help = fuzzcheck::GenerousHelp();
  std::mt19937 random = fuzzcheck::RandomFor(data, size);
  std::vector<std::function<void(CardRound&)>> steps{
      [](CardRound& r) { r.Skip(); },
      [](CardRound& r) { r.Undo(); },
      [](CardRound& r) { r.NextGrid(); },
      [&](CardRound& r) { r.Finish(random); },
  };
  for (std::int32_t place = -1; place <= static_cast<std::int32_t>(read->Grid.size()); ++place) {
    steps.push_back([place, &help](CardRound& r) { r.Place(place, help); });
  }
  for (const auto& step : steps) {
    CardRound round = *read;
    step(round);
    Require(round.IsValid(), "a step keeps the round valid");
    if (!round.IsComplete()) RequireRoundTrip(round, "a round after one step writes and reads back equal");
    DescribeRound(round);
  }
  return 0;
}
