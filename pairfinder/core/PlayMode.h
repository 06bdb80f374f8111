// Pairfinder's play mode: alone, taking turns or calling out cards.
#pragma once

#include <string_view>

#include "village/MemberNames.h"

namespace pairfinder {

// How the players play: one player, players taking turns by name, or a room calling out cards.
enum class PlayMode { Alone = 0, TakingTurns = 1, CallItOut = 2 };

// The member name ("Alone"), or the empty text for a value that is no member.
constexpr std::string_view MemberName(PlayMode value) {
  switch (value) {
    case PlayMode::Alone: return "Alone";
    case PlayMode::TakingTurns: return "TakingTurns";
    case PlayMode::CallItOut: return "CallItOut";
  }
  return {};
}

}  // namespace pairfinder
