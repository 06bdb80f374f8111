// What the shell shows while Pairfinder is open: owns the setup, the current
// round and the game's generator, switches between the setup menu and the play
// screen, and is the one place that starts and finishes rounds and tells the host.
#pragma once

#include <memory>
#include <random>

#include "pairfinder/core/MemoryRound.h"
#include "pairfinder/core/MemorySetup.h"
#include "ui/Gui.h"
#include "ui/IGameHost.h"
#include "ui/IScene.h"
#include "village/ResourceBag.h"

namespace pairfinder {

class MemoryTable final : public IScene {
 public:
  // A table for the host with the remembered setup and, when a round was left
  // unfinished, that round: it opens on its cards, otherwise on the setup menu.
  MemoryTable(IGameHost& host, MemorySetup setup, std::optional<MemoryRound> round, std::mt19937& random);

  std::mt19937& Random;                // the game window's generator, for every draw of the game
  std::shared_ptr<IScene> Scene;       // the inner scene shown; the inner scenes replace it themselves
  std::shared_ptr<IScene> LastScene;   // the inner scene of the previous frame
  IGameHost& Host;                     // the game window
  MemorySetup Setup;                   // what the players chose
  std::shared_ptr<MemoryRound> Round;  // the round in progress, or none

  // Resets one-button scanning when the inner scene changed, then draws it.
  void Frame(Gui& gui) override;
  // F8: the inner scene's account; the setup menu has none of its own.
  std::string Whereabouts() const override {
    const std::string inner = Scene ? Scene->Whereabouts() : std::string();
    return inner.empty() ? "Pairfinder, setting up a game" : inner;
  }

  // Deals a new round for the setup, replacing any current one, tells the host
  // the board changed and shows the round.
  void StartRound();
  // Shows the play screen for the current round, if there is one.
  void ContinueRound();
  // Ends the round (paying the clearing bonus when it was cleared), forgets it,
  // tells the host RoundFinished and returns the bonus.
  ResourceBag FinishRound(MemoryRound& round);
  // Draws new choices, stores them and deals a round for them.
  void SurpriseMe();
  // Stores the setup as the host's remembered choices.
  void SaveChoices();
};

}  // namespace pairfinder
