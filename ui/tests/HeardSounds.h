// Test support for the sounds: the real Sounds object over the test files'
// short tones, attached to a Gui, and the names of the cues the headless
// recorder heard ("SetFound", "PairTaken2"). Header-only.
//
//   uitest::HeardSounds heard(gui);
//   ... frames ...
//   EXPECT_EQ(heard.Take(), (std::vector<std::string>{"TileSelected"}));
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/HeadlessAudio.h"
#include "ui/AssetFiles.h"
#include "ui/Gui.h"
#include "ui/Sounds.h"
#include "ui/tests/GuiFixture.h"

namespace uitest {

// The cue names of every loaded sound by its id.
inline std::map<unsigned, std::string> CueNamesById(const Sounds& sounds) {
  std::map<unsigned, std::string> names;
  for (std::size_t i = 0; i < CueNames.size(); ++i) {
    const auto cue = static_cast<Cue>(i);
    if (cue == Cue::PairTaken) {
      for (int step = 1; step <= Sounds::StreakSteps; ++step)
        names[sounds.Of(cue, step).id] = std::string(CueNames[i]) + std::to_string(step);
    } else {
      names[sounds.Of(cue).id] = std::string(CueNames[i]);
    }
  }
  return names;
}

// The names of the sounds heard since the mark (an index into PlayedSounds).
inline std::vector<std::string> HeardSince(const Sounds& sounds, std::size_t& mark) {
  const std::map<unsigned, std::string> names = CueNamesById(sounds);
  std::vector<std::string> heard;
  const auto& played = headless::PlayedSounds();
  for (; mark < played.size(); ++mark) {
    auto found = names.find(played[mark].Id);
    heard.push_back(found == names.end() ? "unknown" : found->second);
  }
  return heard;
}

class HeardSounds {
 public:
  // Loads the sounds (on the headless recorder) and has the interface play them.
  explicit HeardSounds(Gui& gui) : Played((headless::UseAudio(), AssetFiles{ShellFiles().Source()})), Ui(gui) {
    Ui.SetSound(&Played);
  }
  ~HeardSounds() { Ui.SetSound(nullptr); }
  HeardSounds(const HeardSounds&) = delete;
  HeardSounds& operator=(const HeardSounds&) = delete;

  // The cues heard since the last Take, oldest first.
  std::vector<std::string> Take() { return HeardSince(Played, Mark); }

  ::Sounds Played;

 private:
  Gui& Ui;
  std::size_t Mark = 0;
};

}  // namespace uitest
