// The look back at a year, shown in the village once the year's fourth season
// has ended.
#include <algorithm>
#include <string>

#include "ui/GameWindow.h"
#include "village/Ranks.h"
#include "village/Records.h"

namespace {

std::string GameTitle(const std::string& key) {
  if (key.empty()) return key;
  return static_cast<char>(key[0] - 'a' + 'A') + key.substr(1);
}

std::string Review(const YearTally& year, const Records& records) {
  std::string rounds;
  int played = 0;
  for (const auto& [game, count] : year.Rounds) {
    rounds += (rounds.empty() ? "" : ", ") + GameTitle(game) + " " + std::to_string(count);
    played += count;
  }
  std::string text = played == 0 ? "No seasons played." : "Seasons played: " + rounds + ".";
  text += "\nResources earned: " + (year.Earned.IsEmpty() ? std::string("none") : year.Earned.Describe()) + ".";
  text += "\nBuildings placed: " + std::to_string(year.BuildingsPlaced) + ".";
  const auto& ranks = Ranks::All();
  const std::size_t rank = static_cast<std::size_t>(std::clamp(year.Rank, 0, static_cast<int>(ranks.size()) - 1));
  text += "\nRank reached: " + ranks[rank].Name + ".";
  std::string bests;
  for (const BestEntry& best : records.Bests())
    if (best.Mark.Season / 4 + 1 == year.Year)
      bests += (bests.empty() ? "" : "; ") + best.Title + " (" + best.Game + "): " + std::to_string(best.Mark.Value);
  text += bests.empty() ? "\nNo new bests this year." : "\nBests set this year: " + bests + ".";
  return text;
}

}  // namespace

void GameWindow::ShowYearReview() {
  if (!Records().Review) return;
  const YearTally year = *Records().Review;
  // Shown once: the review is gone from the save as soon as it is on screen.
  Records().Review.reset();
  SaveDue = true;
  Gui->ShowDialog("Year " + std::to_string(year.Year) + " in review", Review(year, Records()),
                  {{"Into the new year", nullptr, true}});
}
