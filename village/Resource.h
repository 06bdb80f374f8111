#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The eight kinds of resource; the value is the sort order, the member name is
// the word shown to the player and written in files.
enum class Resource { Bamboo = 0, Stone = 1, Water = 2, Sun = 3, Blossom = 4, Seed = 5, Wind = 6, Lantern = 7 };

// The member name ("Bamboo"), or the empty text for a value that is no member.
std::string_view ResourceName(Resource kind);
// The kind with exactly this member name, or none.
std::optional<Resource> ParseResource(std::string_view name);
// The kind with this value (0 to 7), or none.
std::optional<Resource> ResourceFromNumber(long long number);

// The lists of resource kinds, built once.
namespace ResourceKinds {
// All eight kinds in value order.
const std::vector<Resource>& All();
// The seven everyday kinds (every kind but Lantern) in value order.
const std::vector<Resource>& Common();
}  // namespace ResourceKinds
