// The game window's sound: the Sounds object and the "Volume" and "RingTick" settings.
#include "ui/GameWindow.h"
#include "village/SaveData.h"

void GameWindow::StartSound() {
  Sounds = std::make_unique<::Sounds>(Assets->Files);
  Sounds->Volume = Data().Settings.Volume;
  Sounds->RingTick = Data().Settings.RingTick;
}

void GameWindow::StepVolume() {
  // The button's own tick, asked for in this frame, then sounds at the new step.
  Data().Settings.Volume = Data().Settings.Volume >= ::Settings::LoudestVolume ? 0 : Data().Settings.Volume + 1;
  Sounds->Volume = Data().Settings.Volume;
  SaveDue = true;
}

void GameWindow::ToggleRingTick() {
  Data().Settings.RingTick = !Data().Settings.RingTick;
  Sounds->RingTick = Data().Settings.RingTick;
  SaveDue = true;
}
