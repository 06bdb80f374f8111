#include "jadestack/screens/JadestackGame.h"

#include "jadestack/core/MahjongSave.h"
#include "jadestack/screens/MahjongScene.h"

namespace jadestack {

JadestackGame::JadestackGame(std::mt19937& random) : Random(random) {}

std::shared_ptr<IScene> JadestackGame::Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) {
  std::optional<MahjongRound> stored = board ? MahjongSave::Read(*board) : std::nullopt;
  Round = std::make_shared<MahjongRound>(stored ? std::move(*stored) : MahjongRound::Start(host.Help(), Random));
  // Only the round this scene plays is dropped: a later opening may have replaced it.
  const MahjongRound* played = Round.get();
  return std::make_shared<MahjongScene>(host, Round, Random, [this, played] {
    if (Round.get() == played) Round.reset();
  });
}

std::optional<nlohmann::ordered_json> JadestackGame::SaveBoard() {
  if (!Round) return std::nullopt;
  return MahjongSave::Write(*Round);
}

}  // namespace jadestack
