// A game adapter in a wrapper that sees every message the game sends to the
// village: the real game is opened with a host that forwards each call to the
// program's host and reports each Send with the store before and after it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/IGame.h"
#include "ui/IGameHost.h"

// One Send as the host saw it.
struct SentMessage {
  GameMessage Message;             // what the game sent
  bool Accepted = false;           // what Accepts answered just before
  bool Refused = false;            // whether Send returned Delivery::Refused
  std::map<Resource, int> Before;  // the store before the call
  std::map<Resource, int> After;   // the store after it
};

// Called for every message a watched game sends.
using MessageWatcher = std::function<void(const SentMessage&)>;

class WatchedGame final : public IGame, private IGameHost {
 public:
  // Wraps the game; every message it sends is handed to the watcher.
  WatchedGame(std::unique_ptr<IGame> game, MessageWatcher watcher);

  std::string Key() const override { return Game->Key(); }
  std::string Title() const override { return Game->Title(); }
  std::string House() const override { return Game->House(); }
  // Opens the real game on this wrapper as its host.
  std::shared_ptr<IScene> Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) override;
  std::optional<nlohmann::ordered_json> SaveBoard() override { return Game->SaveBoard(); }

 private:
  std::unique_ptr<IGame> Game;
  MessageWatcher Watcher;
  IGameHost* Host = nullptr;  // the program's host of the last opening

  VillageHelp Help() const override { return Host->Help(); }
  const std::map<Resource, int>& Store() const override { return Host->Store(); }
  std::optional<nlohmann::ordered_json> Choices() const override { return Host->Choices(); }
  void Choices(std::optional<nlohmann::ordered_json> value) override { Host->Choices(std::move(value)); }
  bool Accepts(const GameMessage& message) const override { return Host->Accepts(message); }
  Delivery Send(const GameMessage& message) override;
  void Leave() override { Host->Leave(); }
  void DrawHeader(Gui& gui, std::string_view title) override { Host->DrawHeader(gui, title); }
  void OpenSettings() override { Host->OpenSettings(); }
  std::string NewBestLine() const override { return Host->NewBestLine(); }
  void OpenRecords() override { Host->OpenRecords(); }
};
