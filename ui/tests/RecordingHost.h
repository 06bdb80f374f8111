// The host that the games' screen tests and the header tests play against: a
// real VillageState answers Accepts and Send as the game window does, and every
// call the game makes is recorded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ui/IGameHost.h"
#include "village/Records.h"
#include "village/VillageState.h"

namespace uitest {

// "Earned", "TakenBack", "RoundFinished", "BoardChanged" or "None".
std::string KindOf(const GameMessage& message);

class RecordingHost final : public IGameHost {
 public:
  VillageState Village;                          // applies and refuses the messages as the game window does
  ::Records Records;                             // notes the applied messages as the game window does
  std::string GameKey;                           // the key the records note the messages under
  std::string LastNewBest;                       // the new-best line of the last round's end
  std::optional<VillageHelp> Perks;              // the perks Help gives; none: those of Village's buildings
  std::vector<GameMessage> Sent;                 // every message sent, applied or refused, in order
  std::vector<GameMessage> Applied;              // the messages Village applied, in order
  std::vector<std::string> Log;                  // "Choices" and the kind of every message sent, in order
  std::optional<nlohmann::ordered_json> Stored;  // the remembered choices
  std::string HeaderTitle;                       // the title of the last DrawHeader
  int Leaves = 0;                                // calls of Leave
  int SettingsOpened = 0;                        // calls of OpenSettings
  int RecordsOpened = 0;                         // calls of OpenRecords

  VillageHelp Help() const override { return Perks ? *Perks : VillageHelp::Of(Village); }
  const std::map<Resource, int>& Store() const override { return Village.Resources.Counts; }
  std::optional<nlohmann::ordered_json> Choices() const override { return Stored; }
  void Choices(std::optional<nlohmann::ordered_json> value) override;
  bool Accepts(const GameMessage& message) const override { return Village.Accepts(message); }
  Delivery Send(const GameMessage& message) override;
  void Leave() override { ++Leaves; }
  // The real header bar, so that its buttons sit where they do in the game.
  void DrawHeader(Gui& gui, std::string_view title) override;
  void OpenSettings() override { ++SettingsOpened; }
  std::string NewBestLine() const override { return LastNewBest; }
  void OpenRecords() override { ++RecordsOpened; }
};

}  // namespace uitest
