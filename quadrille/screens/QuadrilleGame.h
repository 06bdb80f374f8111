// Quadrille as the shell knows it: opens the card table, continuing a saved
// round when there is one, and hands over the round in play for saving.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "quadrille/screens/CardTable.h"
#include "ui/IGame.h"

namespace quadrille {

class QuadrilleGame final : public IGame {
 public:
  // A game drawing its shuffles from the window's generator.
  explicit QuadrilleGame(std::mt19937& random);

  // "quadrille".
  std::string Key() const override { return "quadrille"; }
  // "Quadrille".
  std::string Title() const override { return "Quadrille"; }
  // "Images/Quadrille/clubhouse.png".
  std::string House() const override { return "Images/Quadrille/clubhouse.png"; }

  // A new table on the stored round, or on the rule choice when the board is
  // missing, unreadable or invalid; the table is remembered for SaveBoard.
  std::shared_ptr<IScene> Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) override;
  // The remembered table's round in its stored form; none without a round in play.
  std::optional<nlohmann::ordered_json> SaveBoard() override;

  std::mt19937& Random;              // the window's generator
  std::shared_ptr<CardTable> Table;  // the table of the last Open, none before the first
};

}  // namespace quadrille
