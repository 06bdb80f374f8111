#include "jadestack/core/MahjongRound.h"

#include <utility>

#include "village/RandomDraw.h"

namespace jadestack {
namespace {

constexpr int BonusKinds = 3;
constexpr int BonusPerKind = 2;

}  // namespace

MahjongRound MahjongRound::Start(const VillageHelp& help, std::mt19937& random) {
  MahjongRound round;
  std::optional<MahjongBoard> dealt = MahjongBoard::Deal(random);
  // Only broken rules find no clearing order for the full layout. The player still gets every
  // tile, in any order: a stuck board offers a shuffle and the end of the season.
  round.Board = dealt ? std::move(*dealt) : MahjongBoard::DealInAnyOrder(random);
  round.HintsLeft = help.ExtraHints + BaseHints;
  round.ShufflesLeft = help.ExtraShuffles + BaseShuffles;
  return round;
}

std::optional<MatchRecord> MahjongRound::Match(int a, int b, const VillageHelp& help) {
  if (!Board.CanMatch(a, b)) return std::nullopt;
  const Resource kind = Board.Kinds[a];
  const bool streak = LastKind == kind;
  MatchRecord record{a, b, kind, help.ForMatch(kind, 1, streak), LastKind};
  Board.Removed[b] = true;
  Board.Removed[a] = true;
  Earned.Add(record.Gains.Counts);
  History.push_back(record);
  LastKind = kind;
  return record;
}

bool MahjongRound::Undo() {
  if (History.empty()) return false;
  const MatchRecord record = History.back();
  History.pop_back();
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
  Board.Shuffle(random);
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

bool MahjongRound::IsStuck() const { return !Board.IsCleared() && !Board.FindPair(); }

std::optional<ResourceBag> MahjongRound::LastGains() const {
  if (History.empty()) return std::nullopt;
  return History.back().Gains;
}

}  // namespace jadestack
