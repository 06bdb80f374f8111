#pragma once

#include <string_view>
#include <vector>

#include "quadrille/core/Card.h"

namespace quadrille::testing {

// Cards written as "10H JS AD 2C": rank letter or number, then the suit's initial.
std::vector<quadrille::Card> Cards(std::string_view text);

// One card written as above.
quadrille::Card CardOf(std::string_view text);

}  // namespace quadrille::testing
