// Pairfinder's setup menu with six players taking turns, and its play screen
// with 12 cards (sets of two: one found, its gains floating up) and with 10
// (sets of five), each with a miss showing and cards in the middle of turning.
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "bench/AppScreen.h"
#include "bench/TypicalPlay.h"
#include "pairfinder/core/MemorySave.h"
#include "pairfinder/screens/MemoryScene.h"
#include "pairfinder/screens/MemoryTable.h"
#include "village/SaveData.h"

namespace screens {

namespace {

pairfinder::MemoryTable& Table(App& app) { return dynamic_cast<pairfinder::MemoryTable&>(*app.Scene); }

std::unique_ptr<AppScreen> OpenWith(const pairfinder::MemorySetup& setup) {
  auto run = std::make_unique<AppScreen>([&](SaveData& data) {
    data.Village = typical::FullVillage();
    data.Choices["pairfinder"] = pairfinder::MemorySave::Write(setup);
  });
  run->Open("pairfinder");
  return run;
}

std::unique_ptr<ScreenRun> MenuWithSixPlayers() {
  auto run = OpenWith(typical::TakingTurns(6));
  PointAt(600, 400);
  return run;
}

// The cards of each set, in grid order.
std::vector<std::vector<int>> CardsBySet(const pairfinder::MemoryRound& round) {
  std::map<std::pair<int, int>, std::vector<int>> sets;
  for (int card = 0; card < static_cast<int>(round.Cards.size()); ++card) sets[round.KeyOf(card)].push_back(card);
  std::vector<std::vector<int>> cards;
  for (auto& [key, members] : sets) cards.push_back(std::move(members));
  return cards;
}

std::unique_ptr<ScreenRun> PlayScreen(int setSize) {
  pairfinder::MemorySetup setup = typical::TakingTurns(4, setSize);
  setup.LookFirst = false;
  auto run = OpenWith(setup);
  App& app = *run->App;
  pairfinder::MemoryTable& table = Table(app);
  table.StartRound();
  app.Frame();
  auto& scene = dynamic_cast<pairfinder::MemoryScene&>(*table.Scene);
  const std::vector<std::vector<int>> sets = CardsBySet(*scene.Round);
  // With three sets or more, one is found first; its gains float up.
  const std::size_t first = sets.size() >= 3 ? 1 : 0;
  if (first == 1) {
    for (int card : sets[0]) scene.FlipCard(*app.Gui, card);
    if (scene.Round->IsWaiting()) scene.KeepPlaying(*app.Gui);
  }
  // A miss: a card of one set, then cards of another until the attempt is full.
  scene.FlipCard(*app.Gui, sets[first][0]);
  for (std::size_t i = 0; i < sets[first + 1].size() && !scene.Round->IsMissShowing(); ++i)
    scene.FlipCard(*app.Gui, sets[first + 1][i]);
  if (!scene.Round->IsMissShowing() || (first == 1 && scene.Floats.empty()))
    throw std::runtime_error("the Pairfinder round shows no miss");
  const int open0 = scene.Round->Open.front(), open1 = scene.Round->Open.back(), faceDown = sets[first][1];
  // Every frame: two open cards and one face-down card in mid-turn, the gains floating.
  run->OnRefresh = [open0, open1, faceDown](App& current) {
    auto& shown = dynamic_cast<pairfinder::MemoryScene&>(*Table(current).Scene);
    shown.Progress[static_cast<std::size_t>(open0)] = 0.95f;
    shown.Progress[static_cast<std::size_t>(open1)] = 0.7f;
    shown.Progress[static_cast<std::size_t>(faceDown)] = 0.3f;
    for (auto& text : shown.Floats) text.Made = current.Gui->Time() - 0.3f;
  };
  PointAt(800, 500);
  return run;
}

const bool registered = AddScreen("Pairfinder/Menu6Players", MenuWithSixPlayers) &&
                        AddScreen("Pairfinder/Play12Cards", [] { return PlayScreen(2); }) &&
                        AddScreen("Pairfinder/Play10Cards", [] { return PlayScreen(5); });

}  // namespace

}  // namespace screens
