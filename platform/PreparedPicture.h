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
  int FullWidth = 0, FullHeight = 0;  // the size of the picture itself
  bool Opaque = false;                // every texel's alpha is full
};

// The size a picture is drawn at, at most, in pixels: the picture is held at
// about that size. Drawn smaller elsewhere as well, it keeps a mip chain.
struct DrawnAtMost {
  float Width = 0, Height = 0;
  bool AlsoSmaller = false;
};

struct PictureSize {
  int Width = 0, Height = 0;
  bool operator==(const PictureSize&) const = default;
};

// The size a width x height picture drawn at most that large is held at: the
// first level of its chain that a trilinear filter samples there
// (LevelsNeverSampled), scaled down further to the drawn size rounded up to a
// sixteenth of that level's (so that a window grown by a few pixels is still
// served), and never larger than the picture. Drawn at no size, the picture's own.
PictureSize HeldSize(int width, int height, DrawnAtMost drawn);

// Whether a picture held at that size, drawn upright at that size, reads well
// without a mip chain: minified by at most 8 / 7 along either direction, a
// bilinear filter misses no texel, and magnified it never reads below its base.
bool ReadsWellUnchained(PictureSize held, DrawnAtMost drawn);

// Decodes PNG bytes (as LoadImageFromMemory does) and builds the chain. With a
// drawn size the picture is held at HeldSize, scaled by the mean of the area
// each texel covers, and without a chain when it ReadsWellUnchained there and
// is not drawn.AlsoSmaller. Uses no window or layer state, so it may run on any thread.
PreparedPicture PreparePicture(std::span<const unsigned char> png, std::optional<DrawnAtMost> drawn = std::nullopt);

// Scales each texel's colour by its alpha, rounded (straight to premultiplied
// RGBA); from and to may be the same texels. Returns whether every alpha was full.
bool Premultiply(const unsigned char* from, unsigned char* to, std::size_t texelCount);

}  // namespace platform
