/*
 * Holds the building catalogue as one list, built on first use, and finds an entry by taking its
 * kind as the position. Costs are checked while the list is built, so a faulty row shows up as an
 * exception at the first request.
 */
#include "village/Buildings.h"

#include <algorithm>
#include <stdexcept>

namespace Buildings {

// Keeps the pairs in the order given, which is the order the card shows, and throws if a resource
// comes twice.
ResourceAmounts Cost(std::initializer_list<std::pair<Resource, int>> pairs) {
  ResourceAmounts cost;
  for (const auto& pair : pairs) {
    // A named copy, since clang 14 cannot capture a structured binding.
    const Resource kind = pair.first;
    const bool listed = std::any_of(cost.begin(), cost.end(), [kind](const auto& e) { return e.first == kind; });
    if (listed) throw std::invalid_argument("A cost lists " + std::string(MemberName(kind)) + " twice");
    cost.push_back(pair);
  }
  return cost;
}

const std::vector<BuildingSpec>& All() {
  using K = BuildingKind;
  using R = Resource;
  // Built once and then shared, so references into it stay valid. The rows must follow the enum
  // values, since Get relies on position.
  static const std::vector<BuildingSpec> all{
      {K::Fence, "Bamboo fence", 1, "Simple charm", Cost({{R::Bamboo, 2}}), false},
      {K::FlowerBed, "Flower bed", 3, "Simple charm", Cost({{R::Blossom, 2}, {R::Seed, 1}}), false},
      {K::KoiPond, "Koi pond", 4, "Water pays double", Cost({{R::Water, 3}, {R::Stone, 1}}), false},
      {K::RedBridge, "Red bridge", 4, "+1 shuffle, peek, or undo", Cost({{R::Water, 2}, {R::Stone, 2}, {R::Bamboo, 1}}),
       false},
      {K::TeaHouse, "Tea house", 6, "+1 hint, peek, or undo", Cost({{R::Bamboo, 3}, {R::Stone, 2}, {R::Sun, 1}}),
       false},
      {K::Orchard, "Orchard", 7, "Seed pays double", Cost({{R::Seed, 3}, {R::Water, 2}, {R::Sun, 2}}), false},
      {K::Windmill, "Windmill", 6, "Wind also gives 1 Sun", Cost({{R::Wind, 3}, {R::Stone, 2}, {R::Bamboo, 1}}), true},
      {K::Pagoda, "Pagoda", 12, "+1 for streaks and double lines", Cost({{R::Stone, 4}, {R::Sun, 3}, {R::Lantern, 2}}),
       true},
      {K::LanternPath, "Lantern path", 8, "Lantern pays double", Cost({{R::Stone, 2}, {R::Bamboo, 2}, {R::Lantern, 1}}),
       false},
      {K::CherryGrove, "Cherry grove", 10, "Blossom pays double", Cost({{R::Blossom, 4}, {R::Seed, 2}, {R::Water, 2}}),
       false},
  };
  return all;
}

// A value outside the list throws std::out_of_range; a negative one turns into a huge index and
// throws too.
const BuildingSpec& Get(BuildingKind kind) { return All().at(static_cast<std::size_t>(kind)); }

}  // namespace Buildings
