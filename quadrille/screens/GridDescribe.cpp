// The sentence that tells the player what one placement paid.
#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "quadrille/screens/CardTable.h"
#include "quadrille/screens/GridScene.h"

namespace quadrille {

namespace {

std::string LowerCase(std::string text) {
  // std::tolower is defined only for unsigned char values and EOF, so a negative char must be
  // converted first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The hand names in the order of their best pay, each with how often it occurred.
std::vector<std::pair<std::string, int>> Grouped(std::vector<LineScore> scores) {
  // The stable sort keeps lines of equal pay in the order they came in, so a straight and a flush,
  // both paying 3, do not swap. Each name then takes its place in the sentence from its best line.
  std::stable_sort(scores.begin(), scores.end(), [](const LineScore& a, const LineScore& b) { return a.Pay > b.Pay; });
  std::vector<std::pair<std::string, int>> groups;
  for (const LineScore& score : scores) {
    auto same =
        std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return group.first == score.Name; });
    if (same == groups.end())
      groups.emplace_back(score.Name, 1);
    else
      ++same->second;
  }
  return groups;
}

}  // namespace

// Two lines of one pair and a full house that paid become "Full house and one pair twice."
std::string GridScene::Describe(const std::vector<std::int32_t>& lines, const ResourceBag& gains) const {
  std::vector<LineScore> scores;
  int paying = 0;
  for (std::int32_t line : lines) {
    std::optional<LineScore> score = Round->ScoreOf(line);
    if (!score) continue;
    if (score->Pay > 0) ++paying;
    // A paying placement names only the lines that paid; one that paid nothing names them all.
    if (score->Pay > 0 || gains.IsEmpty()) scores.push_back(*score);
  }

  std::string hands;
  for (const auto& [name, count] : Grouped(std::move(scores))) {
    // Only the first name keeps its capital, since it opens the sentence.
    hands += hands.empty() ? name : " and " + LowerCase(name);
    // Counts are given only when something was paid; for a placement without gains each name
    // appears once, however many lines share it.
    if (!gains.IsEmpty() && count == 2) hands += " twice";
    if (!gains.IsEmpty() && count >= 3) hands += " " + std::to_string(count) + " times";
  }

  int streakBonus = Table.Host.Help().StreakBonus;
  std::string pagoda;
  // The sentence names the bonus less 1, so a StreakBonus of 2 reads "adds 1". Below 2 there would
  // be nothing to add, and with a single paying line the sentence is left out.
  if (paying >= 2 && streakBonus >= 2) pagoda = " Your Pagoda adds " + std::to_string(streakBonus - 1) + ".";
  std::string pay = gains.IsEmpty() ? "That pays nothing." : "You get " + gains.Describe() + ".";
  return hands + "." + pagoda + " " + pay;
}

std::string GridScene::Whereabouts() const {
  const std::int32_t toGo = Round->CardsToGo();
  std::string where = "Quadrille, " + Round->Rules().Name() + ", " +
                      (toGo == 1 ? std::string("1 card to go") : std::to_string(toGo) + " cards to go");
  // After the season is closed the round may still hold a current card, but it can no longer be
  // placed, so it is not named.
  if (const std::optional<Card> current = Round->Current(); current && !Finished)
    where += ", next card: " + current->Name();
  return where;
}

}  // namespace quadrille
