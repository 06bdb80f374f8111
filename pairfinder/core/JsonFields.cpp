/*
 * Turns stored JSON into checked values and writes resource bags back. Each reader tests the JSON
 * type before it converts, and throws BadBoard on a mismatch, so a caller never gets a
 * half-converted value.
 */
#include "pairfinder/core/JsonFields.h"

#include <cstdint>
#include <limits>

namespace pairfinder::JsonFields {

const Json* Find(const Json& object, std::string_view name) {
    if (!object.is_object()) throw BadBoard();
    const auto found = object.find(std::string(name));
    // The pointer leads into the object and lasts no longer than it does. A property stored as
    // null still gives a pointer, not nullptr.
    return found == object.end() ? nullptr : &*found;
}

int ReadInt(const Json& value) {
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    // Unsigned numbers are compared as 64-bit unsigned values first, so a huge one cannot turn
    // negative in the signed read below. 4294967297 throws instead of being cut to 1.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(highest)) throw BadBoard();
        return static_cast<int>(number);
    }
    if (!value.is_number_integer()) throw BadBoard();
    const auto number = value.get<std::int64_t>();
    if (number < lowest || number > highest) throw BadBoard();
    return static_cast<int>(number);
}

bool ReadBool(const Json& value) {
    if (!value.is_boolean()) throw BadBoard();
    return value.get<bool>();
}

std::string ReadString(const Json& value) {
    if (!value.is_string()) throw BadBoard();
    return value.get<std::string>();
}

const Json& Array(const Json& value) {
    if (!value.is_array()) throw BadBoard();
    return value;
}

const Json& Object(const Json& value) {
    if (!value.is_object()) throw BadBoard();
    return value;
}

Resource ReadResource(const Json& value) {
    const auto kind = value.is_string() ? ParseResource(value.get_ref<const std::string&>())
                                        : ResourceFromNumber(ReadInt(value));
    if (!kind) throw BadBoard();
    return *kind;
}

Json WriteBag(const ResourceBag& bag) {
    Json counts = Json::object();
    for (const auto& [kind, count] : bag.Counts) counts[std::string(ResourceName(kind))] = count;
    return Json{{"Counts", counts}};
}

ResourceBag ReadBag(const Json& value) {
    ResourceBag bag;
    const Json* counts = Find(value, "Counts");
    if (counts == nullptr) return bag;
    // An absent "Counts" has already returned an empty bag, but one stored as null or as a list
    // throws here.
    for (const auto& [name, count] : Object(*counts).items()) {
        const auto kind = ParseResource(name);
        if (!kind) throw BadBoard();
        bag.Add(*kind, ReadInt(count));
    }
    return bag;
}

}  // namespace pairfinder::JsonFields
