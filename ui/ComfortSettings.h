// How the two comfort settings change the interface: the text size how it
// looks, the one-button speed how it moves. Kept out of ui/Theme.h so that the
// screens, which take the palette, do not rebuild when a size or a speed is added.
#pragma once

#include <string>

#include "village/ScanSpeed.h"
#include "village/TextSize.h"

namespace Theme {

// The factor for every base font size: Large 1.15, ExtraLarge 1.3, anything else 1.
float Scale(TextSize size);

// The player-visible name of a text size ("Normal", "Large", "Extra large"); a
// value that is no member shows as its number.
std::string Label(TextSize size);

// Seconds per step of the one-button ring: Slow 2.5, Medium 1.6, Fast 1; 0 (off) otherwise.
float ScanSeconds(ScanSpeed speed);

}  // namespace Theme
