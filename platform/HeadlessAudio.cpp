/*
 * Stands in for an audio device by writing down each play with its clock time, gain and pitch, and
 * can later render that list into samples. The backend object holds nothing itself: all state is
 * in one static Recorder, so plays and clips outlive the device that took them. Closing the device
 * stamps the clock, which MixPlayed uses to cut and fade what was still sounding.
 */
#include "platform/HeadlessAudio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/AudioBackend.h"
#include "platform/raylib.h"

namespace {

struct Recorder {
  bool Device = true;
  std::vector<headless::PlayedSound> Played;
  std::optional<double> Closed;  // the clock when the device was last closed
  // Every sound ever added, kept after its removal so that a recording can be mixed after closing.
  std::map<unsigned, platform::Clip> Clips;
};

Recorder& Recording() {
  static Recorder recorder;
  return recorder;
}

class HeadlessAudio final : public platform::AudioBackend {
 public:
  // A new device forgets the earlier close time, or MixPlayed would drop the plays that start
  // after it.
  HeadlessAudio() { Recording().Closed.reset(); }
  ~HeadlessAudio() override { Recording().Closed = GetTime(); }
  bool Ready() override { return Recording().Device; }
  void Add(unsigned id, platform::Clip clip) override { Recording().Clips[id] = std::move(clip); }
  void Remove(unsigned) override {}
  void Play(unsigned id, float gain, float pitch, double delay) override {
    // The stored time is when the sound starts, so a delay of 0.5 at clock 2 records 2.5.
    if (Recording().Device) Recording().Played.push_back({id, GetTime() + delay, gain, pitch});
  }
};

}  // namespace

namespace platform {
std::unique_ptr<AudioBackend> MakeHeadlessAudio() { return std::make_unique<HeadlessAudio>(); }
}  // namespace platform

namespace headless {

void UseAudio() {
  // Clips are kept, so sounds added before this call can still be mixed when played again.
  Recording().Device = true;
  Recording().Played.clear();
  Recording().Closed.reset();
}

void SetAudioDevice(bool present) { Recording().Device = present; }

const std::vector<PlayedSound>& PlayedSounds() { return Recording().Played; }

std::vector<float> MixPlayed(unsigned sampleRate) {
  std::vector<float> mix;
  const std::optional<double> closed = Recording().Closed;
  for (const PlayedSound& played : Recording().Played) {
    // A delayed play that was due at or after the close never sounded.
    if (closed && played.Time >= *closed) continue;
    auto found = Recording().Clips.find(played.Id);
    if (found == Recording().Clips.end() || !found->second.Samples) continue;
    const platform::Clip& clip = found->second;
    const std::vector<std::int16_t>& samples = *clip.Samples;
    // Samples of the channels are interleaved: 200 samples in stereo are 100 frames.
    const std::size_t frames = samples.size() / clip.Channels;
    // Source frames passed per output frame: a 22050 Hz clip mixed at 44100 Hz steps by 0.5, or by
    // 1 at pitch 2.
    const double step = static_cast<double>(clip.SampleRate) / sampleRate * played.Pitch;
    const auto start = static_cast<std::size_t>(std::llround(played.Time * sampleRate));
    // Counts the output frames whose source position does not pass the last frame: 100 frames at
    // step 0.5 give 99 / 0.5 + 1 = 199.
    auto length = static_cast<std::size_t>(static_cast<double>(frames - 1) / step) + 1;
    // Samples from the close on fade to silence over the exit fade.
    const double fadeFrames = platform::ExitFadeSeconds * sampleRate;
    // Counted in output frames from the sound's own start. Without a close it equals the length,
    // which keeps the fade factor at 1 throughout.
    const double fadeFrom = closed ? (*closed - played.Time) * sampleRate : static_cast<double>(length);
    length = std::min(length, static_cast<std::size_t>(std::max(0.0, fadeFrom + fadeFrames)));
    if (mix.size() < start + length) mix.resize(start + length, 0.0f);
    for (std::size_t i = 0; i < length; ++i) {
      const double at = static_cast<double>(i) * step;
      const auto left = static_cast<std::size_t>(at);
      // The last frame has no right neighbour and is blended with itself.
      const std::size_t right = std::min(left + 1, frames - 1);
      const double within = at - static_cast<double>(left);
      double value = 0;
      for (unsigned c = 0; c < clip.Channels; ++c)
        value += samples[left * clip.Channels + c] * (1 - within) + samples[right * clip.Channels + c] * within;
      const double fade = std::clamp(1 - (static_cast<double>(i) - fadeFrom) / fadeFrames, 0.0, 1.0);
      // Channels are averaged to mono and scaled to about -1 to 1, then added, so that overlapping
      // sounds sum.
      mix[start + i] += static_cast<float>(value / clip.Channels / 32767.0 * played.Gain * fade);
    }
  }
  return mix;
}

}  // namespace headless
