/*
 * Passes a game's messages on to the program's host and hands the watcher a record of each.
 */
#include "reliability/monkey/WatchedGame.h"

#include <utility>

WatchedGame::WatchedGame(std::unique_ptr<IGame> game, MessageWatcher watcher)
    : Game(std::move(game)), Watcher(std::move(watcher)) {}

std::shared_ptr<IScene> WatchedGame::Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) {
  Host = &host;
  return Game->Open(*this, board);
}

Delivery WatchedGame::Send(const GameMessage& message) {
  // Copied before the call below, since Store returns a reference that may show the new counts
  // afterwards.
  SentMessage sent{message, Host->Accepts(message), false, Host->Store(), {}};
  const Delivery delivery = Host->Send(message);
  sent.Refused = delivery == Delivery::Refused;
  sent.After = Host->Store();
  Watcher(sent);
  return delivery;
}
