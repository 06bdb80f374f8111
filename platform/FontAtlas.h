// The one glyph atlas shared by every font: a coverage texture, which shapes
// draw with too (without sampling it: see Vertex.h), so shapes and the text
// of all fonts draw in one batch. Glyphs are packed on shelves with wide margins so
// that mipmapped (small) text does not bleed between neighbours.
#pragma once

#include <optional>
#include <vector>

#include "platform/raylib.h"

namespace platform {

struct AtlasSpot {
  int X = 0, Y = 0;
};

class FontAtlas {
 public:
  static constexpr int Width = 2048;
  static constexpr int MaxHeight = 8192;
  // Empty texels around every glyph, at the base size.
  static constexpr int Margin = 8;

  FontAtlas();
  // Reserves a width x height area; none when the atlas is full.
  std::optional<AtlasSpot> Allocate(int width, int height);
  // The coverage byte at (x, y); rows are Width bytes apart.
  unsigned char* Texel(int x, int y) { return &pixels_[static_cast<std::size_t>(y) * Width + x]; }
  int Height() const { return height_; }

  // Sends the pixels to the open window's back end (creating the texture once).
  // A back end that reads them back keeps the only copy (4 MB for the game's
  // two fonts) until Allocate needs them again for another font.
  void Upload();
  // The texture id in the open window, 0 without one.
  unsigned TextureId() const { return texture_; }
  // GenTextureMipmaps and SetTextureFilter on the atlas land here.
  void SetMipmapped(bool mipmapped);
  void SetFilter(int filter);
  bool Mipmapped() const { return mipmapped_; }

  // Counts live fonts; when the last one goes, the atlas is emptied for reuse.
  void FontLoaded() { ++fonts_; }
  void FontUnloaded();
  // The window closed: its texture is gone; everything starts over.
  void Forget();
  // Counts the windows the atlas has outlived; fonts of an earlier one no longer count.
  int Generation() const { return generation_; }

 private:
  void Reset();
  // Reads the pixels back from the texture when only it holds them.
  void Restore();
  std::vector<unsigned char> pixels_;  // empty while only the texture holds them
  int height_ = 1024;
  int shelfY_ = 0, shelfHeight_ = 0, cursorX_ = 0;
  unsigned texture_ = 0;
  bool mipmapped_ = true;
  int filter_ = TEXTURE_FILTER_TRILINEAR;
  int fonts_ = 0;
  int generation_ = 0;
};

}  // namespace platform
