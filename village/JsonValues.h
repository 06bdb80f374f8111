#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "village/MemberNames.h"
#include "village/Resource.h"
#include "village/ResourceBag.h"

// The small JSON values that the save file and every game's board share: whole numbers, flags,
// texts, enumeration members, resource kinds and bags, nullable values, arrays and properties.
// Every reader returns none for a value that does not fit and never throws.
namespace JsonValues {

// The JSON value type of the save data, which keeps properties in the order written.
using Json = nlohmann::ordered_json;

// The property of object with exactly this name (letter case counts); nullptr when it is absent
// or object is no object.
const Json* Find(const Json& object, std::string_view name);

// A whole number that fits 32 bits; none for fractions, larger numbers, booleans, texts and null.
std::optional<int> ReadInt(const Json& value);
// true or false; none for anything else.
std::optional<bool> ReadBool(const Json& value);
// A text; none for anything else, null included.
std::optional<std::string> ReadText(const Json& value);

// An enumeration member given by its name as a text (byName: std::string_view -> optional<E>) or
// by its number as a 32-bit whole number (byNumber: long long -> optional<E>); none otherwise.
template <typename E, typename ByName, typename ByNumber>
std::optional<E> ReadMember(const Json& value, ByName byName, ByNumber byNumber) {
  if (value.is_string()) return byName(value.get_ref<const std::string&>());
  const std::optional<int> number = ReadInt(value);
  if (!number) return std::nullopt;
  return byNumber(*number);
}

// Any number as E, member or not: the byNumber of ReadMember for a value kept as read and mended
// or written back later.
template <typename E>
std::optional<E> AnyNumber(long long number) {
  return static_cast<E>(number);
}

// An enumeration member by name, or any number as E: for a setting or a choice kept as read and
// mended or written back later.
template <typename E>
std::optional<E> MemberOrAnyNumber(const Json& value) {
  return ReadMember<E>(value, ParseMember<E>, AnyNumber<E>);
}

// The member name as a text, or the number when name is empty (a value that is no member), so
// that it reads back as it was.
Json WriteMember(std::string_view name, long long number);

// A resource kind given by member name or number.
std::optional<Resource> ReadResource(const Json& value);
// A resource kind named as an object key: its member name, or its number in one or two decimal
// digits ("7", "07"); none for anything else (signs, spaces, other kinds).
std::optional<Resource> ReadResourceKey(std::string_view key);
// The member name of kind as a text, or its number for a value that is no member.
Json WriteResource(Resource kind);

// The bag as {"Counts": {"Bamboo": 2, ...}}, one property per kind held in the bag's own order;
// an empty bag has an empty "Counts".
Json WriteBag(const ResourceBag& bag);
// The bag of that form; an absent "Counts" is an empty bag. None when value or "Counts" is no
// object, a key names no kind, one kind is named twice ("Stone" and "1") or a count is no 32-bit
// whole number.
std::optional<ResourceBag> ReadBag(const Json& value);

// What read makes of value, where null stands for an absent value: none (the outer optional) only
// when read refuses a value that is not null.
template <typename Read>
auto ReadOrNull(const Json& value, Read read) -> std::optional<decltype(read(value))> {
  using Nullable = decltype(read(value));
  if (value.is_null()) return Nullable{};
  Nullable item = read(value);
  if (!item) return std::nullopt;
  return std::optional<Nullable>(std::in_place, std::move(item));
}

// Every element of an array read with read, in order; none when value is no array or read
// refuses any element.
template <typename Read>
auto ReadArray(const Json& value, Read read) -> std::optional<std::vector<typename decltype(read(value))::value_type>> {
  if (!value.is_array()) return std::nullopt;
  std::vector<typename decltype(read(value))::value_type> items;
  items.reserve(value.size());
  for (const Json& element : value) {
    auto item = read(element);
    if (!item) return std::nullopt;
    items.push_back(std::move(*item));
  }
  return items;
}

// A reader of arrays whose elements read reads, for ReadProperty.
template <typename Read>
auto ArrayOf(Read read) {
  return [read](const Json& value) { return ReadArray(value, read); };
}

// Reads the property name of object into field with read: true when the property is absent (field
// keeps its value) or was read; false when object is no object or read refuses the property.
template <typename T, typename Read>
bool ReadProperty(const Json& object, std::string_view name, T& field, Read read) {
  if (!object.is_object()) return false;
  const Json* value = Find(object, name);
  if (!value) return true;
  auto item = read(*value);
  if (!item) return false;
  field = std::move(*item);
  return true;
}

}  // namespace JsonValues
