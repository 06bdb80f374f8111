// Jadestack's layout picker with the mouse moving from card to card, and its
// play screen: a fresh board, and a board in play with a tile selected, a hint
// glowing, two pairs vanishing and their gains floating up.
#include <random>
#include <stdexcept>

#include "bench/AppScreen.h"
#include "bench/TypicalPlay.h"
#include "jadestack/core/MahjongSave.h"
#include "jadestack/screens/LayoutPicker.h"
#include "jadestack/screens/MahjongScene.h"
#include "village/SaveData.h"

namespace screens {

namespace {

jadestack::MahjongScene& Scene(App& app) { return dynamic_cast<jadestack::MahjongScene&>(*app.Scene); }

// A village with no board waiting: Play opens the layout picker. Each frame the
// mouse is on the next card of the top row, so that two cards change a frame.
std::unique_ptr<ScreenRun> Picker() {
  auto run = std::make_unique<AppScreen>([](SaveData& data) { data.Village = typical::FullVillage(); });
  run->Open("jadestack");
  if (!dynamic_cast<jadestack::LayoutPicker*>(run->App->Scene.get()))
    throw std::runtime_error("Jadestack opened no layout picker");
  run->OnRefresh = [card = 0](App&) mutable {
    const Rectangle area = jadestack::LayoutPicker::CardArea(card);
    PointAt(area.x + area.width / 2, area.y + area.height / 2);
    card = (card + 1) % jadestack::LayoutPicker::Columns;
  };
  return run;
}

// A village with a freshly dealt Classic board waiting: Play continues it, past the layout picker.
void WithFreshBoard(SaveData& data) {
  data.Village = typical::FullVillage();
  std::mt19937 random(7);
  data.Games["jadestack"] = jadestack::MahjongSave::Write(typical::JadestackRound(0, random));
}

std::unique_ptr<ScreenRun> FreshBoard() {
  auto run = std::make_unique<AppScreen>(WithFreshBoard);
  run->Open("jadestack");
  PointAt(400, 500);
  return run;
}

// A free tile of the board that is not one of the pair.
int OtherFreeTile(const jadestack::MahjongBoard& board, const jadestack::TilePair& pair) {
  for (int tile = 0; tile < static_cast<int>(board.Kinds.size()); ++tile)
    if (tile != pair.First && tile != pair.Second && board.IsFree(tile)) return tile;
  return pair.First;
}

std::unique_ptr<ScreenRun> BoardWithEffects() {
  auto run = std::make_unique<AppScreen>(WithFreshBoard);
  run->Open("jadestack");
  App& app = *run->App;
  jadestack::MahjongScene& scene = Scene(app);
  for (int i = 0; i < 2; ++i) {
    const auto pair = scene.Round->Board.FindPair();
    if (!pair) throw std::runtime_error("a fresh Jadestack board has no pair");
    scene.Match(*app.Gui, pair->First, pair->Second);
  }
  scene.Hint(*app.Gui);
  if (!scene.HintPair) throw std::runtime_error("the hint found no pair");
  // Set directly: a click would put the hint out.
  scene.Selected = OtherFreeTile(scene.Round->Board, *scene.HintPair);
  app.Frame();
  // Keeps every effect in the middle of its animation.
  run->OnRefresh = [](App& current) {
    jadestack::MahjongScene& shown = Scene(current);
    const float now = current.Gui->Time();
    for (auto& tile : shown.Vanishing) tile.Start = now - 0.15f;
    for (auto& label : shown.Floaters) label.Start = now - 0.5f;
    shown.HintUntil = now + 1;
  };
  run->Refresh();
  if (scene.Vanishing.size() != 4 || scene.Floaters.size() != 2 || !scene.Selected)
    throw std::runtime_error("the Jadestack effects did not start");
  PointAt(400, 500);
  return run;
}

const bool registered = AddScreen("Jadestack/Picker", Picker) && AddScreen("Jadestack/Fresh", FreshBoard) &&
                        AddScreen("Jadestack/Effects", BoardWithEffects);

}  // namespace

}  // namespace screens
