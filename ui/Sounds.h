// The game's sounds: opens the audio device, loads the sound of every Cue from
// the asset files ("Sounds/{Cue}.wav"; the pair taken climbs the scale with the
// streak, "Sounds/PairTaken1.wav" to "...5.wav") and plays what the screens ask
// for at the player's volume (the "Volume" setting; Off plays nothing but the
// ring's step, which has a switch of its own, "RingTick").
//
// Screens ask through Gui::Play during a frame; Gui::EndFrame calls Flush,
// which plays each cue of the frame once. A button's sound gives way to any
// other cue of the same frame (the Build button plays the building's sound
// alone), and so does the ring's step. News (a pair, a set, a line, a
// building, a rank, a season) comes one at a time: of the news of one frame
// only the most important plays (the board cleared over the season ended over
// the pair), and news that follows within a moment waits for the sound before
// it to end, or is left out when it matters less. The frequent touches (a tile,
// a card turned or placed) vary a little in pitch and loudness at each play, so
// that the hundredth does not sound like a machine. Playing never asks the
// frame loop for a frame: sounds mix, wait and end on the audio device's thread.
#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/raylib.h"
#include "ui/AssetFiles.h"
#include "ui/Cue.h"

class Sounds {
 public:
  // Steps of the pair taken's streak, each a note higher.
  static constexpr int StreakSteps = 5;
  // The most a varied touch moves off its note (cents) and off its loudness (dB).
  static constexpr float PitchVarietyCents = 20;
  static constexpr float GainVarietyDb = 1.5f;
  // News that follows other news within this many seconds of its start is of the same moment.
  static constexpr double SameMoment = 0.1;

  // The gain of a volume step: the loudest well below the device's full
  // loudness, each step below it 5 dB softer, Off (0) silent.
  static float Level(int volume);

  // Opens the audio device (a missing one means silence, never an error) and
  // loads every sound. Throws AssetMissing when a sound is not in the files.
  explicit Sounds(const AssetFiles& files);
  // Closes the device (what still sounds fades out) and with it the sounds.
  ~Sounds();
  Sounds(const Sounds&) = delete;
  Sounds& operator=(const Sounds&) = delete;

  // The volume step (the "Volume" setting, 0 to Settings::LoudestVolume; the
  // loudest until set).
  int Volume;
  // Whether the ring's step sounds, at the volume or, with it Off, at the loudest step.
  bool RingTick = true;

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
  bool Audible(Cue cue) const;
  // Starts the sound of the cue after the delay, varied when it is a frequent touch.
  void Start(Cue cue, int step, double delay);

  std::vector<Sound> Loaded;                    // by Index
  std::vector<double> Seconds;                  // each loaded sound's length, by Index
  std::vector<std::pair<Cue, int>> Asked;       // this frame's cues, in order
  std::mt19937 Random{std::random_device{}()};  // the touches' variety, new at each start
  // The news heard last: how much it mattered, and when its sound starts and ends (GetTime).
  int LastNewsRank = 0;
  double LastNewsStart = 0;
  double LastNewsEnd = 0;
};
