// The states the benchmarks run on: a full village and rounds in the middle of
// play, made through the games' own rules so that they are states a player
// can reach.
#pragma once

#include <random>

#include "jadestack/core/MahjongRound.h"
#include "pairfinder/core/MemoryRound.h"
#include "pairfinder/core/MemorySetup.h"
#include "quadrille/core/CardGame.h"
#include "quadrille/core/CardRound.h"
#include "village/VillageState.h"

struct SaveData;

namespace typical {

// A building on every one of the 18 plots, the rank those reach and a large store.
VillageState FullVillage();
// A Jadestack round with the given number of pairs matched (as long as pairs are found).
jadestack::MahjongRound JadestackRound(int matches, std::mt19937& random);
// A Pairfinder setup taking turns with the given number of players (2 to 6).
pairfinder::MemorySetup TakingTurns(int players, int setSize = 2);
// A Pairfinder round of the setup with the first `found` sets found.
pairfinder::MemoryRound PairfinderRound(const pairfinder::MemorySetup& setup, int found, std::mt19937& random);
// A Quadrille round of the rule set whose first grid is half filled.
quadrille::CardRound QuadrilleHalfFull(quadrille::CardGame game, std::mt19937& random);
// A typical save: the full village and an unfinished board of each game.
SaveData FullSave(std::mt19937& random);

}  // namespace typical
