#include "village/Resource.h"

#include <algorithm>
#include <array>

#include "village/EnumNames.h"

namespace {

constexpr std::array<std::string_view, 8> kNames{"Bamboo", "Stone", "Water", "Sun",
                                                  "Blossom", "Seed", "Wind", "Lantern"};

}  // namespace

std::string_view ResourceName(Resource kind) { return EnumNames::NameOf(kNames, kind); }

std::optional<Resource> ParseResource(std::string_view name) {
    return EnumNames::Parse<Resource>(kNames, name);
}

std::optional<Resource> ResourceFromNumber(long long number) {
    return EnumNames::FromNumber<Resource>(kNames, number);
}

namespace ResourceKinds {

const std::vector<Resource>& All() {
    static const std::vector<Resource> all = [] {
        std::vector<Resource> kinds;
        for (std::size_t i = 0; i < kNames.size(); ++i) kinds.push_back(static_cast<Resource>(i));
        return kinds;
    }();
    return all;
}

const std::vector<Resource>& Common() {
    static const std::vector<Resource> common = [] {
        std::vector<Resource> kinds;
        std::copy_if(All().begin(), All().end(), std::back_inserter(kinds),
                     [](Resource kind) { return kind != Resource::Lantern; });
        return kinds;
    }();
    return common;
}

}  // namespace ResourceKinds
