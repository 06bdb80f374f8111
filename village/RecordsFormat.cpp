/*
 * Turns the village's records into JSON and back. Read fills a fresh Records property by property
 * and stops at the first value it cannot take, so the caller gets either everything or empty
 * records, not a mixture. Once all known properties have parsed, whatever is left over goes into
 * Kept, and Write merges it back after its own output. Each small reader returns an empty optional
 * for a refused value, which ReadProperty passes up as failure.
 */
#include "village/RecordsFormat.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "village/SeasonOfYear.h"

namespace {

using namespace JsonValues;

// The properties read, at the top and inside each game's section.
constexpr const char* Known[] = {"SeasonsPlayed", "Earned", "BuildingsPlaced", "ThisYear", "Review"};
// A property that ReadRecords takes must be named here or in Known. Otherwise Unread would keep
// its old value as well, and Write, which copies Kept last, would put that over the current one.
const std::map<std::string, std::vector<const char*>> KnownInSections = {
    {"Jadestack", {"BoardsCleared", "LongestStreak", "FewestHints", "FewestShuffles"}},
    {"Quadrille", {"BestTotal", "BestLine"}},
    {"Pairfinder", {"RoundsCompleted", "FewestMisses"}}};

// What value holds besides the properties read: the sections of the games with only their
// unknown properties, where they hold any, then the unknown properties of the top in their order.
// The sections come first whatever the file's order, so that the kept value reads back the same.
Json Unread(const Json& value) {
  // Called only after every known property has parsed, so each section found here is an object;
  // erasing by key throws on other kinds of value.
  Json kept = Json::object();
  for (const auto& [section, names] : KnownInSections) {
    const Json* inside = Find(value, section);
    if (!inside) continue;
    // A copy, because the names read are erased from it while the caller's value stays whole.
    Json unknown = *inside;
    for (const char* name : names) unknown.erase(name);
    if (!unknown.empty()) kept[section] = std::move(unknown);
  }
  for (const auto& item : value.items()) {
    const std::string& name = item.key();
    const bool known =
        KnownInSections.contains(name) ||
        std::find_if(std::begin(Known), std::end(Known), [&](const char* k) { return name == k; }) != std::end(Known);
    if (!known) kept[name] = item.value();
  }
  return kept;
}

std::optional<int> ReadCount(const Json& value) {
  const std::optional<int> n = ReadInt(value);
  if (!n || *n < 0) return std::nullopt;
  return n;
}

// The largest year let through is 536870911; its last season is 536870910 * 4 + 3 = 2147483643,
// which still fits an int.
std::optional<int> ReadYear(const Json& value) {
  const std::optional<int> n = ReadInt(value);
  // The year's seasons must be countable: Season() counts four a year.
  if (!n || *n < 1 || *n > std::numeric_limits<int>::max() / 4) return std::nullopt;
  return n;
}

template <typename Read>
auto MapOf(Read read) {
  // The map's value type is taken from what read returns inside its optional: ReadCount gives a
  // map of int, ReadBest a map of Best. One refused entry refuses the whole map.
  return [read](const Json& value) -> std::optional<std::map<std::string, typename decltype(read(value))::value_type>> {
    if (!value.is_object()) return std::nullopt;
    std::map<std::string, typename decltype(read(value))::value_type> items;
    for (const auto& [key, item] : value.items()) {
      auto read_item = read(item);
      if (!read_item) return std::nullopt;
      items[key] = std::move(*read_item);
    }
    return items;
  };
}

// A bag that parses but fails VillageState::IsPayable is refused like a malformed one.
std::optional<ResourceBag> ReadEarned(const Json& value) {
  std::optional<ResourceBag> bag = ReadBag(value);
  if (!bag || !VillageState::IsPayable(*bag)) return std::nullopt;
  return bag;
}

std::optional<Best> ReadBest(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  const Json* number = Find(value, "Value");
  const Json* year = Find(value, "Year");
  const Json* season = Find(value, "Season");
  if (!number || !year || !season || !season->is_string()) return std::nullopt;
  const std::optional<int> n = ReadCount(*number);
  const std::optional<int> y = ReadYear(*year);
  const std::optional<SeasonOfYear> s = ParseMember<SeasonOfYear>(season->get_ref<const std::string&>());
  if (!n || !y || !s) return std::nullopt;
  // Year and season fold into one count of seasons: year 3 with the member of value 2 gives (3 -
  // 1) * 4 + 2 = 10. WriteBest undoes it with 10 / 4 + 1 = 3 and 10 % 4 = 2.
  return Best{*n, (*y - 1) * 4 + static_cast<int>(*s)};
}

// An optional best: absent stays none.
std::optional<std::optional<Best>> ReadSomeBest(const Json& value) {
  // Two optionals are nested here: the outer one tells ReadProperty whether the value parsed, the
  // inner one is the type of the field being filled.
  std::optional<Best> best = ReadBest(value);
  if (!best) return std::nullopt;
  return std::optional<std::optional<Best>>(std::in_place, *best);
}

// The tally starts from the defaults of YearTally, and it is handed out only when all five
// properties were accepted.
std::optional<YearTally> ReadTally(const Json& value) {
  YearTally tally;
  const bool read = ReadProperty(value, "Year", tally.Year, ReadYear) &&
                    ReadProperty(value, "Rounds", tally.Rounds, MapOf(ReadCount)) &&
                    ReadProperty(value, "Earned", tally.Earned, ReadEarned) &&
                    ReadProperty(value, "BuildingsPlaced", tally.BuildingsPlaced, ReadCount) &&
                    ReadProperty(value, "Rank", tally.Rank, ReadCount);
  if (!read) return std::nullopt;
  return tally;
}

std::optional<YearTally> ReadReview(const Json& value) { return ReadTally(value); }

std::optional<Records> ReadRecords(const Json& value) {
  Records records;
  // The section readers fill records through the capture, and their true only tells ReadProperty
  // that the section parsed. They may leave records half filled on failure, which does no harm
  // because ReadRecords then returns nothing.
  const auto jadestack = [&records](const Json& v) -> std::optional<bool> {
    const bool read = ReadProperty(v, "BoardsCleared", records.BoardsCleared, MapOf(ReadCount)) &&
                      ReadProperty(v, "LongestStreak", records.LongestStreak, ReadSomeBest) &&
                      ReadProperty(v, "FewestHints", records.FewestHints, ReadSomeBest) &&
                      ReadProperty(v, "FewestShuffles", records.FewestShuffles, ReadSomeBest);
    return read ? std::optional(true) : std::nullopt;
  };
  const auto quadrille = [&records](const Json& v) -> std::optional<bool> {
    const bool read = ReadProperty(v, "BestTotal", records.BestTotal, MapOf(ReadBest)) &&
                      ReadProperty(v, "BestLine", records.BestLine, ReadSomeBest);
    return read ? std::optional(true) : std::nullopt;
  };
  const auto pairfinder = [&records](const Json& v) -> std::optional<bool> {
    const bool read = ReadProperty(v, "RoundsCompleted", records.RoundsCompleted, MapOf(ReadCount)) &&
                      ReadProperty(v, "FewestMisses", records.FewestMisses, ReadSomeBest);
    return read ? std::optional(true) : std::nullopt;
  };
  const auto review = [](const Json& v) -> std::optional<std::optional<YearTally>> {
    std::optional<YearTally> tally = ReadReview(v);
    if (!tally) return std::nullopt;
    return std::optional<std::optional<YearTally>>(std::in_place, std::move(*tally));
  };
  // Only a place for ReadProperty to store the section readers' true; its value is not looked at.
  bool sections = true;
  const bool read = ReadProperty(value, "SeasonsPlayed", records.SeasonsPlayed, MapOf(ReadCount)) &&
                    ReadProperty(value, "Jadestack", sections, jadestack) &&
                    ReadProperty(value, "Quadrille", sections, quadrille) &&
                    ReadProperty(value, "Pairfinder", sections, pairfinder) &&
                    ReadProperty(value, "Earned", records.Earned, ReadEarned) &&
                    ReadProperty(value, "BuildingsPlaced", records.BuildingsPlaced, ReadCount) &&
                    ReadProperty(value, "ThisYear", records.ThisYear, ReadTally) &&
                    ReadProperty(value, "Review", records.Review, review);
  if (!read) return std::nullopt;
  // Comes last because Unread counts on the sections having the right shape.
  records.Kept = Unread(value);
  return records;
}

Json WriteBest(const Best& best) {
  // The remainder in C++ takes the sign of the left side, so adding 4 and reducing again keeps the
  // index in 0 to 3: -1 gives 3.
  const auto season = static_cast<SeasonOfYear>(((best.Season % 4) + 4) % 4);
  Json out = Json::object();
  out["Value"] = best.Value;
  out["Year"] = best.Season / 4 + 1;
  out["Season"] = std::string(MemberName(season));
  return out;
}

template <typename T, typename WriteItem>
Json WriteMap(const std::map<std::string, T>& items, WriteItem write) {
  Json out = Json::object();
  for (const auto& [key, item] : items) out[key] = write(item);
  return out;
}

Json WriteCount(int count) { return count; }

// No best means no property, which reads back as none.
void WriteSome(Json& out, const char* name, const std::optional<Best>& best) {
  if (best) out[name] = WriteBest(*best);
}

// Writes each field even at its default, unlike Write; whether the tally appears at all is decided
// there.
Json WriteTally(const YearTally& tally) {
  Json out = Json::object();
  out["Year"] = tally.Year;
  out["Rounds"] = WriteMap(tally.Rounds, WriteCount);
  out["Earned"] = WriteBag(tally.Earned);
  out["BuildingsPlaced"] = tally.BuildingsPlaced;
  out["Rank"] = tally.Rank;
  return out;
}

}  // namespace

