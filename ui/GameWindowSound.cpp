// The game window's sound: the Sounds object and the "Sound" setting.
#include "ui/GameWindow.h"

void GameWindow::StartSound() { Sounds = std::make_unique<::Sounds>(Assets->Files, Data.Settings.Sound); }

void GameWindow::ToggleSound() {
  Data.Settings.Sound = !Data.Settings.Sound;
  Sounds->On = Data.Settings.Sound;
  SaveDue = true;
}
