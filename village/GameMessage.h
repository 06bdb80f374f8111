#pragma once

#include <iosfwd>
#include <variant>

#include "village/ResourceBag.h"
#include "village/RoundResult.h"

// The player earned these resources during play.
struct Earned {
  ResourceBag Amount;
  bool operator==(const Earned&) const = default;
};

// An undo in a game takes these earlier gains back; the game undoes only when
// the village accepts it.
struct TakenBack {
  ResourceBag Amount;
  bool operator==(const TakenBack&) const = default;
};

// A round ended: the bonus is banked and a season passes; the result goes to the records.
struct RoundFinished {
  ResourceBag Bonus;
  RoundResult Result = {};
  bool operator==(const RoundFinished&) const = default;
};

// The game's board changed and should be saved; the village itself is unchanged.
struct BoardChanged {
  bool operator==(const BoardChanged&) const = default;
};

// Everything a game reports to the village, as one value. A default-made
// message (std::monostate) is no message at all and is always refused.
using GameMessage = std::variant<std::monostate, Earned, TakenBack, RoundFinished, BoardChanged>;

// Print the message and its amount where a test shows one ("Earned{Bamboo: 2}").
void PrintTo(const Earned& message, std::ostream* out);
void PrintTo(const TakenBack& message, std::ostream* out);
void PrintTo(const RoundFinished& message, std::ostream* out);
void PrintTo(const BoardChanged& message, std::ostream* out);