namespace RecordsFormat {

Json Write(const Records& records) {
  // What is empty is left out: it reads back as empty, and a new save's records are {}.
  Json out = Json::object();
  // Only for objects: a JSON number never counts as empty, so a 0 passed here would be written.
  // That is why BuildingsPlaced has its own test below.
  const auto put = [](Json& object, const char* name, Json value) {
    if (!value.empty()) object[name] = std::move(value);
  };
  put(out, "SeasonsPlayed", WriteMap(records.SeasonsPlayed, WriteCount));
  Json jadestack = Json::object();
  put(jadestack, "BoardsCleared", WriteMap(records.BoardsCleared, WriteCount));
  WriteSome(jadestack, "LongestStreak", records.LongestStreak);
  WriteSome(jadestack, "FewestHints", records.FewestHints);
  WriteSome(jadestack, "FewestShuffles", records.FewestShuffles);
  put(out, "Jadestack", jadestack);
  Json quadrille = Json::object();
  put(quadrille, "BestTotal", WriteMap(records.BestTotal, WriteBest));
  WriteSome(quadrille, "BestLine", records.BestLine);
  put(out, "Quadrille", quadrille);
  Json pairfinder = Json::object();
  put(pairfinder, "RoundsCompleted", WriteMap(records.RoundsCompleted, WriteCount));
  WriteSome(pairfinder, "FewestMisses", records.FewestMisses);
  put(out, "Pairfinder", pairfinder);
  if (!records.Earned.IsEmpty()) out["Earned"] = WriteBag(records.Earned);
  if (records.BuildingsPlaced != 0) out["BuildingsPlaced"] = records.BuildingsPlaced;
  // A tally equal to a fresh one (year 1, nothing counted) is what Read leaves in place when the
  // property is absent, so skipping it loses nothing.
  if (records.ThisYear != YearTally{}) out["ThisYear"] = WriteTally(records.ThisYear);
  if (records.Review) out["Review"] = WriteTally(*records.Review);
  if (records.Kept.is_object()) {
    for (const auto& [name, value] : records.Kept.items()) {
      // A game's section is merged property by property, since assigning it whole would wipe out
      // the bests and counts just written. Indexing creates the section when it was left out above
      // for being empty.
      if (KnownInSections.contains(name) && value.is_object())
        for (const auto& [inner, item] : value.items()) out[name][inner] = item;
      else
        out[name] = value;
    }
  }
  return out;
}

// A single refused property empties everything, Kept included, so the next save writes none of the
// old section.
Records Read(const Json* value) {
  if (!value) return {};
  std::optional<Records> records = ReadRecords(*value);
  return records ? std::move(*records) : Records{};
}

}  // namespace RecordsFormat

// Prints on one line, with invalid UTF-8 replaced, as dump would otherwise throw on it.
void PrintTo(const Records& records, std::ostream* out) {
  *out << RecordsFormat::Write(records).dump(-1, ' ', false, JsonValues::Json::error_handler_t::replace);
}
