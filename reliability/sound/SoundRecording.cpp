// Records a few minutes of play: the whole application on the headless back
// end, with the monkey's hand acting three times a second (a brisk
// player, not the monkey's frantic one), and every sound it asked for mixed at
// the time and gain it was played into a 32-bit float WAV file, so that a mix
// past full scale shows as such. Prints how often each cue sounded.
//   sound_recording --out FILE [--seconds N] [--seed S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/App.h"
#include "platform/Headless.h"
#include "platform/HeadlessAudio.h"
#include "reliability/monkey/MonkeyHand.h"

namespace {

constexpr unsigned SampleRate = 44100;
constexpr double ActEvery = 0.3;  // seconds between the hand's actions

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

bool WriteFloatWave(const std::string& path, const std::vector<float>& samples) {
  std::ofstream out(path, std::ios::binary);
  const auto data = static_cast<std::uint32_t>(samples.size() * 4);
  out.write("RIFF", 4), Put(out, 36 + data, 4), out.write("WAVE", 4);
  out.write("fmt ", 4), Put(out, 16, 4), Put(out, 3, 2), Put(out, 1, 2), Put(out, SampleRate, 4);
  Put(out, SampleRate * 4, 4), Put(out, 4, 2), Put(out, 32, 2);
  out.write("data", 4), Put(out, data, 4);
  for (float sample : samples) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &sample, 4);
    Put(out, bits, 4);
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string outPath;
  double seconds = 180;
  std::uint32_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--out")
      outPath = argv[i + 1];
    else if (flag == "--seconds")
      seconds = std::atof(argv[i + 1]);
    else if (flag == "--seed")
      seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
  }
  if (outPath.empty() || seconds <= 0) {
    std::fprintf(stderr, "usage: sound_recording --out FILE [--seconds N] [--seed S]\n");
    return 2;
  }

  std::string folder = (std::filesystem::temp_directory_path() / "hollowmere-sound-XXXXXX").string();
  if (!::mkdtemp(folder.data())) return 1;
  std::map<std::string, int> heard;
  {
    headless::Use(1600, 1000);
    headless::SetMonitor(2560, 1440);
    headless::UseAudio();
    App app(SaveStore(std::filesystem::path(folder) / "save.json"), App::InstalledGames());
    app.Random.seed(seed);
    MonkeyHand hand(seed);
    for (double next = 0; GetTime() < seconds;) {
      if (GetTime() >= next) {
        hand.Act(headless::LastFrame(), *app.Gui);
        next = GetTime() + ActEvery;
      }
      // The hand may slow the frames down; the player here sees 60 a second.
      headless::SetFrameStep(1.0 / 60);
      app.Frame();
    }
    std::map<unsigned, std::string> names;
    for (std::size_t i = 0; i < CueNames.size(); ++i) {
      const auto cue = static_cast<Cue>(i);
      for (int step = 1; step <= (cue == Cue::PairTaken ? Sounds::StreakSteps : 1); ++step)
        names[app.Sounds->Of(cue, step).id] =
            std::string(CueNames[i]) + (cue == Cue::PairTaken ? std::to_string(step) : "");
    }
    for (const headless::PlayedSound& played : headless::PlayedSounds()) ++heard[names[played.Id]];
  }
  std::filesystem::remove_all(folder);

  const std::vector<float> mix = headless::MixPlayed(SampleRate);
  if (!WriteFloatWave(outPath, mix)) {
    std::fprintf(stderr, "could not write %s\n", outPath.c_str());
    return 1;
  }
  std::printf("%.0f s of play, %zu sounds:", seconds, headless::PlayedSounds().size());
  for (const auto& [name, count] : heard) std::printf(" %s %d", name.c_str(), count);
  std::printf("\n");
  return 0;
}
