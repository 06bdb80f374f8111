// The window's side of the game contracts: opening a game, keeping its board in
// the save data and handing its messages to the village.
#include "ui/GameWindow.h"
#include "village/SaveData.h"

// Game is set before Open, so a host call made while the game opens, such as Choices, already
// finds its key. The board passed in is a copy; the saved entry stays until KeepBoard replaces or
// erases it.
void GameWindow::Play(IGame& game) {
  Game = &game;
  std::optional<nlohmann::ordered_json> board;
  if (auto entry = Data().Games.find(game.Key()); entry != Data().Games.end()) board = *entry;
  Scene = game.Open(*this, board);
  Gui->ResetScan();
  SaveDue = true;
}

bool GameWindow::HasUnfinishedRound(const IGame& game) const { return Data().Games.contains(game.Key()); }

// Save runs this before each write. A game that returns no board loses its entry, which turns
// HasUnfinishedRound false; with no current game all entries stay as they are.
void GameWindow::KeepBoard() {
  if (!Game) return;
  std::optional<nlohmann::ordered_json> board = Game->SaveBoard();
  if (board)
    Data().Games[Game->Key()] = std::move(*board);
  else
    Data().Games.erase(Game->Key());
}

VillageHelp GameWindow::Help() const { return VillageHelp::Of(Data().Village); }

const std::map<Resource, int>& GameWindow::Store() const { return Data().Village.Resources.Counts; }

std::optional<nlohmann::ordered_json> GameWindow::Choices() const {
  if (!Game) return std::nullopt;
  auto entry = Data().Choices.find(Game->Key());
  if (entry == Data().Choices.end()) return std::nullopt;
  return *entry;
}

// No value erases the entry, so the getter returns none again instead of a stored null.
void GameWindow::Choices(std::optional<nlohmann::ordered_json> value) {
  if (!Game) return;
  if (value)
    Data().Choices[Game->Key()] = std::move(*value);
  else
    Data().Choices.erase(Game->Key());
  SaveDue = true;
}

bool GameWindow::Accepts(const GameMessage& message) const { return Data().Village.Accepts(message); }

Delivery GameWindow::Send(const GameMessage& message) {
  std::vector<BestEntry> bests;
  // Apply returns true for a refusal, and then no save is marked. Outside a game the key is empty.
  const bool refused = Data().Records.Apply(Data().Village, Game ? Game->Key() : "", message, bests);
  if (refused) return Delivery::Refused;
  SaveDue = true;
  if (std::holds_alternative<RoundFinished>(message)) {
    // Other messages leave the line of the last finished round in place.
    NewBests = Records::NewBestLine(bests);
    Gui->Play(Cue::SeasonEnded);
  }
  return Delivery::Applied;
}

std::string GameWindow::NewBestLine() const { return NewBests; }
