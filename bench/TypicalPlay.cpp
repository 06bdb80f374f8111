/*
 * Builds mid-play states by making moves through the rounds' own rules rather than filling in
 * boards by hand. The full village comes first: each round starts with the help derived from it
 * and passes the same help to its moves. FullSave then gathers the village and one round of each
 * game, all drawing on the caller's generator.
 */
#include "bench/TypicalPlay.h"

#include <map>
#include <utility>
#include <vector>

#include "jadestack/core/MahjongSave.h"
#include "pairfinder/core/MemorySave.h"
#include "quadrille/core/CardSave.h"
#include "village/BuildingKind.h"
#include "village/Resource.h"
#include "village/SaveData.h"
#include "village/VillageHelp.h"

namespace typical {

VillageState FullVillage() {
  VillageState village;
  const auto kinds = AllMembers<BuildingKind>();
  // The modulo starts the kinds over when they run out, so no plot stays empty.
  for (std::size_t plot = 0; plot < village.Plots.size(); ++plot) village.Plots[plot] = kinds[plot % kinds.size()];
  village.TryRankUp();
  for (Resource kind : AllMembers<Resource>()) village.Resources.Add(kind, 40 + static_cast<int>(kind));
  village.SeasonsPlayed = 9;
  return village;
}

jadestack::MahjongRound JadestackRound(int matches, std::mt19937& random) {
  const VillageHelp help = VillageHelp::Of(FullVillage());
  jadestack::MahjongRound round = jadestack::MahjongRound::Start(help, random);
  for (int i = 0; i < matches; ++i) {
    // Stops early when no pair is left or a match is refused, so the round may hold fewer matches
    // than asked.
    const auto pair = round.Board.FindPair();
    if (!pair) break;
    if (!round.Match(pair->First, pair->Second, help)) break;
  }
  return round;
}

pairfinder::MemorySetup TakingTurns(int players, int setSize) {
  pairfinder::MemorySetup setup;
  setup.Mode = pairfinder::PlayMode::TakingTurns;
  setup.SetSize = setSize;
  while (static_cast<int>(setup.Players.size()) < players) setup.AddPlayer();
  return setup;
}

pairfinder::MemoryRound PairfinderRound(const pairfinder::MemorySetup& setup, int found, std::mt19937& random) {
  const VillageHelp help = VillageHelp::Of(FullVillage());
  pairfinder::MemoryRound round = pairfinder::MemoryRound::Start(setup, help, random);
  if (round.IsLooking) round.CarryOn();
  // The cards of each set, so that the round can be played without misses.
  std::map<std::pair<int, int>, std::vector<int>> bySet;
  // The map is ordered by key, so the sets found first are those with the lowest keys, wherever
  // their cards lie.
  for (int card = 0; card < static_cast<int>(round.Cards.size()); ++card) bySet[round.KeyOf(card)].push_back(card);
  int done = 0;
  for (const auto& [key, cards] : bySet) {
    if (done == found) break;
    for (int card : cards) (void)round.Flip(card, help);
    if (round.IsWaiting()) round.CarryOn();
    ++done;
  }
  return round;
}

quadrille::CardRound QuadrilleHalfFull(quadrille::CardGame game, std::mt19937& random) {
  const VillageHelp help = VillageHelp::Of(FullVillage());
  quadrille::CardRound round = quadrille::CardRound::Start(game, help, random);
  const std::int32_t places = round.Rules().Places();
  // Fills every other place: 25 places give 12 cards, on 0, 2, 4 up to 22.
  for (std::int32_t place = 0; place < places / 2; ++place) (void)round.Place(place * 2 % places, help);
  return round;
}

SaveData FullSave(std::mt19937& random) {
  SaveData data;
  data.Village = FullVillage();
  // The rounds share one generator, so reordering them can change the boards a seed gives.
  data.Games["jadestack"] = jadestack::MahjongSave::Write(JadestackRound(10, random));
  const pairfinder::MemorySetup setup = TakingTurns(4);
  data.Games["pairfinder"] = pairfinder::MemorySave::Write(PairfinderRound(setup, 2, random));
  data.Choices["pairfinder"] = pairfinder::MemorySave::Write(setup);
  data.Games["quadrille"] = quadrille::CardSave::Write(QuadrilleHalfFull(quadrille::CardGame::PokerHands, random));
  return data;
}

}  // namespace typical
