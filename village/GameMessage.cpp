/*
 * Prints each kind of game message as its type name, then its amount or bonus through the bag's
 * own PrintTo; a finished round may add its result.
 */
#include "village/GameMessage.h"

#include <ostream>

void PrintTo(const Earned& message, std::ostream* out) {
  *out << "Earned";
  PrintTo(message.Amount, out);
}

void PrintTo(const TakenBack& message, std::ostream* out) {
  *out << "TakenBack";
  PrintTo(message.Amount, out);
}

void PrintTo(const RoundFinished& message, std::ostream* out) {
  *out << "RoundFinished";
  PrintTo(message.Bonus, out);
  const RoundResult& r = message.Result;
  // A result equal to a default-made one is left out, so only name and bonus appear.
  if (r == RoundResult{}) return;
  *out << "{" << r.Variant << (r.Completed ? ", completed" : "") << ", total " << r.Total << ", line " << r.BestLine
       << ", streak " << r.LongestStreak << ", hints " << r.Hints << ", shuffles " << r.Shuffles
       << (r.Alone ? ", alone" : "") << ", misses " << r.Misses << "}";
}

void PrintTo(const BoardChanged&, std::ostream* out) { *out << "BoardChanged{}"; }
