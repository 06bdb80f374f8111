#include "jadestack/screens/JadestackGame.h"

#include "jadestack/core/MahjongSave.h"
#include "jadestack/screens/LayoutPicker.h"
#include "jadestack/screens/MahjongScene.h"

namespace jadestack {

JadestackGame::JadestackGame(std::mt19937& random) : Random(random) {}

std::shared_ptr<IScene> JadestackGame::Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) {
  std::optional<MahjongRound> stored = board ? MahjongSave::Read(*board) : std::nullopt;
  if (stored) return Play(host, std::move(*stored));
  // A new board starts with the choice of its layout; nothing is saved until one is chosen.
  Round.reset();
  return std::make_shared<LayoutPicker>(host, Random, [this, &host](const TileLayout& layout) {
    return Play(host, MahjongRound::Start(host.Help(), Random, layout));
  });
}

std::shared_ptr<IScene> JadestackGame::Play(IGameHost& host, MahjongRound round) {
  Round = std::make_shared<MahjongRound>(std::move(round));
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
