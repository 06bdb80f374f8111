#include "ui/Sounds.h"

#include <algorithm>
#include <cmath>

#include "village/Settings.h"

namespace {

constexpr std::size_t CueCount = CueNames.size();
// The loudest step's gain, and how much softer each step below it is.
constexpr float LoudestLevel = 0.6f;
constexpr float StepDb = 5;

// How much a cue's news matters when several come at once; 0 for what is no news.
int NewsRank(Cue cue) {
  switch (cue) {
    case Cue::BoardCleared: return 9;
    case Cue::RankReached: return 8;
    case Cue::SeasonEnded: return 7;
    case Cue::Surprise: return 6;
    case Cue::LinePays: return 5;
    case Cue::SetFound: return 4;
    case Cue::BuildingPlaced: return 3;
    case Cue::BuildingRemoved: return 2;
    case Cue::PairTaken: return 1;
    default: return 0;
  }
}

// The touches heard many times a round, which vary a little at every play.
bool Varied(Cue cue) { return cue == Cue::TileSelected || cue == Cue::CardPlaced || cue == Cue::CardTurned; }

}  // namespace

float Sounds::Level(int volume) {
  if (volume <= 0) return 0;
  const int below = Settings::LoudestVolume - std::min(volume, Settings::LoudestVolume);
  return LoudestLevel * std::pow(10.0f, -StepDb * static_cast<float>(below) / 20);
}

std::vector<std::string> Sounds::Paths() {
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < CueCount; ++i) {
    const std::string name(CueNames[i]);
    if (static_cast<Cue>(i) == Cue::PairTaken) {
      for (int step = 1; step <= StreakSteps; ++step) paths.push_back("Sounds/" + name + std::to_string(step) + ".wav");
    } else {
      paths.push_back("Sounds/" + name + ".wav");
    }
  }
  return paths;
}

std::size_t Sounds::Index(Cue cue, int step) {
  const auto index = static_cast<std::size_t>(cue);
  const auto pairs = static_cast<std::size_t>(Cue::PairTaken);
  if (index < pairs) return index;
  if (index == pairs) return pairs + static_cast<std::size_t>(std::clamp(step, 1, StreakSteps) - 1);
  return index + StreakSteps - 1;
}

Sounds::Sounds(const AssetFiles& files) : Volume(Settings::LoudestVolume) {
  // Every file is found before the device opens, so a missing one leaves nothing to close.
  std::vector<std::span<const unsigned char>> bytes;
  for (const std::string& path : Paths()) bytes.push_back(files.Read(path));
  InitAudioDevice();
  SetMasterVolume(1);  // each play sets its own volume
  for (std::span<const unsigned char> file : bytes) {
    Wave wave = LoadWaveFromMemory(".wav", file.data(), static_cast<int>(file.size()));
    Loaded.push_back(LoadSoundFromWave(wave));
    Seconds.push_back(wave.sampleRate ? static_cast<double>(wave.frameCount) / wave.sampleRate : 0.0);
    UnloadWave(wave);
  }
}

Sounds::~Sounds() {
  // Closing the device unloads every sound, after what still sounds has faded
  // out; unloading a sound first would cut its voices short.
  CloseAudioDevice();
}

void Sounds::Ask(Cue cue, int step) {
  // Kept even while silent: the frame's own choices may turn the volume up (and its tick then sounds).
  const std::pair<Cue, int> asked{cue, cue == Cue::PairTaken ? step : 0};
  if (std::find(Asked.begin(), Asked.end(), asked) == Asked.end()) Asked.push_back(asked);
}

bool Sounds::Audible(Cue cue) const { return cue == Cue::RingStep ? RingTick : Volume > 0; }

void Sounds::Flush() {
  std::vector<std::pair<Cue, int>> heard;
  std::copy_if(Asked.begin(), Asked.end(), std::back_inserter(heard),
               [this](const auto& asked) { return Audible(asked.first); });
  Asked.clear();
  // The frame's most important news (of two pairs, the longer streak).
  const auto top = std::max_element(heard.begin(), heard.end(), [](const auto& a, const auto& b) {
    return std::pair(NewsRank(a.first), a.second) < std::pair(NewsRank(b.first), b.second);
  });
  const bool others = std::any_of(heard.begin(), heard.end(), [](const auto& asked) {
    return asked.first != Cue::ButtonChosen && asked.first != Cue::RingStep;
  });
  const bool chosen =
      std::any_of(heard.begin(), heard.end(), [](const auto& asked) { return asked.first == Cue::ButtonChosen; });
  for (auto it = heard.begin(); it != heard.end(); ++it) {
    const auto [cue, step] = *it;
    if (cue == Cue::ButtonChosen && others) continue;
    if (cue == Cue::RingStep && (others || chosen)) continue;
    const int rank = NewsRank(cue);
    if (rank == 0) {
      Start(cue, step, 0);
      continue;
    }
    if (it != top) continue;
    const double now = GetTime();
    double delay = 0;
    if (now - LastNewsStart < SameMoment && now < LastNewsEnd) {
      // News of the same moment as the last: the lesser is left out, the greater waits its turn.
      if (rank <= LastNewsRank) continue;
      delay = LastNewsEnd - now;
    }
    Start(cue, step, delay);
    LastNewsRank = rank;
    LastNewsStart = now + delay;
    LastNewsEnd = LastNewsStart + Seconds[Index(cue, step)];
  }
}

void Sounds::Start(Cue cue, int step, double delay) {
  const Sound sound = Of(cue, step);
  float gain = Level(cue == Cue::RingStep && Volume <= 0 ? Settings::LoudestVolume : Volume);
  float pitch = 1;
  if (Varied(cue)) {
    std::uniform_real_distribution<float> cents(-PitchVarietyCents, PitchVarietyCents);
    std::uniform_real_distribution<float> db(-GainVarietyDb, GainVarietyDb);
    pitch = std::exp2(cents(Random) / 1200);
    gain *= std::pow(10.0f, db(Random) / 20);
  }
  SetSoundVolume(sound, gain);
  SetSoundPitch(sound, pitch);
  PlaySoundAfter(sound, static_cast<float>(delay));
}

Sound Sounds::Of(Cue cue, int step) const { return Loaded[Index(cue, step)]; }
