// Quadrille's rule choice, and the grids of both rule sets half full with a
// line's gain floating up from the last card placed.
#include <random>

#include "bench/AppScreen.h"
#include "bench/TypicalPlay.h"
#include "quadrille/core/CardSave.h"
#include "quadrille/screens/CardTable.h"
#include "quadrille/screens/GridLayout.h"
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
  const auto grid = [](App& current) -> quadrille::GridScene& {
    auto& table = dynamic_cast<quadrille::CardTable&>(*current.Scene);
    return dynamic_cast<quadrille::GridScene&>(*table.Scene);
  };
  // A gain rising from the first place, as after a card there completed a line
  // that pays; kept in the middle of its rise.
  quadrille::GridScene& scene = grid(*run->App);
  const Rectangle place = quadrille::GridLayout::PlaceRect(scene.Round->Rules().Size(), 0);
  scene.Floating.push_back({ResourceBag::Of({{Resource::Blossom, 3}}).Describe("+"),
                            run->App->Gui->Time(),
                            {place.x + place.width * 0.5f, place.y + place.height * 0.5f}});
  run->OnRefresh = [grid](App& current) {
    for (auto& gain : grid(current).Floating) gain.Start = current.Gui->Time() - 0.5f;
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
