// The fixed colours of the cards: backs, paper, picture areas and mounts.
#pragma once

#include <array>

#include "platform/raylib.h"

namespace pairfinder::Colours {

// The two colour pairs of the backs' pattern.
struct Pattern {
  Color Main;    // the panel
  Color Accent;  // its corner triangles
};

inline constexpr Color BackBody{247, 238, 216, 255};  // the rim, notches and plaque of a back
inline constexpr std::array<Pattern, 2> Patterns{{
    {{47, 75, 110, 255}, {222, 168, 71, 255}},
    {{52, 108, 101, 255}, {217, 130, 112, 255}},
}};
inline constexpr Color Paper{255, 252, 243, 255};        // a front's paper and the label tag
inline constexpr Color PictureArea{241, 231, 207, 255};  // behind a front's picture or words
inline constexpr Color FoundArea{220, 203, 166, 255};    // the same once the card is found
inline constexpr Color Mount{66, 48, 38, 255};           // the photo mounts of a found card

}  // namespace pairfinder::Colours
