// The contract of a game adapter, as the shell sees a game. Each adapter is
// built once at start-up with the window's random generator and lives for the
// whole run; the shell may open it many times. Its scene calls back through the
// IGameHost it was opened with.
//
//   class JadestackGame final : public IGame {
//    public:
//     explicit JadestackGame(std::mt19937& random);
//     std::string Key() const override { return "jadestack"; }
//     ...
//   };
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ui/IGameHost.h"
#include "ui/IScene.h"

class IGame {
 public:
  virtual ~IGame() = default;

  // The game's key in the save file: "pairfinder", "quadrille" or "jadestack".
  virtual std::string Key() const = 0;
  // The game's title as shown: "Pairfinder", "Quadrille" or "Jadestack".
  virtual std::string Title() const = 0;
  // The path of the game's house picture on the meadow, such as
  // "Images/Pairfinder/house.png". Its folder holds all the game's own pictures:
  // the shell releases every cached picture under it when the game is left.
  virtual std::string House() const = 0;

  // Builds the game's scene. With a saved board, continues that game; with none,
  // or a board it cannot read, starts fresh. The game keeps what it needs to
  // answer SaveBoard; the host keeps the returned scene current until Leave.
  virtual std::shared_ptr<IScene> Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) = 0;
  // The unfinished game as a JSON value in the game's board format, or none when
  // no round is in progress (the host then drops the stored board). Asked before
  // every save while the game is current, and on Leave.
  virtual std::optional<nlohmann::ordered_json> SaveBoard() = 0;
};
