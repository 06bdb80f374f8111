// The application: the game window with the games, the village header and the
// village screen.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "ui/GameWindow.h"
#include "ui/IGame.h"
#include "village/SaveStore.h"

// Builds one game adapter from the window's random generator.
using GameFactory = std::function<std::unique_ptr<IGame>(std::mt19937&)>;

// The advice shown on the meadow at start and on every return from a game.
inline constexpr std::string_view WelcomeMessage =
    "Choose a game on the right. To build something, click Amenities or Landmarks.";

class App final : public GameWindow {
 public:
  // Starts the program on the save file of the store with the installed games.
  explicit App(SaveStore store);
  // The same with another list of games (in the order Jadestack, Pairfinder, Quadrille).
  App(SaveStore store, const std::vector<GameFactory>& games);
  // Drops the current scene before the games it may belong to, then closes the window.
  ~App() override;

  // The installed games' factories, in the order Jadestack, Pairfinder, Quadrille.
  static const std::vector<GameFactory>& InstalledGames();

  // The game adapters, built once, in the order of the factories.
  const std::vector<std::unique_ptr<IGame>> Games;

  // The header bar for the current village state with the given title.
  void DrawHeader(::Gui& gui, std::string_view title) override;
  // Back to the village: keeps the board, defers releasing the game's pictures
  // and installs a fresh village scene.
  void Leave() override;

  // "{rank} with {beauty} beauty." and, below the top rank, what the next one needs.
  std::string RankText() const;
};
