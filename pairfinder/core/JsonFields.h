#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "pairfinder/core/MemberNames.h"
#include "village/ResourceBag.h"

// Reading and writing the pieces of this game's boards. The readers throw BadBoard for any value
// that does not fit; the board reader catches it and treats the whole board as absent.

namespace pairfinder::JsonFields {

// Boards keep their properties in the order written.
using Json = nlohmann::ordered_json;

// A stored value that does not have the expected shape.
struct BadBoard : std::runtime_error {
    BadBoard() : std::runtime_error("The stored board does not have the expected shape.") {}
};

// The property of an object with exactly this name, or null when the object lacks it.
// Throws when the value is not an object.
const Json* Find(const Json& object, std::string_view name);

// An integer that fits a 32-bit int; fractions, texts and huge numbers throw.
int ReadInt(const Json& value);
// true or false; anything else throws.
bool ReadBool(const Json& value);
// A text; anything else (null included) throws.
std::string ReadString(const Json& value);

// The value itself when it is an array; any other value (null included) throws.
const Json& Array(const Json& value);
// The value itself when it is an object; any other value (null included) throws.
const Json& Object(const Json& value);

// An enumeration member by name or by number. Numbers that name no member throw unless
// anyNumber is set, which keeps them for a later repair.
template <typename E>
E ReadEnum(const Json& value, bool anyNumber = false) {
    if (value.is_string()) {
        if (const auto member = ParseName<E>(value.get_ref<const std::string&>())) return *member;
        throw BadBoard();
    }
    const auto member = static_cast<E>(ReadInt(value));
    if (!anyNumber && !IsDefined(member)) throw BadBoard();
    return member;
}

// The member name, or the number of a value that is no member, so that it reads back as it was.
template <typename E>
Json WriteEnum(E value) {
    if (IsDefined(value)) return std::string(NameOf(value));
    return static_cast<long long>(value);
}

// The resource kind of a member name or number.
Resource ReadResource(const Json& value);

// A resource bag as {"Counts": {"Bamboo": 2, ...}}, in the bag's own order.
Json WriteBag(const ResourceBag& bag);
// The bag of that form; an absent "Counts" is an empty bag, an unknown kind throws.
ResourceBag ReadBag(const Json& value);

}  // namespace pairfinder::JsonFields
