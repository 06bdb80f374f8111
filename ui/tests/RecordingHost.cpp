/*
 * Carries out a game's calls on a real village and its records, and notes them so that tests can
 * check what was asked and what was applied.
 */
#include "ui/tests/RecordingHost.h"

#include "ui/Header.h"

namespace uitest {

std::string KindOf(const GameMessage& message) {
  // Indexed by the variant's position, so the order must match GameMessage's alternatives.
  static const char* const Names[] = {"None", "Earned", "TakenBack", "RoundFinished", "BoardChanged"};
  return Names[message.index()];
}

void RecordingHost::Choices(std::optional<nlohmann::ordered_json> value) {
  Stored = std::move(value);
  Log.emplace_back("Choices");
}

Delivery RecordingHost::Send(const GameMessage& message) {
  // Noted before the outcome is known, so refused messages appear here and in Log but not in
  // Applied.
  Sent.push_back(message);
  Log.emplace_back(KindOf(message));
  std::vector<BestEntry> bests;
  if (Records.Apply(Village, GameKey, message, bests)) return Delivery::Refused;  // true: refused
  Applied.push_back(message);
  if (std::holds_alternative<RoundFinished>(message)) LastNewBest = Records::NewBestLine(bests);
  return Delivery::Applied;
}

void RecordingHost::DrawHeader(Gui& gui, std::string_view title) {
  HeaderTitle = title;
  Header::Draw(gui, *this, title, "Spring, year 1", "Hamlet with 0 beauty.", 0.0f);
}

}  // namespace uitest
