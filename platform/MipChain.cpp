#include "platform/MipChain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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

}  // namespace

TexelLevel HalfLevel(const unsigned char* texels, int width, int height, int channels) {
  TexelLevel half{std::max(width / 2, 1), std::max(height / 2, 1), {}};
  half.Texels.resize(static_cast<std::size_t>(half.Width) * half.Height * channels);
  switch (channels) {
    case 1: Halve<1>(texels, width, height, half); break;
    case 2: Halve<2>(texels, width, height, half); break;
    case 3: Halve<3>(texels, width, height, half); break;
    case 4: Halve<4>(texels, width, height, half); break;
    default: half.Texels.clear(); break;
  }
  return half;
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
