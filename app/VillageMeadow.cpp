// The meadow of the season, the game houses on it and the game cards.
#include <string>

#include "app/App.h"
#include "app/VillageScene.h"
#include "ui/Theme.h"
#include "village/SeasonOfYear.h"

void VillageScene::DrawMeadow(Gui& gui) {
  const Rectangle shadow{Meadow.x, Meadow.y + 5, Meadow.width, Meadow.height};
  Gui::RoundedRect(shadow, 22, Theme::Shadow);
  // The path changes with the season, and every other meadow picture is released before this one
  // is asked for.
  const std::string path = MeadowPicture();
  // A meadow is a large picture: the one of a season gone by is let go.
  gui.Assets().ReleaseAllBut("Images/meadow/", path);
  gui.Image(gui.Assets().Picture(path, gui.OnScreen(Meadow)), Meadow, Theme::White);
}

std::string VillageScene::MeadowPicture() const {
  return "Images/meadow/" + std::string(MemberName(App.Village().Season())) + ".png";
}

// The scene's constructor preloads by these same paths, so the cards and plots must ask for a
// building's picture through this function too.
std::string VillageScene::BuildingPicture(BuildingKind kind) {
  return "Images/buildings/" + std::string(MemberName(kind)) + ".png";
}

// A click on a house starts its game from inside this loop, which may replace the current scene.
// Frame therefore checks right after this call whether this scene is still the current one.
void VillageScene::DrawHouses(Gui& gui) {
  const int count = static_cast<int>(App.Games.size());
  for (int i = 0; i < count; ++i) {
    IGame& game = *App.Games[static_cast<std::size_t>(i)];
    const Rectangle area = HouseArea(i, count);
    gui.Image(gui.Assets().Picture(game.House(), gui.OnScreen(area)), area, Theme::White);
    if (gui.Clickable(area, false, true)) {
      gui.Play(Cue::ButtonChosen);
      App.Play(game);
    }
  }
}

void VillageScene::DrawGames(Gui& gui) {
  const int count = static_cast<int>(App.Games.size());
  for (int i = 0; i < count; ++i) {
    IGame& game = *App.Games[static_cast<std::size_t>(i)];
    const Rectangle card = GameCardArea(i, count);
    const bool hover = gui.Hovers(card);
    gui.Card(card, 14, hover ? ColorBrightness(Theme::Paper, 0.5f) : Theme::Paper);
    const float middle = card.y + card.height / 2;
    // The house keeps the 0.6 height to width ratio of HouseArea: 72 is 0.6 of 120.
    const Rectangle house{1046, middle - 36, 120, 72};
    gui.Image(gui.Assets().Picture(game.House(), gui.OnScreen(house)), house, Theme::White);
    const std::string title = game.Title();
    // The title starts 12 after the picture, which ends at 1166, and may be 208 wide, so it stops
    // at 1386, 10 before the play button.
    gui.Text(gui.Assets().Bold, title, {1178, card.y + (card.height - gui.LineHeight(26)) / 2},
             gui.FitSize(gui.Assets().Bold, title, 26, 208), Theme::Ink);
    const char* label = App.HasUnfinishedRound(game) ? "Continue" : "Play";
    const Rectangle play = PlayArea(i, count);
    if (i == 0) gui.FirstMove(play);
    gui.Name([&] { return title + ", " + label; });
    bool chosen = gui.Button(play, label, true, true);
    // The card is asked first in this expression, so it handles its input even when the button has
    // already answered; the other way round, the short circuit would skip it. Joining both answers
    // starts the game once.
    chosen = gui.Clickable(card, false, true) || chosen;
    if (chosen) {
      gui.Play(Cue::ButtonChosen);  // the card as its button; one sound when both answer
      App.Play(game);
    }
  }
}
