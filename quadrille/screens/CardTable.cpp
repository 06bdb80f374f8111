#include "quadrille/screens/CardTable.h"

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
  Host.Report(BoardChanged{});
}

ResourceBag CardTable::Finish(CardRound& round) {
  ResourceBag bonus = round.Finish(Random);
  Round.reset();
  Host.Report(RoundFinished{bonus});
  return bonus;
}

}  // namespace quadrille
