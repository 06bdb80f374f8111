// The header bar at the top of the village and of the game screens: a card with
// the title, the calendar line, the rank with its progress, the "Records" and
// "Settings" buttons, and below it one small card per resource with its count.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "ui/Gui.h"
#include "ui/IGameHost.h"
#include "village/Resource.h"

namespace Header {

// The two buttons at the right of the bar, Records first in the focus and scan order.
inline constexpr Rectangle RecordsButton{1136, 42, 196, 72};
inline constexpr Rectangle SettingsButton{1344, 42, 196, 72};

// Draws the bar from plain values: title, season line, rank line and, when
// given, the progress towards the next rank (0 to 1); the Records and Settings
// buttons open the host's records and settings, and the resource row shows the
// host's store.
void Draw(Gui& gui, IGameHost& window, std::string_view title, std::string_view season, std::string_view rank,
          std::optional<float> progress);
// Draws the row of eight resource cards (y 146 to 230); a missing kind shows 0.
void DrawResources(Gui& gui, const std::map<Resource, int>& counts);

}  // namespace Header
