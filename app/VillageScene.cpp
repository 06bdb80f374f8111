#include "app/VillageScene.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "platform/raylib.h"
#include "ui/Theme.h"
#include "village/Buildings.h"

VillageScene::VillageScene(::App& app, std::string message) : App(app), Message(std::move(message)) {
  // The first frame's pictures, decoded side by side instead of one after
  // another as the frame draws them (a full village shows ten kinds of building).
  // Each at the size it is drawn, as the frames ask for them.
  const float zoom = App.Gui->WindowZoom();
  const auto onScreen = [&](Rectangle area) { return platform::DrawnAtMost{area.width * zoom, area.height * zoom}; };
  std::vector<std::string> pictures{MeadowPicture()};
  std::vector<platform::DrawnAtMost> sizes{onScreen(Meadow)};
  const int games = static_cast<int>(App.Games.size());
  for (int i = 0; i < games; ++i) {
    pictures.push_back(App.Games[static_cast<std::size_t>(i)]->House());
    sizes.push_back(onScreen(HouseArea(i, games)));
  }
  for (int i = 0; i < VillageState::PlotCount; ++i)
    if (const std::optional<BuildingKind>& plot = App.Village().Plots[static_cast<std::size_t>(i)]) {
      pictures.push_back(BuildingPicture(*plot));
      sizes.push_back(onScreen(PlotPicture(i)));
    }
  App.Assets->Preload(pictures, sizes);
}

void VillageScene::Frame(Gui& gui) {
  App.DrawHeader(gui, "Hollowmere");
  if (gui.Enabled() && !gui.Dialog() && gui.EscapePressed()) CancelPlacing();
  if (std::vector<VillageRank> gained = App.Village().TryRankUp(); !gained.empty()) {
    App.SaveDue = true;
    CelebrateRank(gained);
  }
  DrawMeadow(gui);
  DrawHouses(gui);
  // A game opened here is the current scene now: a plot or a card chosen in the
  // same frame (a click and the one-button ring at once) would open a dialog
  // over the game whose buttons act on this screen after it is gone.
  if (App.Scene.get() != this) return;
  // Two lines fit above the plots; a longer message at a large text size shrinks instead.
  Rectangle line{58, 454, 928, PlotArea(0).y - 454 - 4};
  const std::string worded = gui.Worded(Message);
  if (Undo.Offered()) {
    line.width = PutBackArea.x - 16 - line.x;
    // Beside the button, a message that fits the band stands level with the button's middle:
    // its lines are centred without the spacing under the last one.
    const float lines = static_cast<float>(gui.Wrap(worded, 26, line.width, true).size());
    const float spacing = gui.LineHeight(26) - 26 * gui.Scale();
    if (lines * gui.LineHeight(26) <= line.height) {
      line.y += (line.height - (lines * gui.LineHeight(26) - spacing)) / 2;
      line.height = lines * gui.LineHeight(26);
    }
  }
  gui.ParagraphIn(worded, line, 26, Theme::Ink, true);
  gui.SayLine(Message);
  if (Undo.Offered()) {
    const bool ctrlZ = gui.Enabled() && !gui.Dialog() && IsKeyPressed(KEY_Z) &&
                       (IsKeyDown(KEY_LEFT_CONTROL) || IsKeyDown(KEY_RIGHT_CONTROL));
    gui.Name([&] { return "Put it back, " + Buildings::Get(Undo.Offered()->Kind).Name; });
    if (gui.Button(PutBackArea, "Put it back", false, true) || ctrlZ) PutBack();
  }
  if (Tab == ::Tab::Games) DrawGames(gui);
  if (App.Scene.get() != this) return;
  DrawPlots(gui);
  DrawTabs(gui);
  if (Tab != ::Tab::Games) DrawBuildings(gui);
}

std::string VillageScene::Whereabouts() const {
  return "Village, " + App.RankText() + " The " + std::string(TabName(Tab)) + " tab";
}

Rectangle VillageScene::PlotArea(int plot) {
  return {107.0f + static_cast<float>(plot % 6) * 140, 546.0f + static_cast<float>(plot / 6) * 140, 130, 130};
}

Rectangle VillageScene::PlotPicture(int plot) {
  const Rectangle r = PlotArea(plot);
  return {r.x + 8, r.y + 6, 130 - 16, 130 - 12};
}

Rectangle VillageScene::TabArea(::Tab tab) { return {1036.0f + static_cast<float>(tab) * 180, 248, 172, 42}; }

Rectangle VillageScene::BuildingCardArea(int card, int cards) {
  const float pitch = std::min(85.0f, ColumnHeight / static_cast<float>(cards));
  return {1036, 300 + static_cast<float>(card) * pitch, 532, pitch - 5};
}

Rectangle VillageScene::PlayArea(int game, int games) {
  const Rectangle card = GameCardArea(game, games);
  return {1396, card.y + card.height / 2 - 30, 158, 56};
}

Rectangle VillageScene::HouseArea(int game, int games) {
  const float cell = (980.0f - 40) / static_cast<float>(games);
  const float w = std::min(220.0f, cell - 6);
  const float h = 0.6f * w;
  return {(static_cast<float>(game) + 0.5f) * cell + 52 - w / 2, 414 - h, w, h};
}

Rectangle VillageScene::GameCardArea(int game, int games) {
  const float f = std::min(112.0f, ColumnHeight / static_cast<float>(games) - 5);
  return {1036, 300 + static_cast<float>(game) * (f + 5), 532, f};
}
