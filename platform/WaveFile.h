// Reads a RIFF WAV file of 16-bit PCM, mono or stereo: the format of the
// game's sounds. Anything else, or a file cut short, reads as no wave.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

struct WaveSamples {
  unsigned SampleRate = 0;
  unsigned Channels = 0;
  std::vector<std::int16_t> Samples;  // interleaved when stereo
};

// The samples of the file, or none when it is not 16-bit PCM WAV with at least one frame.
std::optional<WaveSamples> ReadWaveFile(std::span<const unsigned char> bytes);

}  // namespace platform
