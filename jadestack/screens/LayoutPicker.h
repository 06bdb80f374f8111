// The screen before a new Jadestack board: every layout as a small picture of
// its tiles with its name, and "Surprise me" for one drawn at random. The
// choice is remembered in the game's choices; once made, the play screen it
// opens takes this screen's frames.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "jadestack/core/LayoutChoice.h"
#include "jadestack/core/TileLayout.h"
#include "jadestack/screens/BoardMiniatures.h"
#include "platform/raylib.h"
#include "ui/Gui.h"
#include "ui/IGameHost.h"
#include "ui/IScene.h"

namespace jadestack {

class LayoutPicker final : public IScene {
 public:
  // Makes the play screen of a new round on the layout.
  using StartRound = std::function<std::shared_ptr<IScene>(const TileLayout& layout)>;

  static constexpr int Columns = 6;                             // cards in a row
  static constexpr Rectangle Cards{32, 316, 1536, 532};         // the area of every card
  static constexpr float Gap = 16;                              // between cards
  static constexpr Rectangle SurpriseButton{32, 872, 420, 72};  // "Surprise me"
  static constexpr Rectangle BackButton{1148, 872, 420, 72};    // "Back to village"
  static constexpr const char* Heading = "Choose a board";

  LayoutPicker(IGameHost& host, std::mt19937& random, StartRound start);

  // The card of the layout at the index of TileLayout::All().
  static Rectangle CardArea(int index);
  // The picture inside a card, above its name.
  static Rectangle PictureArea(Rectangle card);

  // The picker, or the play screen once a layout was chosen.
  void Frame(Gui& gui) override;
  // F8: the play screen's account once a layout was chosen.
  std::string Whereabouts() const override { return Play ? Play->Whereabouts() : "Jadestack, choose a board"; }

  IGameHost& Host;
  std::mt19937& Random;
  StartRound Start;
  LayoutChoice Remembered;       // read from the host's choices when the screen opened
  std::shared_ptr<IScene> Play;  // the play screen, once chosen
  BoardMiniatures Miniatures;    // the cards' pictures, at the index of TileLayout::All(), while no layout is chosen

 private:
  void Choose(Gui& gui, const TileLayout& layout, bool surprise);
};

}  // namespace jadestack
