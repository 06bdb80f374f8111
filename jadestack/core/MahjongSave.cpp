#include "jadestack/core/MahjongSave.h"

#include <map>
#include <ostream>
#include <set>
#include <utility>

#include "jadestack/core/TileLayout.h"
#include "village/JsonValues.h"

namespace jadestack {
namespace {

using namespace JsonValues;

// A kind that may be absent, stored as null.
std::optional<std::optional<Resource>> ReadOptionalKind(const Json& value) { return ReadOrNull(value, ReadResource); }

std::optional<const TileLayout*> ReadLayout(const Json& value) {
  const std::optional<std::string> name = ReadText(value);
  const TileLayout* layout = name ? TileLayout::Named(*name) : nullptr;
  if (!layout) return std::nullopt;
  return layout;
}

bool IsSlot(int index, const TileLayout& layout) { return index >= 0 && index < layout.SlotCount(); }

std::optional<MatchRecord> ReadMatch(const Json& value, const TileLayout& layout) {
  if (!Find(value, "Gains")) return std::nullopt;
  MatchRecord record;
  const bool parsed = ReadProperty(value, "A", record.A, ReadInt) && ReadProperty(value, "B", record.B, ReadInt) &&
                      ReadProperty(value, "Kind", record.Kind, ReadResource) &&
                      ReadProperty(value, "Gains", record.Gains, ReadBag) &&
                      ReadProperty(value, "PreviousKind", record.PreviousKind, ReadOptionalKind);
  if (!parsed || !IsSlot(record.A, layout) || !IsSlot(record.B, layout)) return std::nullopt;
  return record;
}

// Present tiles of one kind always come in pairs, since tiles leave and return in same-kind
// pairs; a stored board that breaks this can never be cleared and could not be shuffled.
bool PresentKindsPair(const MahjongBoard& board) {
  std::map<Resource, int> present;
  for (std::size_t i = 0; i < board.Kinds.size(); ++i) {
    if (!board.Removed[i]) ++present[board.Kinds[i]];
  }
  for (const auto& [kind, count] : present) {
    if (count % 2 != 0) return false;
  }
  return true;
}

std::optional<MahjongBoard> ReadBoard(const Json& value, const TileLayout& layout) {
  if (!Find(value, "Kinds") || !Find(value, "Removed")) return std::nullopt;
  MahjongBoard board;
  board.Layout = &layout;
  const bool parsed = ReadProperty(value, "Kinds", board.Kinds, ArrayOf(ReadResource)) &&
                      ReadProperty(value, "Removed", board.Removed, ArrayOf(ReadBool));
  const auto slots = static_cast<std::size_t>(layout.SlotCount());
  if (!parsed || board.Kinds.size() != slots || board.Removed.size() != slots) return std::nullopt;
  if (!PresentKindsPair(board)) return std::nullopt;
  return board;
}

// Each standing match must be two distinct removed tiles of its kind, no tile in two matches,
// or undoing it would put a present tile back a second time and leave a kind unpaired.
bool HistoryFitsBoard(const MahjongRound& round) {
  std::set<int> matched;
  for (const MatchRecord& record : round.History) {
    for (const int tile : {record.A, record.B}) {
      const auto slot = static_cast<std::size_t>(tile);
      if (!round.Board.Removed[slot] || round.Board.Kinds[slot] != record.Kind) return false;
      if (!matched.insert(tile).second) return false;
    }
  }
  return true;
}

Json WriteOptionalKind(const std::optional<Resource>& kind) { return kind ? WriteResource(*kind) : Json(nullptr); }

Json WriteMatch(const MatchRecord& record) {
  return Json{{"A", record.A},
              {"B", record.B},
              {"Kind", WriteResource(record.Kind)},
              {"Gains", WriteBag(record.Gains)},
              {"PreviousKind", WriteOptionalKind(record.PreviousKind)}};
}

Json WriteBoard(const MahjongBoard& board) {
  Json kinds = Json::array();
  for (Resource kind : board.Kinds) kinds.push_back(WriteResource(kind));
  Json removed = Json::array();
  for (bool gone : board.Removed) removed.push_back(gone);
  return Json{{"Kinds", kinds}, {"Removed", removed}};
}

}  // namespace

Json MahjongSave::Write(const MahjongRound& round) {
  Json history = Json::array();
  for (const MatchRecord& record : round.History) history.push_back(WriteMatch(record));
  return Json{{"Layout", round.Board.Layout->Name},
              {"Board", WriteBoard(round.Board)},
              {"Earned", WriteBag(round.Earned)},
              {"HintsLeft", round.HintsLeft},
              {"ShufflesLeft", round.ShufflesLeft},
              {"LastKind", WriteOptionalKind(round.LastKind)},
              {"History", history}};
}

std::optional<MahjongRound> MahjongSave::Read(const Json& value) {
  if (!Find(value, "Board") || !Find(value, "Earned") || !Find(value, "History")) return std::nullopt;
  // A board saved before there were other layouts names none: it is the Classic.
  const TileLayout* layout = &TileLayout::Classic();
  if (!ReadProperty(value, "Layout", layout, ReadLayout)) return std::nullopt;
  const auto boardOfLayout = [layout](const Json& board) { return ReadBoard(board, *layout); };
  const auto matchOfLayout = [layout](const Json& match) { return ReadMatch(match, *layout); };
  MahjongRound round;
  const bool parsed = ReadProperty(value, "Board", round.Board, boardOfLayout) &&
                      ReadProperty(value, "Earned", round.Earned, ReadBag) &&
                      ReadProperty(value, "HintsLeft", round.HintsLeft, ReadInt) &&
                      ReadProperty(value, "ShufflesLeft", round.ShufflesLeft, ReadInt) &&
                      ReadProperty(value, "LastKind", round.LastKind, ReadOptionalKind) &&
                      ReadProperty(value, "History", round.History, ArrayOf(matchOfLayout));
  if (!parsed || !HistoryFitsBoard(round)) return std::nullopt;
  // The game ends a round the moment its last pair goes, so no saved round is cleared; one
  // read as cleared would pay the whole clearing bonus at "End season". Stocks only go down.
  if (round.Board.IsCleared() || round.HintsLeft < 0 || round.ShufflesLeft < 0) return std::nullopt;
  return round;
}

}  // namespace jadestack

namespace jadestack {

void PrintTo(const MahjongRound& round, std::ostream* out) { *out << MahjongSave::Write(round).dump(); }

}  // namespace jadestack
