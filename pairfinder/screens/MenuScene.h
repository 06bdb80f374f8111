// Pairfinder's start screen: how to play (three mode cards), what makes a set,
// what the cards show, the category and the set size, and a side panel with the
// players and their badges or short instructions, or the further options. Every
// change goes through Change, which stores the choices at once.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pairfinder/core/CardFront.h"
#include "pairfinder/core/PlayMode.h"
#include "pairfinder/screens/MemoryTable.h"
#include "platform/raylib.h"
#include "ui/Gui.h"
#include "ui/IScene.h"

namespace pairfinder {

class MenuScene final : public IScene {
 public:
  // The header's buttons.
  static constexpr Rectangle RecordsButton{1056, 36, 156, 64};
  static constexpr Rectangle SettingsButton{1224, 36, 156, 64};
  static constexpr Rectangle VillageButton{1392, 36, 156, 64};
  static constexpr Rectangle ContinueArea{60, 780, 844, 80};   // "Continue playing", with a round only
  static constexpr Rectangle PlayArea{60, 876, 412, 80};       // "Play" or "New game"
  static constexpr Rectangle SurpriseArea{492, 876, 412, 80};  // "Surprise me"

  // The menu of the table's setup.
  explicit MenuScene(MemoryTable& table);

  MemoryTable& Table;                 // the setup, the round and the host
  std::optional<std::size_t> Typing;  // the player whose name is being typed
  bool Preloaded = false;             // the table and the first examples' pictures are loaded
  bool ShowMore = false;              // the side panel shows "More options"
  bool ScanPlaced = false;            // the ring was put on the main button

  // Draws the menu and reacts to the player for one frame; Escape, unless a name
  // is being typed, goes back to the village.
  void Frame(Gui& gui) override;

  // The one way the menu changes anything: finishes a name being typed (an empty
  // one becomes "Player n"), runs the action, fits the category to the face and
  // stores the choices.
  void Change(const std::function<void()>& action);
  // Runs the action through Change at once when no round is in progress, or
  // after the players confirm that their unfinished game will end.
  void StartNew(Gui& gui, const std::function<void()>& action);
  // "Yes" or "No".
  static std::string YesNo(bool flag);
  // The mode card of mode i (0, 1, 2).
  static Rectangle ModeArea(int mode);
  // The row of player i on the "Players" tab.
  static Rectangle PlayerRow(int player);

 private:
  void TypeName(Gui& gui);
  void DrawHeader(Gui& gui);
  void DrawMode(Gui& gui, PlayMode mode);
  void DrawOptions(Gui& gui);
  void DrawChoices(Gui& gui, float y, std::string_view question, const std::vector<std::string>& answers,
                   std::size_t current, const std::function<void(std::size_t)>& choose);
  void DrawButtons(Gui& gui);
  void DrawSide(Gui& gui);
  void DrawMore(Gui& gui);
  float DrawQuestion(Gui& gui, float y, std::string_view question, bool value, const std::function<void(bool)>& set);
  void DrawPlayers(Gui& gui);
  void DrawPlayer(Gui& gui, std::size_t player, Rectangle area);
  void DrawHelp(Gui& gui);
  void DrawExample(Gui& gui, const std::vector<CardFront>& fronts, std::optional<std::string_view> footer);
  // Card index of the example's count cards, before its lean.
  static Rectangle ExampleCard(std::size_t index, std::size_t count);
};

}  // namespace pairfinder
