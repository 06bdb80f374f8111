// The headless audio back end: a recorder of which sound was asked for and
// when, in place of a device, chosen by InitAudioDevice whenever the headless
// window back end is (headless::Use).
//
//   headless::UseAudio();                     // forget earlier plays; a device is there
//   InitAudioDevice();  Sound s = LoadSoundFromWave(w);  PlaySound(s);
//   headless::PlayedSounds()                  // {{s.id, GetTime(), gain, pitch}}
//   headless::SetAudioDevice(false);          // the device went away: plays are not heard
//   std::vector<float> mix = headless::MixPlayed(44100);  // what a device would have played
#pragma once

#include <vector>

namespace headless {

// One sound the device played: its id (Sound::id), the clock (GetTime) when it
// starts (when PlaySound was called, or that plus PlaySoundAfter's delay), its
// gain (the sound's volume times the master volume) and its pitch.
struct PlayedSound {
  unsigned Id = 0;
  double Time = 0;
  float Gain = 0;
  float Pitch = 1;
  bool operator==(const PlayedSound&) const = default;
};

// Forgets the sounds played so far and puts a device back in place.
void UseAudio();
// Whether there is a device (default yes): without one, IsAudioDeviceReady is
// false and nothing asked for is played or recorded.
void SetAudioDevice(bool present);
// The sounds played since UseAudio, oldest first.
const std::vector<PlayedSound>& PlayedSounds();
// Every recorded sound mixed at its time, gain and pitch, in mono samples at the
// rate (sounds of another rate are resampled linearly), from time 0 to the end
// of the last one; a sum past full scale is kept, not clipped, so that it shows.
// Where the device was closed (CloseAudioDevice), what still sounded fades out
// over ExitFadeSeconds as it does on a device, and nothing starts later.
std::vector<float> MixPlayed(unsigned sampleRate);

}  // namespace headless
