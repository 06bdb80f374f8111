// The home screen: the meadow of the season with the game houses and the 18
// plots on the left, and on the right the games or the building cards of the
// chosen tab. Here the player opens a game, places and removes buildings, and
// is told when the village reaches a new rank.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/PlotPulse.h"
#include "app/Tab.h"
#include "platform/raylib.h"
#include "ui/Gui.h"
#include "ui/IScene.h"
#include "village/BuildingKind.h"
#include "village/BuildingSpec.h"
#include "village/RemovalUndo.h"
#include "village/VillageRank.h"

class App;

class VillageScene final : public IScene {
 public:
  // A village screen for the application, showing the advice line; the pictures
  // of its first frame are decoded on the way (Assets::Preload).
  VillageScene(::App& app, std::string message);

  ::App& App;                           // the village state, the games, Play and the save mark
  std::string Message;                  // the advice line on the meadow
  ::Tab Tab = ::Tab::Games;             // what the right-hand column shows
  std::optional<BuildingKind> Placing;  // the building waiting for a plot
  RemovalUndo Undo;                     // the building just removed, which "Put it back" restores

  // The meadow rectangle and the place of plot i (0..17): three rows of six.
  static constexpr Rectangle Meadow{32, 248, 980, 728};
  static Rectangle PlotArea(int plot);
  // Where the picture of the building on plot i is drawn.
  static Rectangle PlotPicture(int plot);
  // The height of the right-hand column below the tabs, which the cards of a tab share.
  static constexpr float ColumnHeight = 681;
  // The tab button of a tab, and building card i of the n a tab shows.
  static Rectangle TabArea(::Tab tab);
  static Rectangle BuildingCardArea(int card, int cards);
  // The buildings the Amenities or the Landmarks tab shows, in catalogue order.
  static std::vector<const BuildingSpec*> TabBuildings(::Tab tab);
  // The picture of the meadow in the village's season, and of a kind of building.
  std::string MeadowPicture() const;
  static std::string BuildingPicture(BuildingKind kind);
  // The house of game i of n, and its game card on the Games tab.
  static Rectangle HouseArea(int game, int games);
  static Rectangle GameCardArea(int game, int games);
  // The Play (or Continue) button on game card i of n.
  static Rectangle PlayArea(int game, int games);

  // Draws the screen and reacts to the player for one frame.
  void Frame(Gui& gui) override;
  // "Village, Hamlet with 12 beauty. …, the Amenities tab" (VillageScene.cpp).
  std::string Whereabouts() const override;

  // A click on plot i: build there, say it is taken, offer removal, or advise.
  void OnPlotClicked(int plot);
  // A click on a building card: choose it, cancel it, or say why not.
  void OnBuildingClicked(const BuildingSpec& spec);
  // Places the building on the plot when the village allows; nothing otherwise.
  void Build(BuildingKind kind, int plot);
  // Stops placing, if placing, and says nothing was used.
  void CancelPlacing();
  // Puts the ring into the column on the right: the first building the village
  // can build (the tab when none), or the first game's Play.
  void RingToList(Gui& gui) const;
  // Asks whether to remove the building on plot i (no refund).
  void AskToClear(int plot, const BuildingSpec& spec);
  // "Put it back" beside the message line, shown while a removal can be undone.
  static constexpr Rectangle PutBackArea{58 + 928 - 230, 454 + 16, 230, 56};
  // Puts the building just removed back on its plot (the button or Ctrl+Z); takes nothing.
  void PutBack();
  // Announces the ranks just gained, lowest first, and shows what they unlock.
  void CelebrateRank(const std::vector<VillageRank>& ranks);

 private:
  PlotPulse Pulse;       // the empty plots' outline while placing
  float PulseAlpha = 1;  // its opacity in this frame
  void DrawMeadow(Gui& gui);
  void DrawHouses(Gui& gui);
  void DrawGames(Gui& gui);
  void DrawPlots(Gui& gui);
  void DrawPlot(Gui& gui, int plot);
  void DrawTabs(Gui& gui);
  void DrawBuildings(Gui& gui);
  void DrawBuildCard(Gui& gui, const BuildingSpec& spec, Rectangle area);
  float DrawCost(Gui& gui, const BuildingSpec& spec, float right, float y);
};
