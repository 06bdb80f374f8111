#pragma once

#include "village/ScanMode.h"
#include "village/ScanSpeed.h"
#include "village/TextSize.h"

// The player's settings as kept in the save file; the defaults are a new save's.
struct Settings {
  // The text scale.
  ::TextSize TextSize = ::TextSize::Large;
  // One-button play and its speed.
  ScanSpeed OneButton = ScanSpeed::Off;
  // Borderless full screen.
  bool Fullscreen = false;
  // The window is maximized when not full screen.
  bool Maximized = true;
  // Window width in pixels when neither maximized nor full screen.
  int WindowWidth = 1280;
  // Window height in pixels, likewise.
  int WindowHeight = 800;
  // The speed one-button play last ran at: holding Space or Enter turns it on again at it.
  ScanSpeed OneButtonLast = ScanSpeed::Slow;
  // How the one-button ring goes through a screen.
  ScanMode Scan = ScanMode::OneByOne;
  // Sounds are played (a save without the field plays them).
  bool Sound = true;
  // The game speaks through the desktop's speech service (a save without the field is silent).
  bool Speech = false;

  bool operator==(const Settings&) const = default;
};
