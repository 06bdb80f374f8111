// The seam between the raylib-named audio calls (Audio.cpp) and their two back
// ends: OpenAL Soft on a thread of its own, and the headless recorder. A back
// end holds the samples of every loaded sound and plays them by id; every call
// returns at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The samples of one loaded sound: 16-bit, interleaved when stereo.
struct Clip {
  std::shared_ptr<const std::vector<std::int16_t>> Samples;
  unsigned SampleRate = 0;
  unsigned Channels = 1;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Whether a device is playing what is asked for now (it may come and go).
  virtual bool Ready() = 0;
  // Takes the samples of a sound under a new id (ids are never 0).
  virtual void Add(unsigned id, Clip clip) = 0;
  // Forgets a sound, cutting short any voice still playing it.
  virtual void Remove(unsigned id) = 0;
  // Starts one more voice of the sound after the delay (seconds, 0: at once), at
  // the gain (0..1, master volume included) and the pitch (1: as recorded, 2: an
  // octave up and twice as short); voices of the same and of other sounds mix.
  virtual void Play(unsigned id, float gain, float pitch, double delay) = 0;
};

// How long the voices still sounding take to fade out when the back end is
// destroyed, before the device closes: short enough for a quit to feel
// immediate, long enough for the cut not to pop. The recorder fades over
// exactly this; OpenAL Soft over one update of its mixer, about as long.
constexpr double ExitFadeSeconds = 0.015;

// OpenAL Soft's default device, opened and watched on a thread of its own.
std::unique_ptr<AudioBackend> MakeOpenAlAudio();
// The recorder of the headless back end (HeadlessAudio.h).
std::unique_ptr<AudioBackend> MakeHeadlessAudio();

}  // namespace platform
