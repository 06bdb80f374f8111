/*
 * Builds a table from the stored choices and board, and keeps a share of it so that its round can
 * later be written back.
 */
#include "pairfinder/screens/PairfinderGame.h"

#include "pairfinder/core/MemorySave.h"

namespace pairfinder {

PairfinderGame::PairfinderGame(std::mt19937& random) : Random(random) {}

std::shared_ptr<IScene> PairfinderGame::Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) {
  Table =
      std::make_shared<MemoryTable>(host, MemorySave::ReadSetup(host.Choices()), MemorySave::ReadRound(board), Random);
  return Table;
}

std::optional<nlohmann::ordered_json> PairfinderGame::SaveBoard() {
  // Before the first Open there is no table, and between rounds no round.
  if (!Table || !Table->Round) return std::nullopt;
  return MemorySave::Write(*Table->Round);
}

}  // namespace pairfinder
