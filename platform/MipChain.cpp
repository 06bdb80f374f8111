#include "platform/MipChain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace platform {

namespace {

// The 2 x 2 blocks never run over an edge, since the half size rounds down,
// except in a level one texel wide or high, which repeats its only column or row.
template <int Channels>
void Halve(const unsigned char* texels, int width, int height, TexelLevel& half) {
  const std::size_t stride = static_cast<std::size_t>(width) * Channels;
  const std::size_t right = width > 1 ? Channels : 0;
  const std::size_t down = height > 1 ? stride : 0;
  unsigned char* out = half.Texels.data();
  for (int y = 0; y < half.Height; ++y) {
    const unsigned char* row = texels + 2 * static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < half.Width; ++x) {
      const unsigned char* a = row + 2 * static_cast<std::size_t>(x) * Channels;
      const unsigned char* b = a + down;
      for (int c = 0; c < Channels; ++c)
        *out++ = static_cast<unsigned char>((a[c] + a[c + right] + b[c] + b[c + right] + 2) / 4);
    }
  }
}

// The source texels each output texel of a row or column covers, along one
// axis: from First, Count of them, weighed by the part of each inside it
// (Taps weights per output texel, the unused ones 0).
struct AreaSpans {
  int Taps = 0;
  std::vector<int> First;
  std::vector<float> Weights;
};

AreaSpans SpansOf(int from, int to) {
  const double scale = static_cast<double>(from) / to;
  AreaSpans spans;
  spans.Taps = static_cast<int>(std::ceil(scale)) + 1;
  spans.First.resize(static_cast<std::size_t>(to));
  spans.Weights.assign(static_cast<std::size_t>(to) * spans.Taps, 0.0f);
  for (int i = 0; i < to; ++i) {
    const double start = i * scale, end = (i + 1) * scale;
    const int first = std::min(static_cast<int>(std::floor(start)), from - 1);
    spans.First[static_cast<std::size_t>(i)] = first;
    for (int k = 0; k < spans.Taps && first + k < from && first + k < end; ++k)
      spans.Weights[static_cast<std::size_t>(i) * spans.Taps + k] =
          static_cast<float>((std::min<double>(first + k + 1, end) - std::max<double>(first + k, start)) / scale);
  }
  return spans;
}

// Rows first: each output row sums its source rows, weighed, into one row of
// sums (with room after its end for the taps of weight 0 past the last texel),
// which the columns' spans then reduce.
template <int Channels>
void ScaleByArea(const unsigned char* texels, int width, int height, TexelLevel& out) {
  const AreaSpans across = SpansOf(width, out.Width), down = SpansOf(height, out.Height);
  const std::size_t stride = static_cast<std::size_t>(width) * Channels;
  std::vector<float> row(stride + static_cast<std::size_t>(across.Taps) * Channels, 0.0f);
  unsigned char* to = out.Texels.data();
  for (int y = 0; y < out.Height; ++y) {
    std::fill(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(stride), 0.0f);
    for (int k = 0; k < down.Taps; ++k) {
      const float weight = down.Weights[static_cast<std::size_t>(y) * down.Taps + k];
      if (weight == 0) continue;
      // Not aliased (as bytes may be), in blocks of a known length: the
      // compiler then adds several at a time.
      const unsigned char* __restrict source =
          texels + static_cast<std::size_t>(down.First[static_cast<std::size_t>(y)] + k) * stride;
      float* __restrict sums = row.data();
      constexpr std::size_t Block = 16;
      std::size_t i = 0;
      for (; i + Block <= stride; i += Block)
        for (std::size_t j = 0; j < Block; ++j) sums[i + j] += weight * static_cast<float>(source[i + j]);
      for (; i < stride; ++i) sums[i] += weight * static_cast<float>(source[i]);
    }
    const float* weights = across.Weights.data();
    for (int x = 0; x < out.Width; ++x, weights += across.Taps) {
      const float* texel = row.data() + static_cast<std::size_t>(across.First[static_cast<std::size_t>(x)]) * Channels;
      float sum[Channels] = {};
      for (int k = 0; k < across.Taps; ++k, texel += Channels)
        for (int c = 0; c < Channels; ++c) sum[c] += weights[k] * texel[c];
      // Rounded, a hair below a half up (as the 2 x 2 mean) despite the sums'
      // rounding; the weights add up to 1, so no sum passes 255 by a half.
      for (int c = 0; c < Channels; ++c) *to++ = static_cast<unsigned char>(static_cast<int>(sum[c] + 0.5001f));
    }
  }
}

// A level of the given size, filled by `fill(channels, level)` with the channel
// count (one to four) as a compile-time constant; no texels for another count.
template <class Fill>
TexelLevel LevelOf(int width, int height, int channels, Fill fill) {
  TexelLevel level{width, height, {}};
  level.Texels.resize(static_cast<std::size_t>(width) * height * channels);
  switch (channels) {
    case 1: fill(std::integral_constant<int, 1>{}, level); break;
    case 2: fill(std::integral_constant<int, 2>{}, level); break;
    case 3: fill(std::integral_constant<int, 3>{}, level); break;
    case 4: fill(std::integral_constant<int, 4>{}, level); break;
    default: level.Texels.clear(); break;
  }
  return level;
}

}  // namespace

TexelLevel HalfLevel(const unsigned char* texels, int width, int height, int channels) {
  return LevelOf(std::max(width / 2, 1), std::max(height / 2, 1), channels,
                 [&](auto count, TexelLevel& half) { Halve<count()>(texels, width, height, half); });
}

TexelLevel AreaScaled(const unsigned char* texels, int width, int height, int channels, int toWidth, int toHeight) {
  return LevelOf(std::clamp(toWidth, 1, width), std::clamp(toHeight, 1, height), channels,
                 [&](auto count, TexelLevel& out) { ScaleByArea<count()>(texels, width, height, out); });
}

int MipLevelCount(int width, int height) {
  int levels = 1;
  for (int size = std::max(width, height); size > 1; size /= 2) ++levels;
  return levels;
}

int LevelsNeverSampled(int width, int height, float drawnWidth, float drawnHeight) {
  if (width <= 0 || height <= 0 || !(drawnWidth > 0) || !(drawnHeight > 0)) return 0;
  constexpr float Margin = 1.0f / 32;
  const float detail =
      std::log2(std::max(static_cast<float>(width) / drawnWidth, static_cast<float>(height) / drawnHeight)) - Margin;
  if (!(detail >= 1)) return 0;  // NaN included
  return std::min(static_cast<int>(detail), MipLevelCount(width, height) - 1);
}

}  // namespace platform
