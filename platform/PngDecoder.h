// A fast decoder for the kind of PNG the game's pictures are baked as: 8-bit
// RGB or RGBA, not interlaced. It inflates with libdeflate and undoes the row
// filters a pixel at a time, several times faster than the general decoder,
// which matters for the large backdrops decoded while a screen opens.
#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <span>

namespace platform {

struct FreeTexels {
  void operator()(unsigned char* texels) const { std::free(texels); }
};

// Texels allocated with malloc, as raylib's Image expects (UnloadImage frees them).
struct RgbaPicture {
  int Width = 0;
  int Height = 0;
  std::unique_ptr<unsigned char, FreeTexels> Texels;  // Width x Height x 4 bytes, rows top to bottom
};

// The picture as RGBA texels, or nothing when the bytes are not a well-formed
// 8-bit RGB or RGBA PNG without interlacing, a colour key, a palette or other
// critical chunks: such files are left to the general decoder. Sides above
// 16384 are refused.
std::optional<RgbaPicture> DecodePlainPng(std::span<const unsigned char> bytes);

}  // namespace platform
