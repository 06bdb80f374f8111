/*
 * Turns small JSON values into numbers, flags, texts, resource kinds and bags, and back. The
 * readers check the JSON type before they take the value out, so a misfit ends as none. ReadBag
 * builds on the others: Find locates "Counts", ReadResourceKey decodes each key and ReadInt each
 * count, and one bad entry refuses the whole bag.
 */
#include "village/JsonValues.h"

#include <cstdint>
#include <limits>
#include <set>

namespace JsonValues {

const Json* Find(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(name);
  // The pointer leads into object, so it holds only while object lives unchanged.
  return found == object.end() ? nullptr : &*found;
}

std::optional<int> ReadInt(const Json& value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // The parser keeps numbers past the signed 64-bit range as unsigned.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    // Compared as unsigned before any signed read: 18446744073709551615 read as signed would
    // become -1 and pass the range check below.
    if (n > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<int>(n);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto n = value.get<std::int64_t>();
  if (n < kMin || n > kMax) return std::nullopt;
  return static_cast<int>(n);
}

std::optional<bool> ReadBool(const Json& value) {
  if (!value.is_boolean()) return std::nullopt;
  return value.get<bool>();
}

std::optional<std::string> ReadText(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

Json WriteMember(std::string_view name, long long number) {
  if (name.empty()) return number;
  return std::string(name);
}

std::optional<Resource> ReadResource(const Json& value) {
  // A text is looked up by name only, so the number 1 can name a kind here but the text "1"
  // cannot; object keys go through ReadResourceKey instead.
  return ReadMember<Resource>(value, ParseMember<Resource>, MemberFromNumber<Resource>);
}

std::optional<Resource> ReadResourceKey(std::string_view key) {
  if (const auto named = ParseMember<Resource>(key)) return named;
  if (key.empty() || key.size() > 2 || key.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  long long number = 0;
  // The checks above leave one or two digits, so the sum stays within 0 to 99: "07" gives 7.
  for (const char digit : key) number = number * 10 + (digit - '0');
  return MemberFromNumber<Resource>(number);
}

Json WriteResource(Resource kind) { return WriteMember(MemberName(kind), static_cast<long long>(kind)); }

Json WriteBag(const ResourceBag& bag) {
  Json counts = Json::object();
  for (const auto& [kind, count] : bag.Counts) counts[std::string(MemberName(kind))] = count;
  return Json{{"Counts", counts}};
}

std::optional<ResourceBag> ReadBag(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  ResourceBag bag;
  const Json* counts = Find(value, "Counts");
  if (!counts) return bag;
  if (!counts->is_object()) return std::nullopt;
  // Holds kinds rather than keys, because different keys can name the same kind.
  std::set<Resource> seen;
  for (const auto& [key, count] : counts->items()) {
    const std::optional<Resource> kind = ReadResourceKey(key);
    const std::optional<int> n = ReadInt(count);
    // "Stone" and "1" together would name one kind twice.
    if (!kind || !n || !seen.insert(*kind).second) return std::nullopt;
    bag.Add(*kind, *n);
  }
  return bag;
}

}  // namespace JsonValues
