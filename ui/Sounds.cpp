#include "ui/Sounds.h"

#include <algorithm>

namespace {

constexpr std::size_t CueCount = CueNames.size();

}  // namespace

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

Sounds::Sounds(const AssetFiles& files, bool on) : On(on) {
  // Every file is found before the device opens, so a missing one leaves nothing to close.
  std::vector<std::span<const unsigned char>> bytes;
  for (const std::string& path : Paths()) bytes.push_back(files.Read(path));
  InitAudioDevice();
  SetMasterVolume(Volume);
  for (std::span<const unsigned char> file : bytes) {
    Wave wave = LoadWaveFromMemory(".wav", file.data(), static_cast<int>(file.size()));
    Loaded.push_back(LoadSoundFromWave(wave));
    UnloadWave(wave);
  }
}

Sounds::~Sounds() {
  for (Sound sound : Loaded) UnloadSound(sound);
  CloseAudioDevice();
}

void Sounds::Ask(Cue cue, int step) {
  if (!On) return;
  const std::pair<Cue, int> asked{cue, cue == Cue::PairTaken ? step : 0};
  if (std::find(Asked.begin(), Asked.end(), asked) == Asked.end()) Asked.push_back(asked);
}

void Sounds::Flush() {
  const bool news = std::any_of(Asked.begin(), Asked.end(), [](const auto& asked) {
    return asked.first != Cue::ButtonChosen && asked.first != Cue::RingStep;
  });
  const bool chosen =
      std::any_of(Asked.begin(), Asked.end(), [](const auto& asked) { return asked.first == Cue::ButtonChosen; });
  for (const auto& [cue, step] : Asked) {
    if (cue == Cue::ButtonChosen && news) continue;
    if (cue == Cue::RingStep && (news || chosen)) continue;
    if (On) PlaySound(Of(cue, step));
  }
  Asked.clear();
}

Sound Sounds::Of(Cue cue, int step) const { return Loaded[Index(cue, step)]; }
