// A scene that shows every widget of the toolkit at once: buttons (primary,
// plain, disabled, hovered), a text box, cards with pictures on a dark board, a
// wrapped paragraph, and optionally a dialog, with the one-button ring. The
// demo program and the real-window test draw it.
#pragma once

#include <string>

#include "ui/Gui.h"

namespace uitest {

struct DemoScene {
  // Where things are, for tests that read pixels back.
  static constexpr Rectangle Primary{60, 170, 420, 76};
  static constexpr Rectangle Plain{60, 270, 420, 76};
  static constexpr Rectangle Disabled{60, 370, 420, 76};
  static constexpr Rectangle Hovered{60, 470, 420, 76};
  static constexpr Rectangle Field{60, 580, 420, 72};
  static constexpr Rectangle Board{560, 60, 980, 600};
  // The picture card in row r, column c of the board (4 by 2).
  static Rectangle PictureCard(int row, int column);

  std::string Name = "Mia";
  bool FieldActive = true;
  int Clicks = 0;

  // Draws one frame of the scene; the hovered button gets the pointer's look.
  void Frame(Gui& gui);
  // Opens the example dialog.
  void AskToLeave(Gui& gui);
};

}  // namespace uitest
