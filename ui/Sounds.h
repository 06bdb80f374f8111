// The game's sounds: opens the audio device, loads the sound of every Cue from
// the asset files ("Sounds/{Cue}.wav"; the pair taken climbs the scale with the
// streak, "Sounds/PairTaken1.wav" to "...5.wav") and plays what the screens ask
// for, at a gentle volume, unless the player turned sound off.
//
// Screens ask through Gui::Play during a frame; Gui::EndFrame calls Flush,
// which plays each cue of the frame once. A button's sound gives way to any
// other cue of the same frame (the Build button plays the building's sound
// alone), and so does the ring's step. Playing never asks the frame loop for a
// frame: sounds mix and end on the audio device's own thread.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/raylib.h"
#include "ui/AssetFiles.h"
#include "ui/Cue.h"

class Sounds {
 public:
  // The volume of every sound: well below the device's full loudness.
  static constexpr float Volume = 0.6f;
  // Steps of the pair taken's streak, each a note higher.
  static constexpr int StreakSteps = 5;

  // Opens the audio device (a missing one means silence, never an error) and
  // loads every sound. Throws AssetMissing when a sound is not in the files.
  Sounds(const AssetFiles& files, bool on);
  // Unloads the sounds and closes the device.
  ~Sounds();
  Sounds(const Sounds&) = delete;
  Sounds& operator=(const Sounds&) = delete;

  // Whether sounds are played (the "Sound" setting); asked-for cues are dropped while off.
  bool On = true;

  // Notes the cue for the end of this frame; the step picks the streak's note (PairTaken).
  void Ask(Cue cue, int step = 0);
  // Plays the cues asked for since the last Flush, as the class comment says.
  void Flush();

  // The loaded sound of the cue and step.
  Sound Of(Cue cue, int step = 0) const;
  // The asset paths of every sound, in the order they are loaded.
  static std::vector<std::string> Paths();

 private:
  static std::size_t Index(Cue cue, int step);
  std::vector<Sound> Loaded;               // by Index
  std::vector<std::pair<Cue, int>> Asked;  // this frame's cues, in order
};
