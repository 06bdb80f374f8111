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
  // The loudest step of Volume.
  static constexpr int LoudestVolume = 4;
  // How loud the sounds play, a step from 0 (Off) to LoudestVolume (a save without it
  // plays at the loudest, or not at all where it turned sound off).
  int Volume = LoudestVolume;
  // The one-button ring's step sounds, whatever the volume (a save without it: as sound was).
  bool RingTick = true;
  // The game speaks through the desktop's speech service (a save without the field is silent).
  bool Speech = false;
  // One-button pace. Seconds on each target, 0.8 to 8; 0 follows the OneButton speed.
  float Dwell = 0;
  // One more step's time on the first target after the ring is placed.
  bool FirstTargetExtra = false;
  // Seconds a press must last to choose (for a tremor); 0 is off.
  float AcceptDelay = 0;
  // Seconds the key is held to turn one-button play on or off; 0 is off.
  float ToggleHold = 2;
  // By rows: passes through a row before the ring goes back to the rows, 1 or 2.
  int RowPasses = 1;
  // Seconds after a step in which a press chooses the target just left; 0 is off.
  float LateGrace = 0.3f;
  // Still changes in place of floating gains, shakes, card turns and pulses.
  bool ReduceMotion = false;

  bool operator==(const Settings&) const = default;
};
