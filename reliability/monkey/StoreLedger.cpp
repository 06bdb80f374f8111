/*
 * Keeps a second account of the village's store and holds the village against it. Applied moves
 * Expected by the amounts in a message, while Check first charges for the plots that changed since
 * the last call and then compares store, rank and seasons. Messages must therefore be booked
 * before the Check that sees their effect, or the two stores differ.
 */
#include "reliability/monkey/StoreLedger.h"

#include <algorithm>
#include <variant>

#include "village/Buildings.h"

namespace {

void AddTo(std::map<Resource, long long>& counts, const std::map<Resource, int>& amounts, int sign) {
  for (const auto& [kind, n] : amounts) {
    long long& count = counts[kind];
    count += static_cast<long long>(sign) * n;
    // Fault compares whole maps, so a kind spent down to nothing must vanish rather than stay as a
    // zero. A negative count stays: 2 less 5 is kept as -3.
    if (count == 0) counts.erase(kind);
  }
}

std::map<Resource, long long> Widened(const ResourceBag& bag) {
  std::map<Resource, long long> counts;
  for (const auto& [kind, n] : bag.Counts) counts[kind] = n;
  return counts;
}

}  // namespace

std::string DescribeCounts(const std::map<Resource, long long>& counts) {
  std::string text;
  for (const auto& [kind, n] : counts) {
    if (!text.empty()) text += ", ";
    text += std::to_string(n) + " " + std::string(MemberName(kind));
  }
  return text.empty() ? "nothing" : text;
}

StoreLedger::StoreLedger(const VillageState& village)
    : Expected(Widened(village.Resources)),
      LastPlots(village.Plots),
      Seasons(village.SeasonsPlayed),
      Rank(village.Rank) {}

void StoreLedger::Applied(const GameMessage& message) {
  if (const auto* earned = std::get_if<Earned>(&message)) {
    AddTo(Expected, earned->Amount.Counts, +1);
  } else if (const auto* taken = std::get_if<TakenBack>(&message)) {
    AddTo(Expected, taken->Amount.Counts, -1);
  } else if (const auto* finished = std::get_if<RoundFinished>(&message)) {
    AddTo(Expected, finished->Bonus.Counts, +1);
    ++Seasons;
  }
}

void StoreLedger::BookPlots(const std::vector<std::optional<BuildingKind>>& plots, Placing placing) {
  // A building placed ends the placing of its kind; putting one back leaves it as it was.
  const auto placed = [&](BuildingKind kind) { return placing.Before == kind && !placing.After; };
  for (std::size_t i = 0; i < plots.size(); ++i) {
    // Plots beyond the end of the last list count as empty before, so a building on a newly added
    // plot is charged.
    const std::optional<BuildingKind> before = i < LastPlots.size() ? LastPlots[i] : std::nullopt;
    if (plots[i] == before) continue;
    if (before) ++Removed;  // removing pays nothing back
    // With a building just gone from plot 2, the same kind on plot 2 again is free; another kind,
    // another plot, or a placing of that kind that ended in this frame is charged in full. A
    // building swapped directly for another never counts as put back.
    if (plots[i] && !before && PutBackable == std::pair{i, *plots[i]} && !placed(*plots[i])) {
      ++PutBack;  // nor does putting it back cost anything
    } else if (plots[i]) {
      std::map<Resource, int> cost;
      for (const auto& [kind, n] : Buildings::Get(*plots[i]).Cost) cost[kind] = n;
      AddTo(Expected, cost, -1);
      ++Built;
    }
    // Only the last building removed can come back, and only until another is built or removed.
    PutBackable.reset();
    // Set only when the plot was left empty; if one call finds several changes, the one on the
    // highest plot decides.
    if (before && !plots[i]) PutBackable = std::pair{i, *before};
  }
  LastPlots = plots;
}

std::optional<std::string> StoreLedger::Check(const VillageState& village, Placing placing) {
  BookPlots(village.Plots, placing);
  // Compared before Rank is raised, and Rank only goes up: after 3, a village at rank 2 is
  // reported at each Check until it is back at 3.
  std::optional<std::string> fault = Fault(village);
  Rank = std::max(Rank, village.Rank);
  return fault;
}

std::optional<std::string> StoreLedger::Fault(const VillageState& village) const {
  for (const auto& [kind, n] : village.Resources.Counts) {
    if (n <= 0) return "the store holds " + std::to_string(n) + " " + std::string(MemberName(kind));
  }
  if (Widened(village.Resources) != Expected)
    return "the store holds " + DescribeCounts(Widened(village.Resources)) +
           " but the games paid and the buildings cost " + DescribeCounts(Expected);
  if (village.Rank < Rank) return "the rank fell from " + std::to_string(Rank) + " to " + std::to_string(village.Rank);
  if (village.SeasonsPlayed != Seasons)
    return "seasons played is " + std::to_string(village.SeasonsPlayed) + " after " + std::to_string(Seasons) +
           " finished rounds";
  return std::nullopt;
}
