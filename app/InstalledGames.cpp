// The games the program hosts. Adding a game is one line here (and linking its
// screens library in app/CMakeLists.txt).
#include "app/App.h"
#include "jadestack/screens/JadestackGame.h"
#include "pairfinder/screens/PairfinderGame.h"
#include "quadrille/screens/QuadrilleGame.h"

const std::vector<GameFactory>& App::InstalledGames() {
  static const std::vector<GameFactory> games{
      [](std::mt19937& random) { return std::make_unique<jadestack::JadestackGame>(random); },
      [](std::mt19937& random) { return std::make_unique<pairfinder::PairfinderGame>(random); },
      [](std::mt19937& random) { return std::make_unique<quadrille::QuadrilleGame>(random); },
  };
  return games;
}
