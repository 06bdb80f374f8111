/*
 * Turns a stored board into a round shared with a new card table, and later writes that table's
 * round out again; a null round stands for the rule choice.
 */
#include "quadrille/screens/QuadrilleGame.h"

#include "quadrille/core/CardSave.h"

namespace quadrille {

QuadrilleGame::QuadrilleGame(std::mt19937& random) : Random(random) {}

std::shared_ptr<IScene> QuadrilleGame::Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) {
  std::shared_ptr<CardRound> round;
  if (std::optional<CardRound> stored = CardSave::Read(board)) round = std::make_shared<CardRound>(std::move(*stored));
  Table = std::make_shared<CardTable>(Title(), host, std::move(round), Random);
  return Table;
}

std::optional<nlohmann::ordered_json> QuadrilleGame::SaveBoard() {
  // A finished season leaves the table without a round.
  if (!Table || !Table->Round) return std::nullopt;
  return CardSave::Write(*Table->Round);
}

}  // namespace quadrille
