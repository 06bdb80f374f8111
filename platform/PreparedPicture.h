// A picture made ready for the GPU away from the drawing thread: decoded, its
// colour premultiplied by alpha and its whole mip chain built, so that making
// its texture on the drawing thread only hands the levels over. A screen's
// pictures can so be prepared side by side on worker threads.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/MipChain.h"
#include "platform/PngDecoder.h"

namespace platform {

struct PreparedPicture {
  RgbaPicture Base;                   // premultiplied; no texels when the bytes did not decode
  std::vector<TexelLevel> Smaller;    // the mip chain below the base, each half the one before, down to 1 x 1
  int LeftOut = 0;                    // the finest levels of the full chain left out: Base is the next one
  int FullWidth = 0, FullHeight = 0;  // the size of the picture itself, its level 0
  bool Opaque = false;                // every texel's alpha is full
};

// The size a picture is drawn at, at most, in pixels: the finest levels of its
// chain that such a size never samples need not be held.
struct DrawnAtMost {
  float Width = 0, Height = 0;
};

// Decodes PNG bytes (as LoadImageFromMemory does) and builds the chain; with a
// drawn size, without the finest levels it never samples there
// (LevelsNeverSampled). Uses no window or layer state, so it may run on any thread.
PreparedPicture PreparePicture(std::span<const unsigned char> png, std::optional<DrawnAtMost> drawn = std::nullopt);

// Scales each texel's colour by its alpha, rounded (straight to premultiplied
// RGBA); from and to may be the same texels. Returns whether every alpha was full.
bool Premultiply(const unsigned char* from, unsigned char* to, std::size_t texelCount);

}  // namespace platform
