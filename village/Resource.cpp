/*
 * Filters the everyday kinds out of all members of Resource on the first call, then hands out that
 * same list every time.
 */
#include "village/Resource.h"

#include <algorithm>
#include <iterator>

namespace ResourceKinds {

const std::vector<Resource>& Common() {
  static const std::vector<Resource> common = [] {
    std::vector<Resource> kinds;
    constexpr auto all = AllMembers<Resource>();
    std::copy_if(all.begin(), all.end(), std::back_inserter(kinds),
                 [](Resource kind) { return kind != Resource::Lantern; });
    return kinds;
  }();
  return common;
}

}  // namespace ResourceKinds
