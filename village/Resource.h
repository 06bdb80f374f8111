#pragma once

#include <string_view>
#include <vector>

#include "village/MemberNames.h"

// The eight kinds of resource; the value is the sort order, the member name is
// the word shown to the player and written in files.
enum class Resource { Bamboo = 0, Stone = 1, Water = 2, Sun = 3, Blossom = 4, Seed = 5, Wind = 6, Lantern = 7 };

// The member name ("Bamboo"), or the empty text for a value that is no member.
constexpr std::string_view MemberName(Resource kind) {
  switch (kind) {
    case Resource::Bamboo: return "Bamboo";
    case Resource::Stone: return "Stone";
    case Resource::Water: return "Water";
    case Resource::Sun: return "Sun";
    case Resource::Blossom: return "Blossom";
    case Resource::Seed: return "Seed";
    case Resource::Wind: return "Wind";
    case Resource::Lantern: return "Lantern";
  }
  return {};
}

namespace ResourceKinds {
// The seven everyday kinds (every kind but Lantern) in value order, built once.
const std::vector<Resource>& Common();
}  // namespace ResourceKinds
