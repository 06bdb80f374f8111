// Pairfinder as the shell knows it: opens the game on the remembered setup and
// any unfinished board, and hands back the board of the round in progress.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "pairfinder/screens/MemoryTable.h"
#include "ui/IGame.h"
#include "ui/IGameHost.h"
#include "ui/IScene.h"

namespace pairfinder {

class PairfinderGame final : public IGame {
 public:
  // The game, drawing from the window's generator for the whole run.
  explicit PairfinderGame(std::mt19937& random);

  std::mt19937& Random;                // the game window's generator
  std::shared_ptr<MemoryTable> Table;  // the table of the last Open, or none

  // "pairfinder".
  std::string Key() const override { return "pairfinder"; }
  // "Pairfinder".
  std::string Title() const override { return "Pairfinder"; }
  // "Images/Pairfinder/house.png".
  std::string House() const override { return "Images/Pairfinder/house.png"; }

  // A new table from the host's remembered choices (repaired, or new when
  // unreadable) and the stored board's round (none when absent or unreadable).
  std::shared_ptr<IScene> Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) override;
  // The round in progress written as a board, or none.
  std::optional<nlohmann::ordered_json> SaveBoard() override;
};

}  // namespace pairfinder
