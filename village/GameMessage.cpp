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
}

void PrintTo(const BoardChanged&, std::ostream* out) { *out << "BoardChanged{}"; }
