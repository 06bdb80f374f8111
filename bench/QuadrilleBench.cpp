// Quadrille's rule choice, and the grids of both rule sets half full.
#include <random>

#include "bench/AppScreen.h"
#include "bench/TypicalPlay.h"
#include "quadrille/core/CardSave.h"
#include "quadrille/screens/CardTable.h"
#include "quadrille/screens/GridScene.h"
#include "village/SaveData.h"

namespace screens {

namespace {

std::unique_ptr<ScreenRun> RuleChoice() {
  auto run = std::make_unique<AppScreen>([](SaveData& data) { data.Village = typical::FullVillage(); });
  run->Open("quadrille");
  PointAt(500, 500);
  return run;
}

std::unique_ptr<ScreenRun> HalfFullGrid(quadrille::CardGame game) {
  auto run = std::make_unique<AppScreen>([game](SaveData& data) {
    std::mt19937 random(7);
    data.Village = typical::FullVillage();
    data.Games["quadrille"] = quadrille::CardSave::Write(typical::QuadrilleHalfFull(game, random));
  });
  run->Open("quadrille");
  // Gains placed later float up; keep any in the middle of rising.
  run->OnRefresh = [](App& current) {
    auto& table = dynamic_cast<quadrille::CardTable&>(*current.Scene);
    if (auto* grid = dynamic_cast<quadrille::GridScene*>(table.Scene.get()))
      for (auto& gain : grid->Floating) gain.Start = current.Gui->Time() - 0.5f;
  };
  PointAt(300, 500);
  return run;
}

const bool registered =
    AddScreen("Quadrille/RuleChoice", RuleChoice) &&
    AddScreen("Quadrille/PokerHandsHalfFull", [] { return HalfFullGrid(quadrille::CardGame::PokerHands); }) &&
    AddScreen("Quadrille/Make21HalfFull", [] { return HalfFullGrid(quadrille::CardGame::Make21); });

}  // namespace

}  // namespace screens
