#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "jadestack/core/TileLayout.h"

namespace jadestack {

// A layout file: {"Name": "Moon Pond", "Slots": [[x, y, z], ...]}, x and y in half tile
// widths and heights, z the layer. Every layout has the same number of tiles and fits one
// board area, so each can be dealt with the same tiles and drawn in the same place.
struct LayoutFile {
  static constexpr int Tiles = 64;    // slots in every layout
  static constexpr int Layers = 5;    // z from 0 to 4
  static constexpr int MaxX = 16;     // x from 0: nine tiles across
  static constexpr int MaxY = 10;     // y from 0: six tiles down
  static constexpr int MaxName = 24;  // characters in a name

  // The layout read, or none with the first problem found, in words.
  std::optional<TileLayout> Layout;
  std::string Problem;

  // Reads a layout file's text. Never throws.
  static LayoutFile Read(std::string_view text);
};

}  // namespace jadestack
