/*
 * Walks the chunks of a RIFF file in order, checks the format chunk and returns the samples of the
 * first data chunk after it. Other chunks are skipped by their length.
 */
#include "platform/WaveFile.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

std::uint32_t Little32(const unsigned char* p) {
  // Widened before shifting, since a high byte shifted by 24 would not fit in an int.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Little16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

std::optional<WaveSamples> ReadWaveFile(std::span<const unsigned char> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  WaveSamples wave;
  bool formatRead = false;
  // Stays at or below bytes.size(), so the unsigned subtractions below cannot wrap.
  std::size_t at = 12;
  // Chunks: a four-letter name, a length, the body padded to an even length.
  while (bytes.size() - at >= 8) {
    const unsigned char* chunk = bytes.data() + at;
    const std::size_t length = Little32(chunk + 4);
    if (length > bytes.size() - at - 8) return std::nullopt;
    const unsigned char* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16) return std::nullopt;
      const unsigned format = Little16(body), channels = Little16(body + 2), bits = Little16(body + 14);
      wave.SampleRate = Little32(body + 4);
      wave.Channels = channels;
      if (format != 1 || (channels != 1 && channels != 2) || bits != 16 || wave.SampleRate < 1000 ||
          wave.SampleRate > 384000)
        return std::nullopt;
      formatRead = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Without a format Channels is still 0, and the division below would be by zero.
      if (!formatRead) return std::nullopt;
      // An incomplete last frame is dropped: 10 bytes of stereo give 2 frames, 4 samples.
      const std::size_t frames = length / (2 * wave.Channels);
      if (frames == 0) return std::nullopt;
      wave.Samples.resize(frames * wave.Channels);
      for (std::size_t i = 0; i < wave.Samples.size(); ++i)
        wave.Samples[i] = static_cast<std::int16_t>(Little16(body + 2 * i));
      return wave;
    }
    // A body of 5 bytes advances by 14. The min covers a last chunk whose padding byte is absent.
    at = std::min(bytes.size(), at + 8 + length + (length & 1));
  }
  return std::nullopt;
}

}  // namespace platform
