// Dealing a round of each game, on every Jadestack layout, and Jadestack's
// worst case: 200 failed attempts at a clearing order, then the fallback order.
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/TypicalPlay.h"
#include "jadestack/core/MahjongBoard.h"
#include "jadestack/core/TileLayout.h"
#include "pairfinder/core/MemoryRound.h"
#include "quadrille/core/CardRound.h"
#include "village/VillageHelp.h"

namespace {

// A deal on the layout at the argument's index; a deal that fell back to any
// order fails the run, so the large count of deals here backs the tests' few.
void JadestackDeal(benchmark::State& state) {
  std::mt19937 random(1);
  const jadestack::TileLayout& layout = jadestack::TileLayout::All().at(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto board = jadestack::MahjongBoard::Deal(random, layout);
    if (!board) state.SkipWithError(("no clearing order found on " + layout.Name).c_str());
    benchmark::DoNotOptimize(board);
  }
  state.SetLabel(layout.Name);
}

// Every slot but the first of the bottom row: an odd number of positions can
// never be paired up, so every attempt walks the board until fewer than two
// tiles are free and fails; the missing slot blocks almost nothing, so each
// attempt runs nearly the full 31 steps.
void JadestackWorstCase(benchmark::State& state) {
  std::mt19937 random(2);
  const jadestack::MahjongBoard board = jadestack::MahjongBoard::DealInAnyOrder(random);
  std::vector<int> positions;
  for (int slot = 1; slot < board.Layout->SlotCount(); ++slot) positions.push_back(slot);
  for (auto _ : state) {
    auto order = board.PlayableOrder(positions, random);
    if (order) state.SkipWithError("a clearing order of an odd number of tiles was found");
    benchmark::DoNotOptimize(jadestack::MahjongBoard::AnyOrder(positions, random));
  }
}

void PairfinderDeal(benchmark::State& state) {
  std::mt19937 random(3);
  const pairfinder::MemorySetup setup = typical::TakingTurns(6, static_cast<int>(state.range(0)));
  const VillageHelp help = VillageHelp::Of(typical::FullVillage());
  for (auto _ : state) benchmark::DoNotOptimize(pairfinder::MemoryRound::Start(setup, help, random));
}

void QuadrilleDeal(benchmark::State& state) {
  std::mt19937 random(4);
  const auto game = static_cast<quadrille::CardGame>(state.range(0));
  const VillageHelp help = VillageHelp::Of(typical::FullVillage());
  for (auto _ : state) benchmark::DoNotOptimize(quadrille::CardRound::Start(game, help, random));
}

}  // namespace

BENCHMARK(JadestackDeal)
    ->Name("Deal/Jadestack")
    ->ArgName("Layout")
    ->DenseRange(0, static_cast<int>(jadestack::TileLayout::All().size()) - 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(JadestackWorstCase)->Name("Deal/Jadestack/200FailedAttempts")->Unit(benchmark::kMicrosecond);
BENCHMARK(PairfinderDeal)->Name("Deal/Pairfinder")->ArgName("SetSize")->Arg(2)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuadrilleDeal)->Name("Deal/Quadrille")->ArgName("Game")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
