#include "platform/MipChain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

TexelLevel AreaScaled(const unsigned char* texels, int width, int height, int channels, int toWidth, int toHeight) {
  TexelLevel out{std::clamp(toWidth, 1, width), std::clamp(toHeight, 1, height), {}};
  // Each output texel covers `scale` source texels along an axis: its weights
  // over the source texels it touches, in order, from the first one.
  struct Span {
    int First = 0;
    std::vector<double> Weights;
  };
  const auto spans = [](int from, int to) {
    std::vector<Span> list(static_cast<std::size_t>(to));
    const double scale = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
      const double start = i * scale, end = (i + 1) * scale;
      Span& span = list[static_cast<std::size_t>(i)];
      span.First = static_cast<int>(std::floor(start));
      for (int s = span.First; s < from && s < end; ++s)
        span.Weights.push_back((std::min<double>(s + 1, end) - std::max<double>(s, start)) / scale);
    }
    return list;
  };
  const std::vector<Span> across = spans(width, out.Width), down = spans(height, out.Height);
  const std::size_t stride = static_cast<std::size_t>(width) * channels;
  out.Texels.resize(static_cast<std::size_t>(out.Width) * out.Height * channels);
  std::vector<double> row(stride);  // one output row's source rows, weighed and summed
  unsigned char* to = out.Texels.data();
  for (const Span& rows : down) {
    std::fill(row.begin(), row.end(), 0.0);
    for (std::size_t r = 0; r < rows.Weights.size(); ++r) {
      const unsigned char* source = texels + (static_cast<std::size_t>(rows.First) + r) * stride;
      for (std::size_t i = 0; i < stride; ++i) row[i] += rows.Weights[r] * source[i];
    }
    for (const Span& columns : across)
      for (int c = 0; c < channels; ++c) {
        double sum = 0;
        for (std::size_t k = 0; k < columns.Weights.size(); ++k)
          sum += columns.Weights[k] * row[(static_cast<std::size_t>(columns.First) + k) * channels + c];
        // A hair below a half rounds up, as the 2 x 2 mean does, despite the sums' rounding.
        *to++ = static_cast<unsigned char>(std::min(255.0, std::floor(sum + 0.5 + 1e-9)));
      }
  }
  return out;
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
