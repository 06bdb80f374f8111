// The palette of the whole program and the rules that keep it legible. How the
// text size and the one-button speed change the interface is in ui/ComfortSettings.h.
#pragma once

#include "platform/raylib.h"

namespace Theme {

// An opaque colour from a 0xRRGGBB number.
constexpr Color Hex(int rgb) {
  return Color{static_cast<unsigned char>((rgb >> 16) & 0xFF), static_cast<unsigned char>((rgb >> 8) & 0xFF),
               static_cast<unsigned char>(rgb & 0xFF), 255};
}

// ---- Palette ------------------------------------------------------------------
inline constexpr Color Background{0xE3, 0xEC, 0xD3, 0xFF};  // clear colour of every frame, margins too
inline constexpr Color Ink{0x1F, 0x2A, 0x1C, 0xFF};         // main text, text on cards and plain buttons
inline constexpr Color InkSoft{0x4A, 0x58, 0x43, 0xFF};     // secondary text
inline constexpr Color Paper{0xF7, 0xF2, 0xE4, 0xFF};       // card faces and plain button faces
inline constexpr Color Edge{0xD6, 0xC9, 0xA6, 0xFF};        // plain button shadow and outline, idle text box
inline constexpr Color PaperDim{0xDA, 0xD5, 0xC6, 0xFF};    // a dimmed card face
inline constexpr Color Mist{0xFF, 0xFF, 0xFF, 0x50};        // translucent fill of empty spots
inline constexpr Color MistStrong{0xFF, 0xFF, 0xFF, 0x96};  // the same fill under the mouse
inline constexpr Color InkFaint{0x1F, 0x2A, 0x1C, 0x6E};    // translucent ink outlines
inline constexpr Color Leaf{0x3F, 0x6A, 0x33, 0xFF};        // green board backgrounds
inline constexpr Color LeafDark{0x2B, 0x4D, 0x24, 0xFF};    // darker green of boards
inline constexpr Color Accent{0xC2, 0x3E, 0x27, 0xFF};      // primary buttons, progress fill, warnings
inline constexpr Color AccentDark{0x86, 0x27, 0x14, 0xFF};  // primary button shadow
inline constexpr Color Gold{0xFF, 0xE0, 0x8A, 0xFF};        // highlights: selection, current player, gains
inline constexpr Color Sprout{0x8F, 0xE0, 0x7A, 0xFF};      // light green highlight
inline constexpr Color Pebble{0xCB, 0xC4, 0xB0, 0xFF};      // greyish beige of tile and sign edges
inline constexpr Color Sand{0xC9, 0xB2, 0x7F, 0xFF};        // tan of tile and card edges
inline constexpr Color Shadow{0x00, 0x00, 0x00, 0x37};      // card shadows
inline constexpr Color ShadowDeep{0x00, 0x00, 0x00, 0x5A};  // stronger shadows
inline constexpr Color Dim{0x12, 0x1C, 0x10, 0x96};         // veil behind a dialog
inline constexpr Color Focus{0x15, 0x65, 0xC0, 0xFF};       // inner scan ring, active or hovered text box
inline constexpr Color White{0xFF, 0xFF, 0xFF, 0xFF};       // primary labels, text box face, outer ring, tint

// ---- Legibility -------------------------------------------------------------------
// The colour seen where the colour is drawn at its own alpha over an opaque ground.
Color Over(Color colour, Color ground);
// The contrast ratio of two opaque colours, 1 to 21 (relative luminance, sRGB);
// text and outlines that must be read keep at least 3.
float Contrast(Color a, Color b);

// The label of a disabled button: faded, but at least 3:1 on its faded face.
inline constexpr Color DisabledLabel{0x1F, 0x2A, 0x1C, 0xBF};
// The faintest the hint glow pulses to, as an alpha of Sprout: 3:1 on Leaf.
inline constexpr float HintGlowFaintest = 0.8f;
// The hint glow's inner band, on a tile's light face: 3:1 on it.
inline constexpr Color HintEdge = LeafDark;
// The ring's outer band around its white one: the white reads on dark ground,
// this on light ground, and the blue inside on the white.
inline constexpr Color RingEdge = Ink;

}  // namespace Theme
