#include "jadestack/core/MahjongSave.h"

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "jadestack/core/TileLayout.h"

namespace jadestack {
namespace {

using Json = nlohmann::ordered_json;

// A property of an object, or nullptr when it is absent.
const Json* Member(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::int32_t> ReadInt(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(n);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(n);
}

// A kind stored as a member name or as its number; anything that is no member is unusable,
// so the screen and the perks never meet an undefined kind.
std::optional<Resource> ReadKind(const Json& value) {
    if (value.is_string()) return ParseResource(value.get_ref<const std::string&>());
    const std::optional<std::int32_t> number = ReadInt(value);
    if (!number) return std::nullopt;
    return ResourceFromNumber(*number);
}

// A count key is a member name, or the member's number written as text.
std::optional<Resource> ReadKindKey(const std::string& key) {
    if (std::optional<Resource> named = ParseResource(key)) return named;
    if (key.size() != 1 || key[0] < '0' || key[0] > '9') return std::nullopt;
    return ResourceFromNumber(key[0] - '0');
}

// Reads a property that may be absent: absent keeps the default, present must parse.
template <typename T, typename Parse>
bool ReadProperty(const Json& object, const char* name, T& target, Parse parse) {
    const Json* value = Member(object, name);
    if (!value) return true;
    auto parsed = parse(*value);
    if (!parsed) return false;
    target = std::move(*parsed);
    return true;
}

std::optional<ResourceBag> ReadBag(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    ResourceBag bag;
    const Json* counts = Member(value, "Counts");
    if (!counts) return bag;
    if (!counts->is_object()) return std::nullopt;
    std::set<Resource> seen;
    for (const auto& [key, count] : counts->items()) {
        const std::optional<Resource> kind = ReadKindKey(key);
        const std::optional<std::int32_t> n = ReadInt(count);
        // "Stone" and "1" together would name one kind twice.
        if (!kind || !n || !seen.insert(*kind).second) return std::nullopt;
        bag.Add(*kind, *n);
    }
    return bag;
}

std::optional<std::optional<Resource>> ReadOptionalKind(const Json& value) {
    if (value.is_null()) return std::optional<Resource>{};
    std::optional<Resource> kind = ReadKind(value);
    if (!kind) return std::nullopt;
    return kind;
}

bool IsSlot(int index) { return index >= 0 && index < TileLayout::SlotCount(); }

std::optional<MatchRecord> ReadMatch(const Json& value) {
    if (!value.is_object() || !Member(value, "Gains")) return std::nullopt;
    MatchRecord record;
    const bool parsed = ReadProperty(value, "A", record.A, ReadInt) &&
                        ReadProperty(value, "B", record.B, ReadInt) &&
                        ReadProperty(value, "Kind", record.Kind, ReadKind) &&
                        ReadProperty(value, "Gains", record.Gains, ReadBag) &&
                        ReadProperty(value, "PreviousKind", record.PreviousKind, ReadOptionalKind);
    if (!parsed || !IsSlot(record.A) || !IsSlot(record.B)) return std::nullopt;
    return record;
}

std::optional<std::vector<MatchRecord>> ReadHistory(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<MatchRecord> history;
    for (const Json& entry : value) {
        std::optional<MatchRecord> record = ReadMatch(entry);
        if (!record) return std::nullopt;
        history.push_back(std::move(*record));
    }
    return history;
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

std::optional<MahjongBoard> ReadBoard(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const Json* kinds = Member(value, "Kinds");
    const Json* removed = Member(value, "Removed");
    const auto slots = static_cast<std::size_t>(TileLayout::SlotCount());
    if (!kinds || !removed || !kinds->is_array() || !removed->is_array()) return std::nullopt;
    if (kinds->size() != slots || removed->size() != slots) return std::nullopt;
    MahjongBoard board;
    for (std::size_t i = 0; i < slots; ++i) {
        const std::optional<Resource> kind = ReadKind((*kinds)[i]);
        if (!kind || !(*removed)[i].is_boolean()) return std::nullopt;
        board.Kinds.push_back(*kind);
        board.Removed.push_back((*removed)[i].get<bool>());
    }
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

std::optional<MahjongRound> ReadRound(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    if (!Member(value, "Board") || !Member(value, "Earned") || !Member(value, "History")) {
        return std::nullopt;
    }
    MahjongRound round;
    const bool parsed = ReadProperty(value, "Board", round.Board, ReadBoard) &&
                        ReadProperty(value, "Earned", round.Earned, ReadBag) &&
                        ReadProperty(value, "HintsLeft", round.HintsLeft, ReadInt) &&
                        ReadProperty(value, "ShufflesLeft", round.ShufflesLeft, ReadInt) &&
                        ReadProperty(value, "LastKind", round.LastKind, ReadOptionalKind) &&
                        ReadProperty(value, "History", round.History, ReadHistory);
    if (!parsed || !HistoryFitsBoard(round)) return std::nullopt;
    return round;
}

Json WriteKind(Resource kind) { return std::string(ResourceName(kind)); }

Json WriteOptionalKind(const std::optional<Resource>& kind) {
    return kind ? WriteKind(*kind) : Json(nullptr);
}

Json WriteBag(const ResourceBag& bag) {
    Json counts = Json::object();
    for (const auto& [kind, count] : bag.Counts) counts[std::string(ResourceName(kind))] = count;
    return Json{{"Counts", counts}};
}

Json WriteMatch(const MatchRecord& record) {
    return Json{{"A", record.A},
                {"B", record.B},
                {"Kind", WriteKind(record.Kind)},
                {"Gains", WriteBag(record.Gains)},
                {"PreviousKind", WriteOptionalKind(record.PreviousKind)}};
}

Json WriteBoard(const MahjongBoard& board) {
    Json kinds = Json::array();
    for (Resource kind : board.Kinds) kinds.push_back(WriteKind(kind));
    Json removed = Json::array();
    for (bool gone : board.Removed) removed.push_back(gone);
    return Json{{"Kinds", kinds}, {"Removed", removed}};
}

}  // namespace

Json MahjongSave::Write(const MahjongRound& round) {
    Json history = Json::array();
    for (const MatchRecord& record : round.History) history.push_back(WriteMatch(record));
    return Json{{"Board", WriteBoard(round.Board)},
                {"Earned", WriteBag(round.Earned)},
                {"HintsLeft", round.HintsLeft},
                {"ShufflesLeft", round.ShufflesLeft},
                {"LastKind", WriteOptionalKind(round.LastKind)},
                {"History", history}};
}

std::optional<MahjongRound> MahjongSave::Read(const Json& value) {
    try {
        return ReadRound(value);
    } catch (const nlohmann::json::exception&) {
        // Every access above is type-checked first; this only keeps the promise not to throw.
        return std::nullopt;
    }
}

}  // namespace jadestack
