/*
 * Works out a village's season, year, beauty and rank from its stored counts and plots, and
 * changes them through building, ranking up and game messages. Beauty is summed afresh from the
 * plots, so a new building counts at once, but building does not raise Rank: TryRankUp must be
 * called for that. TryBuild and Apply make their checks before they change anything, so a refused
 * call leaves the village as it was.
 */
#include "village/VillageState.h"

#include <algorithm>
#include <limits>

#include "village/Buildings.h"
#include "village/Ranks.h"

namespace {

int LastRankIndex() { return static_cast<int>(Ranks::All().size()) - 1; }

// Joins several lambdas into one visitor, so that std::visit picks the call by the message's type;
// a message type without a lambda fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

SeasonOfYear VillageState::Season() const {
  // Floor modulo keeps a (corrupt) negative count inside the four seasons.
  return static_cast<SeasonOfYear>(((SeasonsPlayed % 4) + 4) % 4);
}

// Counts from 1: seasons 0 to 3 give year 1, season 4 gives year 2.
int VillageState::Year() const { return SeasonsPlayed / 4 + 1; }

int VillageState::Beauty() const {
  int beauty = 0;
  for (const auto& plot : Plots) {
    if (plot) beauty += Buildings::Get(*plot).Beauty;
  }
  return beauty;
}

bool VillageState::HasEmptyPlot() const {
  return std::any_of(Plots.begin(), Plots.end(), [](const auto& plot) { return !plot.has_value(); });
}

const VillageRank& VillageState::CurrentRank() const {
  // Clamped so that a rank not yet repaired can never index past the table.
  return Ranks::All()[static_cast<std::size_t>(std::clamp(Rank, 0, LastRankIndex()))];
}

std::optional<VillageRank> VillageState::NextRank() const {
  // A negative Rank has no next rank either, so TryRankUp leaves it alone and RankProgress reports
  // 1.
  if (Rank < 0 || Rank >= LastRankIndex()) return std::nullopt;
  return Ranks::All()[static_cast<std::size_t>(Rank + 1)];
}

float VillageState::RankProgress() const {
  const auto next = NextRank();
  if (!next) return 1.0f;
  const int base = CurrentRank().Beauty;
  // The share of the way between two thresholds: with ranks at 10 and 30, a beauty of 15 gives 5 /
  // 20 = 0.25. The clamp matters when beauty has passed the next threshold before TryRankUp ran.
  const float progress = static_cast<float>(Beauty() - base) / static_cast<float>(next->Beauty - base);
  return std::clamp(progress, 0.0f, 1.0f);
}

int VillageState::Count(BuildingKind kind) const {
  // An empty plot never equals an optional that holds a kind, so it is not counted.
  return static_cast<int>(std::count(Plots.begin(), Plots.end(), std::optional<BuildingKind>(kind)));
}

bool VillageState::Has(BuildingKind kind) const { return Count(kind) > 0; }

bool VillageState::CanAfford(BuildingKind kind) const { return Resources.Has(Buildings::Get(kind).Cost); }

bool VillageState::TryBuild(BuildingKind kind, int plot) {
  if (plot < 0 || plot >= PlotCount || plot >= static_cast<int>(Plots.size())) return false;
  auto& spot = Plots[static_cast<std::size_t>(plot)];
  if (spot.has_value()) return false;
  if (Rank < Ranks::RequiredFor(kind)) return false;
  if (!CanAfford(kind)) return false;
  // The cost is taken only after every check has passed, as nothing here would give it back.
  Resources.Remove(Buildings::Get(kind).Cost);
  spot = kind;
  return true;
}

std::vector<VillageRank> VillageState::TryRankUp() {
  std::vector<VillageRank> gained;
  // One call can climb several ranks; next is looked up again after each step, and the loop ends
  // at the last rank or the first threshold not reached.
  for (auto next = NextRank(); next && Beauty() >= next->Beauty; next = NextRank()) {
    ++Rank;
    gained.push_back(*next);
  }
  return gained;
}

bool VillageState::IsPayable(const ResourceBag& amount) {
  // An empty bag passes, so a round may finish without a bonus; a zero or negative count fails the
  // whole bag.
  return std::all_of(amount.Counts.begin(), amount.Counts.end(), [](const auto& entry) { return entry.second > 0; });
}

bool VillageState::Accepts(const GameMessage& message) const {
  // std::visit would throw on a variant left without a value.
  if (message.valueless_by_exception()) return false;
  return std::visit(Overloaded{
                        [](const std::monostate&) { return false; },
                        [](const Earned& m) { return IsPayable(m.Amount); },
                        [this](const TakenBack& m) { return IsPayable(m.Amount) && Resources.Has(m.Amount.Counts); },
                        [](const RoundFinished& m) { return IsPayable(m.Bonus) && m.Result.IsSound(); },
                        [](const BoardChanged&) { return true; },
                    },
                    message);
}

bool VillageState::Apply(const GameMessage& message) {
  if (!Accepts(message)) return true;
  std::visit(Overloaded{
                 [](const std::monostate&) {},
                 [this](const Earned& m) { Resources.Add(m.Amount.Counts); },
                 [this](const TakenBack& m) { Resources.Remove(m.Amount.Counts); },
                 [this](const RoundFinished& m) {
                   Resources.Add(m.Bonus.Counts);
                   // A count read from a file may already stand at the limit.
                   if (SeasonsPlayed < std::numeric_limits<int>::max()) ++SeasonsPlayed;
                 },
                 [](const BoardChanged&) {},
             },
             message);
  return false;
}
