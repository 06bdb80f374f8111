/*
 * Switches between choosing a game and playing it on the grid, and passes a round's start and
 * result to the host. The table and the grid screen share the round.
 */
#include "quadrille/screens/CardTable.h"

#include <algorithm>
#include <utility>

#include "quadrille/screens/ChoiceScene.h"
#include "quadrille/screens/GridScene.h"

namespace quadrille {

CardTable::CardTable(std::string title, IGameHost& host, std::shared_ptr<CardRound> round, std::mt19937& random)
    : Random(random), Title(std::move(title)), Host(host), Round(std::move(round)) {
  if (Round)
    Scene = std::make_shared<GridScene>(*this, Round);
  else
    Scene = std::make_shared<ChoiceScene>(*this);
}

void CardTable::Frame(Gui& gui) {
  // Start only swaps Scene; the change is noticed here on the next frame, so the scan is reset
  // once per screen, before it draws.
  if (Scene != LastScene) {
    LastScene = Scene;
    gui.ResetScan();
  }
  // Held here as well: the inner screen may replace itself during its Frame.
  std::shared_ptr<IScene> scene = Scene;
  scene->Frame(gui);
}

void CardTable::Start(CardGame game) {
  Round = std::make_shared<CardRound>(CardRound::Start(game, Host.Help(), Random));
  Scene = std::make_shared<GridScene>(*this, Round);
  EarlierBestLine = 0;
  Host.Report(BoardChanged{});
}

int CardTable::BestLineOf(const CardRound& round) {
  int best = 0;
  // Rows, columns and the two diagonals.
  for (std::int32_t line = 0; line < 2 * round.Rules().Size() + 2; ++line)
    if (const std::optional<LineScore> score = round.ScoreOf(line)) best = std::max(best, score->Pay);
  return best;
}

ResourceBag CardTable::Finish(CardRound& round) {
  RoundResult result;
  result.Variant = round.Rules().Name();
  result.Completed = round.IsComplete();
  for (const auto& [kind, count] : round.Earned.Counts) result.Total += count;
  result.BestLine = std::max(EarlierBestLine, BestLineOf(round));
  ResourceBag bonus = round.Finish(Random);
  // `round` may be the very object released here, so it is not used afterwards.
  Round.reset();
  Host.Report(RoundFinished{bonus, result});
  return bonus;
}

}  // namespace quadrille
