#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// The one names table of an enumeration whose members are named in files and on screen.
//
// Beside the enumeration stands
//     constexpr std::string_view MemberName(E value)
// a switch over every member with no `default:`, returning the member name and the empty text
// after the switch. That switch is the enumeration's only list of its members: a member added
// without a name is a -Wswitch error, and every lookup below (found by argument-dependent lookup)
// derives from it. The members are numbered 0, 1, 2, ... in declared order.

// How many members E has: the first number from 0 up that names no member.
template <typename E>
constexpr std::size_t MemberCount() {
  std::size_t count = 0;
  while (!MemberName(static_cast<E>(count)).empty()) ++count;
  return count;
}

// Every member of E in value order.
template <typename E>
constexpr std::array<E, MemberCount<E>()> AllMembers() {
  std::array<E, MemberCount<E>()> members{};
  for (std::size_t i = 0; i < members.size(); ++i) members[i] = static_cast<E>(i);
  return members;
}

// Whether the value is one of the declared members (a number read from a file may not be).
template <typename E>
constexpr bool IsMember(E value) {
  const auto number = static_cast<long long>(value);
  return number >= 0 && number < static_cast<long long>(MemberCount<E>());
}

// The member with this number, or none when the number is no member.
template <typename E>
constexpr std::optional<E> MemberFromNumber(long long number) {
  if (number < 0 || number >= static_cast<long long>(MemberCount<E>())) return std::nullopt;
  return static_cast<E>(number);
}

// The member with exactly this name (letter case counts), or none.
template <typename E>
constexpr std::optional<E> ParseMember(std::string_view name) {
  for (const E member : AllMembers<E>()) {
    if (MemberName(member) == name) return member;
  }
  return std::nullopt;
}

// The member name ("ExtraLarge"), or the value in decimal digits for a value that is no member.
template <typename E>
std::string NameOrNumber(E value) {
  if (!IsMember(value)) return std::to_string(static_cast<long long>(value));
  return std::string(MemberName(value));
}

// Prints the member name (or the number of a non-member) where a test shows the value.
template <typename E>
requires requires(E value) { MemberName(value); }
void PrintTo(const E& value, std::ostream* out) { *out << NameOrNumber(value); }
