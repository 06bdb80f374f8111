// What the village's right-hand column shows; the member name is the tab's label.
#pragma once

#include <array>
#include <string_view>

enum class Tab { Games = 0, Amenities = 1, Landmarks = 2 };

// The three tabs in value order.
inline constexpr std::array<Tab, 3> Tabs{Tab::Games, Tab::Amenities, Tab::Landmarks};

// The member name, which is also the tab's label ("Amenities").
constexpr std::string_view TabName(Tab tab) {
  switch (tab) {
    case Tab::Games: return "Games";
    case Tab::Amenities: return "Amenities";
    case Tab::Landmarks: return "Landmarks";
  }
  return "";
}
