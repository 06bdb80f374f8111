// Every layout's board drawn small, as the layout picker shows it: each one
// painted once into a picture of its size in window pixels, kept while the
// picker is open and drawn as one textured quad a frame. A picture is painted
// anew when its place or size in the window changes (a resize).
#pragma once

#include <cstddef>
#include <vector>

#include "jadestack/core/TileLayout.h"
#include "platform/raylib.h"

namespace jadestack {

class BoardMiniatures {
 public:
  BoardMiniatures() = default;
  BoardMiniatures(const BoardMiniatures&) = delete;
  BoardMiniatures& operator=(const BoardMiniatures&) = delete;
  ~BoardMiniatures() { Release(); }

  // Draws the layout's tiles small over the area (canvas units, seen through
  // the camera), in the board's proportions, from the picture kept at the
  // index; the picture is painted first when there is none for the area's
  // place and size in the window.
  void Draw(std::size_t index, Rectangle area, const TileLayout& layout, const Camera2D& camera);
  // Unloads every picture.
  void Release();
  // The picture kept at the index; the empty texture when there is none.
  Texture2D Picture(std::size_t index) const;

  // The layout's tiles painted over a transparent picture of the window
  // pixels that `onScreen` (the board area's place in window pixels) touches;
  // `zoom` is window pixels per canvas unit, for the tiles' faint edges.
  static Image Paint(const TileLayout& layout, Rectangle onScreen, float zoom);
  // The whole window pixels a rectangle of window pixels touches.
  static Rectangle WholePixels(Rectangle onScreen);

 private:
  struct Kept {
    Rectangle OnScreen{};  // the area in window pixels the picture was painted for
    Texture2D Picture{};
  };
  std::vector<Kept> kept_;
};

}  // namespace jadestack
