/*
 * Builds the game adapters once, then switches the window between them and the village screen.
 * Both constructors end alike: the window is set up, the games are made from its random generator,
 * and only then comes the first village scene, whose constructor reads the games' houses. Leaving
 * a game repeats that last step, so the village returns with a new scene and the welcome message.
 */
#include "app/App.h"

#include <string>

#include "app/VillageScene.h"
#include "assets/JadestackAssets.h"
#include "assets/PairfinderAssets.h"
#include "assets/QuadrilleAssets.h"
#include "assets/ShellAssets.h"
#include "assets/VillageAssets.h"
#include "ui/Header.h"

namespace {

std::vector<std::unique_ptr<IGame>> Build(const std::vector<GameFactory>& factories, std::mt19937& random) {
  std::vector<std::unique_ptr<IGame>> games;
  for (const GameFactory& make : factories) games.push_back(make(random));
  return games;
}

}  // namespace

App::App(SaveStore store) : App(std::move(store), InstalledGames()) {}

App::App(SaveStore store, const std::vector<GameFactory>& games)
    : GameWindow(std::move(store), "Hollowmere", "Images/icon.png",
                 {ShellAssets(), VillageAssets(), JadestackAssets(), PairfinderAssets(), QuadrilleAssets()}),
      Games(Build(games, Random)) {
  Scene = std::make_shared<VillageScene>(*this, std::string(WelcomeMessage));
  Gui->ResetScan();
}

// The scene is held by the base class, which is destroyed after the member Games; without this
// reset it would outlive them.
App::~App() { Scene.reset(); }

std::string App::RankText() const {
  const VillageState& village = Village();
  std::string text = village.CurrentRank().Name + " with " + std::to_string(village.Beauty()) + " beauty.";
  if (auto next = village.NextRank())
    text += " " + next->Name + " needs " + std::to_string(next->Beauty - village.Beauty()) + " more.";
  return text;
}

void App::DrawHeader(::Gui& gui, std::string_view title) {
  Header::Draw(gui, *this, title, SeasonText(), RankText(), Village().RankProgress());
}

void App::Leave() {
  KeepBoard();
  LeftGame = Game;
  Game = nullptr;
  Scene = std::make_shared<VillageScene>(*this, std::string(WelcomeMessage));
  Gui->ResetScan();
}
