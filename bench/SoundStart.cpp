// What starting a sound costs the drawing thread, through the real OpenAL
// Soft back end: the game's sounds are loaded as the game loads them, then
// started one after another while earlier ones still sound, the way a busy
// moment of play starts them, and each PlaySound call is timed; then the
// process is watched while nothing sounds (the device pauses: no processor
// time goes on mixing silence). No sound card
// is needed: by default OpenAL Soft's "null" output mixes in real time into
// nothing (ALSOFT_DRIVERS=null); an ALSOFT_DRIVERS or ALSOFT_CONF of the
// caller's own is kept, so that ALSOFT_DRIVERS=wave with a config naming a
// file records what was played (reliability/sound/check-recording.sh).
//
// With --quit-sounding, the program instead ends while a long sound still
// sounds, for the check that closing the device fades it out
// (reliability/sound/check-quit-fade.sh).
//
//   hollowmere_sound_start [--plays N] [--check-budgets] [--quit-sounding]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "assets/ShellAssets.h"
#include "bench/BudgetLine.h"
#include "platform/DeviceWatch.h"
#include "platform/raylib.h"
#include "ui/AssetFiles.h"
#include "ui/Sounds.h"

namespace {

using Clock = std::chrono::steady_clock;

// Processor time of every thread of the process so far.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  int plays = 400;
  bool check = false;
  bool quitSounding = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--check-budgets")
      check = true;
    else if (flag == "--quit-sounding")
      quitSounding = true;
    else if (flag == "--plays" && i + 1 < argc)
      plays = std::max(1, std::atoi(argv[++i]));
    else {
      std::fprintf(stderr, "usage: hollowmere_sound_start [--plays N] [--check-budgets] [--quit-sounding]\n");
      return 2;
    }
  }
  if (!std::getenv("ALSOFT_DRIVERS") && !std::getenv("ALSOFT_CONF")) setenv("ALSOFT_DRIVERS", "null", 1);

  const Clock::time_point opening = Clock::now();
  Sounds sounds(AssetFiles{ShellAssets()});
  const double loadMs = Microseconds(Clock::now() - opening) / 1000;
  // The device opens at the first sound asked for.
  PlaySound(sounds.Of(Cue::RingStep));
  while (!IsAudioDeviceReady() && Clock::now() - opening < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const double readyMs = Microseconds(Clock::now() - opening) / 1000;
  if (!IsAudioDeviceReady()) {
    std::fprintf(stderr, "no OpenAL device opened within 5 s (ALSOFT_DRIVERS=%s)\n", std::getenv("ALSOFT_DRIVERS"));
    return 1;
  }

  // A sound every 40 ms (a brisk player), cycling through every cue: a few voices sound at once.
  const std::vector<std::string> paths = Sounds::Paths();
  std::vector<double> costs;
  costs.reserve(static_cast<std::size_t>(plays));
  for (int i = 0; i < plays; ++i) {
    const auto cue = static_cast<Cue>(static_cast<std::size_t>(i) % CueNames.size());
    const Sound sound = sounds.Of(cue, 1 + i % Sounds::StreakSteps);
    const Clock::time_point start = Clock::now();
    PlaySound(sound);
    costs.push_back(Microseconds(Clock::now() - start));
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  if (quitSounding) {
    // A long sound, and the program ends while it still sounds: it fades out as the device closes.
    PlaySound(sounds.Of(Cue::SeasonEnded));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return 0;
  }
  // The last sounds ring out and the device pauses; then the process should be idle.
  std::this_thread::sleep_for(platform::DeviceWatch::PauseAfter + std::chrono::seconds(1));
  const double idleStart = ProcessCpuMs();
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const double idleMsPerSecond = (ProcessCpuMs() - idleStart) / 3;

  const double median = Percentile(costs, 0.5), p99 = Percentile(costs, 0.99), worst = Percentile(costs, 1.0);
  std::printf(
      "Sound start (OpenAL Soft, driver %s): %zu sounds loaded in %.2f ms, device ready %.1f ms after the first "
      "sound\n",
      std::getenv("ALSOFT_DRIVERS") ? std::getenv("ALSOFT_DRIVERS") : "from ALSOFT_CONF", paths.size(), loadMs,
      readyMs);
  std::printf("PlaySound over %d plays: median %.1f us, 99th percentile %.1f us, worst %.1f us\n", plays, median, p99,
              worst);
  std::printf("Idle after the last sound: %.2f ms of processor time per second\n", idleMsPerSecond);
  if (!check) return 0;
  bool holds = budgets::Line("Sound", "load all sounds (ms)", loadMs, 20);
  holds &= budgets::Line("Sound", "PlaySound, 99th percentile (us)", p99, 100);
  holds &= budgets::Line("Sound", "PlaySound, worst (us)", worst, 1000);
  holds &= budgets::Line("Sound", "idle CPU, ms per s", idleMsPerSecond, 0.5);
  return holds ? 0 : 1;
}
