// Quadrille's saved board: an unfinished round as the save data keeps it.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "quadrille/core/CardRound.h"

namespace quadrille {

// The stored form of an unfinished round, kept in the save data under "quadrille".
struct CardSave {
  // The round as a JSON object: "Game", "Deck", "Grid", "Signs", "GridNumber", "SkipsLeft",
  // "UndosLeft", "Earned", "History", in that order; null for empty places and skipped moves' places.
  static nlohmann::ordered_json Write(const CardRound& round);
  // The stored round, or none when there is no board or it is unreadable, fails IsValid or is
  // complete (the game never stores a finished round).
  // Enumerations are read as member names or numbers. Never throws.
  static std::optional<CardRound> Read(const std::optional<nlohmann::ordered_json>& board);
};

}  // namespace quadrille
