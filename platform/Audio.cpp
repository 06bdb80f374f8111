// The raylib-named audio calls over the back end of AudioBackend.h.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>

#include "platform/AudioBackend.h"
#include "platform/Headless.h"
#include "platform/WaveFile.h"
#include "platform/raylib.h"

namespace {

// How a loaded sound's next voice plays.
struct Voice {
  // Kept between 0 and 1 by SetSoundVolume, and without the master volume, which is multiplied in
  // at play time.
  float Volume = 1;
  float Pitch = 1;
};

struct AudioState {
  std::unique_ptr<platform::AudioBackend> Backend;
  std::map<unsigned, Voice> Loaded;  // the loaded sounds by id, with how they play
  // Starts at 1, so the empty Sound with id 0 that a failed load returns never counts as loaded.
  unsigned NextId = 1;
  float Master = 1;
};

// Made on first use, so a volume can be set before the device is opened.
AudioState& State() {
  static AudioState state;
  return state;
}

}  // namespace

void InitAudioDevice() {
  AudioState& state = State();
  // A second call keeps the open back end and its sounds. Headless or OpenAL is decided only when
  // one is made.
  if (state.Backend) return;
  state.Backend = headless::Active() ? platform::MakeHeadlessAudio() : platform::MakeOpenAlAudio();
}

void CloseAudioDevice() {
  AudioState& state = State();
  // Sounds loaded before are no longer valid. NextId runs on, so an old handle cannot match a
  // sound loaded after reopening; the master volume stays.
  state.Backend.reset();
  state.Loaded.clear();
}

bool IsAudioDeviceReady() {
  AudioState& state = State();
  return state.Backend && state.Backend->Ready();
}

void SetMasterVolume(float volume) { State().Master = std::clamp(volume, 0.0f, 1.0f); }

float GetMasterVolume() { return State().Master; }

// Gives an empty Wave on any failure. Otherwise the samples are a malloc copy that the caller
// frees with UnloadWave.
Wave LoadWaveFromMemory(const char* fileType, const unsigned char* fileData, int dataSize) {
  if (!fileType || std::string_view(fileType) != ".wav" || !fileData || dataSize <= 0) return {};
  auto read = platform::ReadWaveFile({fileData, static_cast<std::size_t>(dataSize)});
  if (!read) return {};
  const std::size_t bytes = read->Samples.size() * sizeof(std::int16_t);
  void* data = std::malloc(bytes);
  if (!data) return {};
  std::memcpy(data, read->Samples.data(), bytes);
  // A frame holds one sample per channel, so 8 stereo samples are 4 frames.
  return Wave{static_cast<unsigned>(read->Samples.size() / read->Channels), read->SampleRate, 16, read->Channels, data};
}

bool IsWaveValid(Wave wave) {
  return wave.data && wave.frameCount > 0 && wave.sampleRate > 0 && wave.sampleSize == 16 &&
         (wave.channels == 1 || wave.channels == 2);
}

void UnloadWave(Wave wave) { std::free(wave.data); }

Sound LoadSoundFromWave(Wave wave) {
  AudioState& state = State();
  if (!state.Backend || !IsWaveValid(wave)) return {};
  const auto* first = static_cast<const std::int16_t*>(wave.data);
  // Copies the samples, so the caller may unload the wave straight after this.
  auto samples = std::make_shared<const std::vector<std::int16_t>>(first, first + wave.frameCount * wave.channels);
  const unsigned id = state.NextId++;
  state.Backend->Add(id, platform::Clip{std::move(samples), wave.sampleRate, wave.channels});
  state.Loaded[id] = {};
  return Sound{id, wave.frameCount};
}

bool IsSoundValid(Sound sound) { return State().Loaded.contains(sound.id); }

void UnloadSound(Sound sound) {
  AudioState& state = State();
  // Erasing an unknown id gives 0, so unloading a sound twice does not reach the back end again.
  if (state.Loaded.erase(sound.id) && state.Backend) state.Backend->Remove(sound.id);
}

void PlaySoundAfter(Sound sound, float seconds) {
  AudioState& state = State();
  auto found = state.Loaded.find(sound.id);
  if (found == state.Loaded.end() || !state.Backend) return;
  // Volumes of 0.5 for the sound and 0.5 for the master play at 0.25. Both are read now, so later
  // changes count from the next play.
  state.Backend->Play(sound.id, found->second.Volume * state.Master, found->second.Pitch, std::max(seconds, 0.0f));
}

void PlaySound(Sound sound) { PlaySoundAfter(sound, 0); }

void SetSoundVolume(Sound sound, float volume) {
  auto found = State().Loaded.find(sound.id);
  if (found != State().Loaded.end()) found->second.Volume = std::clamp(volume, 0.0f, 1.0f);
}

void SetSoundPitch(Sound sound, float pitch) {
  auto found = State().Loaded.find(sound.id);
  // A pitch of zero or below is ignored and the former one stays.
  if (found != State().Loaded.end() && pitch > 0) found->second.Pitch = pitch;
}
