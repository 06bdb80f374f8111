// Jadestack as the shell knows it: opens the play screen on the saved round or
// a new one, and hands over the round in play for saving.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "jadestack/core/MahjongRound.h"
#include "ui/IGame.h"

namespace jadestack {

class JadestackGame final : public IGame {
 public:
  // A game drawing its deals, shuffles and bonuses from the window's generator.
  explicit JadestackGame(std::mt19937& random);

  // "jadestack".
  std::string Key() const override { return "jadestack"; }
  // "Jadestack".
  std::string Title() const override { return "Jadestack"; }
  // "Images/Jadestack/pavilion.png".
  std::string House() const override { return "Images/Jadestack/pavilion.png"; }

  // The play screen on the stored round, or, when there is no board or it is
  // unusable, the layout picker, whose choice deals a new round; the round is
  // kept for SaveBoard.
  std::shared_ptr<IScene> Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) override;
  // The round in play in its stored form; none before the first opening and
  // after the round finished.
  std::optional<nlohmann::ordered_json> SaveBoard() override;

  // The play screen on the round, which becomes the round in play.
  std::shared_ptr<IScene> Play(IGameHost& host, MahjongRound round);

  std::mt19937& Random;                 // the window's generator
  std::shared_ptr<MahjongRound> Round;  // the round in play, or none
};

}  // namespace jadestack
