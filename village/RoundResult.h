#pragma once

#include <string>

// What a finished round achieved, for the village's records. Each game fills the fields it
// counts and leaves the others at their defaults.
struct RoundResult {
  // The layout, rule set or set size played ("Classic", "Poker Hands", "3"); empty for none.
  std::string Variant;
  // The round was played to its end: the board cleared, the last grid filled, every set found.
  bool Completed = false;
  // Quadrille: what the lines of the round paid together, and the most one line paid.
  int Total = 0;
  int BestLine = 0;
  // Jadestack: the longest run of matches of one kind, and the hints and shuffles used.
  int LongestStreak = 0;
  int Hints = 0;
  int Shuffles = 0;
  // Pairfinder: played by one player alone, and the attempts that found no set.
  bool Alone = false;
  int Misses = 0;

  // No count is below 0.
  bool IsSound() const {
    return Total >= 0 && BestLine >= 0 && LongestStreak >= 0 && Hints >= 0 && Shuffles >= 0 && Misses >= 0;
  }

  bool operator==(const RoundResult&) const = default;
};
