// What a game may ask of the program that hosts it. The game window implements
// it; a game gets it in IGame::Open and calls it only from inside its scene's
// Frame. A game never touches the village state: it reads the perks and the
// store, and reports every change as a GameMessage through Send.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "village/GameMessage.h"
#include "village/Resource.h"
#include "village/VillageHelp.h"

class Gui;

// What became of a message sent to the village: applied (the save is then written at the end of
// the frame), or refused with nothing changed.
enum class [[nodiscard]] Delivery{Applied, Refused};

class IGameHost {
 public:
  virtual ~IGameHost() = default;

  // The perks the village's buildings grant now, computed afresh on each call.
  // Ask at the start of a round and at every paying event.
  virtual VillageHelp Help() const = 0;
  // The village's resource counts, live and read-only; a missing kind counts as 0.
  virtual const std::map<Resource, int>& Store() const = 0;

  // The choices remembered for the current game (Pairfinder's setup), or none.
  virtual std::optional<nlohmann::ordered_json> Choices() const = 0;
  // Remembers the choices for the current game, or forgets them when given none;
  // the save file is written at the end of the frame.
  virtual void Choices(std::optional<nlohmann::ordered_json> value) = 0;

  // Whether the village would apply the message now, without applying it
  // (for example whether an undo's TakenBack is still covered by the store).
  virtual bool Accepts(const GameMessage& message) const = 0;
  // Applies the message to the village when it allows. An undo goes ahead only
  // when its TakenBack was applied:
  //   if (host.Send(TakenBack{gains}) == Delivery::Refused) return;
  virtual Delivery Send(const GameMessage& message) = 0;
  // Sends a message whose refusal leaves the game nothing to do (a board
  // change, a gain, a round's end): the game carries on either way.
  void Report(const GameMessage& message) { [[maybe_unused]] const Delivery delivery = Send(message); }
  // The line a round's end dialog gives the bests that the last RoundFinished applied set ("A
  // new best for Poker Hands: 412."); empty when it set none.
  virtual std::string NewBestLine() const = 0;

  // Closes the game and returns to the village: the game's board is collected
  // with SaveBoard first. The game's scene is kept alive until its Frame returns.
  virtual void Leave() = 0;
  // Draws the header bar (title, season, rank, Records and Settings buttons, resources).
  virtual void DrawHeader(Gui& gui, std::string_view title) = 0;
  // Opens the settings dialog; returns at once, its buttons act in later frames.
  virtual void OpenSettings() = 0;
  // Shows the records screen over the current one; its "Back" returns there.
  virtual void OpenRecords() = 0;
};
