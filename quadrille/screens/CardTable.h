// The scene the shell shows while Quadrille is open. It owns the round being
// played and the game's random generator, shows one inner screen (the rule
// choice or the grid) and starts and finishes rounds.
#pragma once

#include <memory>
#include <random>
#include <string>

#include "quadrille/core/CardGame.h"
#include "quadrille/core/CardRound.h"
#include "ui/Gui.h"
#include "ui/IGameHost.h"
#include "ui/IScene.h"
#include "village/ResourceBag.h"

namespace quadrille {

class CardTable final : public IScene {
 public:
  // With a round, the grid continues it (a saved game goes on where it
  // stopped); without one, the player chooses a rule set first.
  CardTable(std::string title, IGameHost& host, std::shared_ptr<CardRound> round, std::mt19937& random);

  std::mt19937& Random;           // every shuffle of the game
  std::shared_ptr<IScene> Scene;  // the inner screen shown: the rule choice or the grid
  // The inner screen of the previous frame. Held, not just compared, so that a
  // screen replaced from inside its own Frame lives until the next frame.
  std::shared_ptr<IScene> LastScene;
  std::string Title;                 // shown in the header bar
  IGameHost& Host;                   // messages, perks, leaving
  std::shared_ptr<CardRound> Round;  // the round in play (saved); none while choosing and once finished
  int EarlierBestLine = 0;           // the most one line paid on the round's filled grids this session

  // The most one full line of the round's grid pays.
  static int BestLineOf(const CardRound& round);

  // Puts the one-button ring back on the first target when the inner screen
  // changed since the last frame, then runs the inner screen.
  void Frame(Gui& gui) override;
  // F8: the inner screen's account; the rule choice has none of its own.
  std::string Whereabouts() const override {
    const std::string inner = Scene ? Scene->Whereabouts() : std::string();
    return inner.empty() ? Title + ", choose the rules" : inner;
  }
  // Deals a fresh round of the rule set, shows it on a new grid and reports the new board.
  void Start(CardGame game);
  // Pays the round's end bonus, drops the round so that it is no longer saved,
  // reports the finished season with the bonus and what the round achieved, and returns the bonus.
  ResourceBag Finish(CardRound& round);
};

}  // namespace quadrille
