#include "jadestack/core/MahjongRound.h"

#include <utility>

#include "village/RandomDraw.h"

namespace jadestack {
namespace {

constexpr int BonusKinds = 3;
constexpr int BonusPerKind = 2;

}  // namespace

MahjongRound MahjongRound::Start(const VillageHelp& help, std::mt19937& random, const TileLayout& layout) {
  MahjongRound round;
  std::optional<MahjongBoard> dealt = MahjongBoard::Deal(random, layout);
  // Only broken rules find no clearing order for the full layout. The player still gets every
  // tile, in any order: a stuck board offers a shuffle and the end of the season.
  round.Board = dealt ? std::move(*dealt) : MahjongBoard::DealInAnyOrder(random, layout);
  round.HintsLeft = help.ExtraHints + BaseHints;
  round.ShufflesLeft = help.ExtraShuffles + BaseShuffles;
  return round;
}

std::optional<MatchRecord> MahjongRound::Planned(int a, int b, const VillageHelp& help) const {
  if (!Board.CanMatch(a, b)) return std::nullopt;
  const Resource kind = Board.Kinds[static_cast<std::size_t>(a)];
  return MatchRecord{a, b, kind, help.ForMatch(kind, 1, LastKind == kind), LastKind};
}

void MahjongRound::Take(const MatchRecord& record) {
  Board.Removed[static_cast<std::size_t>(record.B)] = true;
  Board.Removed[static_cast<std::size_t>(record.A)] = true;
  Earned.Add(record.Gains.Counts);
  History.push_back(record);
  LastKind = record.Kind;
}

std::optional<MatchRecord> MahjongRound::Match(int a, int b, const VillageHelp& help) {
  std::optional<MatchRecord> record = Planned(a, b, help);
  if (!record) return std::nullopt;
  Undone.clear();
  Take(*record);
  return record;
}

std::optional<MatchRecord> MahjongRound::NextRedo(const VillageHelp& help) const {
  if (Undone.empty()) return std::nullopt;
  return Planned(Undone.back().A, Undone.back().B, help);
}

std::optional<MatchRecord> MahjongRound::Redo(const VillageHelp& help) {
  std::optional<MatchRecord> record = NextRedo(help);
  if (!record) return std::nullopt;
  Undone.pop_back();
  Take(*record);
  return record;
}

bool MahjongRound::Undo() {
  if (History.empty()) return false;
  const MatchRecord record = History.back();
  History.pop_back();
  Undone.push_back(record);
  Board.Removed[record.B] = false;
  Board.Removed[record.A] = false;
  Earned.Remove(record.Gains.Counts);
  LastKind = record.PreviousKind;
  return true;
}

std::optional<TilePair> MahjongRound::UseHint() {
  if (HintsLeft <= 0) return std::nullopt;
  std::optional<TilePair> pair = Board.FindPair();
  if (pair) --HintsLeft;
  return pair;
}

bool MahjongRound::UseShuffle(std::mt19937& random) {
  // A stored round is taken on trust, so a negative stock must not shuffle forever.
  if (ShufflesLeft <= 0 || Board.IsCleared()) return false;
  // With fewer than two free tiles no shuffle gives a match: the shuffle is kept.
  if (!Board.ShuffleCanMatch()) return false;
  Board.Shuffle(random);
  // The kinds have moved, so an undone pair may no longer match.
  Undone.clear();
  --ShufflesLeft;
  return true;
}

ResourceBag MahjongRound::Finish(std::mt19937& random) {
  ResourceBag bonus;
  if (Board.IsCleared()) {
    std::vector<Resource> kinds = ResourceKinds::Common();
    ShuffleList(kinds, random);
    for (int i = 0; i < BonusKinds; ++i) bonus.Add(kinds[i], BonusPerKind);
    bonus.Add(Resource::Lantern, 1);
  }
  Earned.Add(bonus.Counts);
  return bonus;
}

bool MahjongRound::operator==(const MahjongRound& other) const {
  return Board == other.Board && Earned == other.Earned && HintsLeft == other.HintsLeft &&
         ShufflesLeft == other.ShufflesLeft && LastKind == other.LastKind && History == other.History;
}

bool MahjongRound::IsStuck() const { return !Board.IsCleared() && !Board.FindPair(); }

std::optional<ResourceBag> MahjongRound::LastGains() const {
  if (History.empty()) return std::nullopt;
  return History.back().Gains;
}

}  // namespace jadestack
