// The play screen's words: the goal, the next step, a found set and the summary.
#include <string>

#include "pairfinder/screens/MemoryScene.h"

namespace pairfinder {

// Only 1 takes the singular, so zero gives "0 sets".
std::string MemoryScene::Count(int n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// The text brings its own full stop, so callers add none after it.
std::string MemoryScene::Goal() const {
  const std::string n = std::to_string(Round->SetSize);
  return Round->Kind == SetKind::BelongTogether ? n + " cards that belong together." : n + " cards that are the same.";
}

// Open cards come first whatever the mode; only with none open does the mode choose the wording.
std::string MemoryScene::NextMessage() const {
  const MemoryRound& round = *Round;
  if (!round.Open.empty()) {
    // With sets of three and one card open this gives 2.
    const int more = round.SetSize - static_cast<int>(round.Open.size());
    // The card named is the one opened last, while the goal is taken from the one opened first.
    return round.FrontOf(round.Open.back()).Name() + ". Pick " + std::to_string(more) +
           " more. Looking for: " + round.GoalOf(round.Open.front()) + ".";
  }
  switch (round.Mode) {
    case PlayMode::TakingTurns:
      if (round.Turn >= 0 && round.Turn < static_cast<int>(round.Players.size()))
        return round.Players[static_cast<std::size_t>(round.Turn)].Name + ", find " + Goal();
      // A turn outside the player list ends up at the plain goal below, without a name.
      break;
    case PlayMode::CallItOut: return "Call out a card, such as B2. Find " + Goal();
    case PlayMode::Alone: break;
  }
  return "Find " + Goal();
}

std::string MemoryScene::Whereabouts() const {
  const MemoryRound& round = *Round;
  std::string where =
      "Pairfinder, " + std::to_string(round.SetsFound()) + " of " + std::to_string(round.SetCount()) + " sets found";
  if (round.Mode == PlayMode::TakingTurns && round.Turn >= 0 && round.Turn < static_cast<int>(round.Players.size()))
    where += ", " + round.Players[static_cast<std::size_t>(round.Turn)].Name + "'s turn";
  for (const int open : round.Open) where += ", " + round.LabelOf(open) + " shows " + round.FrontOf(open).Name();
  return where;
}

// Called after the flip, and relies on Turn still being the finder's index: with players in the
// round, at() throws when it is out of range. "Well done." appears only without players and
// without a streak.
std::string MemoryScene::FoundMessage(int index, bool streak) const {
  const MemoryRound& round = *Round;
  const bool named = !round.Players.empty();
  std::string message = round.GoalOf(index) + "! ";
  if (streak)
    message += "Streak bonus! ";
  else if (!named)
    message += "Well done.";
  if (named) message += round.Players.at(static_cast<std::size_t>(round.Turn)).Name + " goes again.";
  return message;
}

// Finish calls this after the table has ended the round, and hands in the bonus that FinishRound
// returned. The bonus line appears only for a cleared board.
std::string MemoryScene::Summary(bool cleared, const ResourceBag& bonus) const {
  const MemoryRound& round = *Round;
  std::string text = std::to_string(round.SetsFound()) + " of " + std::to_string(round.SetCount()) + " sets found in " +
                     Count(round.Tries, "try", "tries") + ".";
  if (!round.Players.empty()) {
    text += "\n";
    // Builds one line such as "Anna: 3, Ben: 2." from the sets each player won.
    for (std::size_t i = 0; i < round.Players.size(); ++i) {
      if (i > 0) text += ", ";
      text += round.Players[i].Name + ": " + std::to_string(round.SetsWonBy(static_cast<int>(i)));
    }
    text += ".";
  }
  if (cleared) text += "\nClearing bonus: " + bonus.Describe("") + ".";
  text += "\nYou gathered: " + (round.Earned.IsEmpty() ? std::string("nothing this time") : round.Earned.Describe("")) +
          ".";
  return text;
}

}  // namespace pairfinder
