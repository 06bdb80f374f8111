/*
 * Switches between the setup menu and the play screen by replacing Scene, which the next frame
 * notices and answers by resetting the scan. A round is shared between the table and its play
 * screen, so the menu can be shown and the round continued later. Starting and finishing a round
 * are each reported to the host.
 */
#include "pairfinder/screens/MemoryTable.h"

#include <algorithm>
#include <string>
#include <utility>

#include "pairfinder/core/MemorySave.h"
#include "pairfinder/screens/MemoryScene.h"
#include "pairfinder/screens/MenuScene.h"

namespace pairfinder {

MemoryTable::MemoryTable(IGameHost& host, MemorySetup setup, std::optional<MemoryRound> round, std::mt19937& random)
    : Random(random), Host(host), Setup(std::move(setup)) {
  if (round) {
    Round = std::make_shared<MemoryRound>(std::move(*round));
    Scene = std::make_shared<MemoryScene>(*this, Round);
  } else {
    Scene = std::make_shared<MenuScene>(*this);
  }
}

void MemoryTable::Frame(Gui& gui) {
  // LastScene owns the previous scene, so a new one can't get the same address and pass for it.
  if (Scene != LastScene) {
    LastScene = Scene;
    gui.ResetScan();
  }
  // The inner scene may replace itself during its frame: keep it alive until it returns.
  const std::shared_ptr<IScene> shown = Scene;
  shown->Frame(gui);
}

void MemoryTable::StartRound() {
  Round = std::make_shared<MemoryRound>(MemoryRound::Start(Setup, Host.Help(), Random));
  Host.Report(BoardChanged{});
  ContinueRound();
}

void MemoryTable::ContinueRound() {
  if (Round) Scene = std::make_shared<MemoryScene>(*this, Round);
}

ResourceBag MemoryTable::FinishRound(MemoryRound& round) {
  RoundResult result;
  result.Variant = std::to_string(round.SetSize);
  result.Completed = round.IsCleared();
  result.Alone = round.Mode == PlayMode::Alone;
  // Ten tries with six sets found give 4 misses.
  result.Misses = std::max(0, round.Tries - round.SetsFound());  // every attempt that found no set
  ResourceBag bonus = round.Finish(Random);
  // The caller's reference must outlive this reset; MemoryScene ensures that with its own shared
  // pointer.
  if (Round.get() == &round) Round.reset();
  Host.Report(RoundFinished{bonus, result});
  return bonus;
}

void MemoryTable::SurpriseMe() {
  Setup.SurpriseMe(Random);
  SaveChoices();
  StartRound();
}

void MemoryTable::SaveChoices() { Host.Choices(MemorySave::Write(Setup)); }

}  // namespace pairfinder
