/*
 * Keeps counts of resources in a map that holds no zero entries. Every change made here passes
 * through Add for a single kind, which saturates the sum and erases a count that reaches 0. The
 * public overloads for maps and for ordered lists share one template each.
 */
#include "village/ResourceBag.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The sum is formed in long long, so two int values cannot overflow before the clamp: 2147483647 +
// 1 gives 2147483647.
int SaturatingSum(long long a, long long b) {
  const long long sum = a + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ResourceBag ResourceBag::Of(const ResourceAmounts& amounts) {
  ResourceBag bag;
  bag.Add(amounts);
  return bag;
}

int ResourceBag::Count(Resource kind) const {
  const auto found = Counts.find(kind);
  return found == Counts.end() ? 0 : found->second;
}

void ResourceBag::Add(Resource kind, int amount) {
  const int sum = SaturatingSum(Count(kind), amount);
  if (sum == 0) {
    Counts.erase(kind);
  } else {
    Counts[kind] = sum;
  }
}

template <typename Amounts>
void ResourceBag::AddAll(const Amounts& amounts, int sign) {
  // A copy keeps the walk valid when a bag is added to or removed from itself.
  const Amounts snapshot = amounts;
  for (const auto& [kind, n] : snapshot) {
    // Negating in long long matters for the lowest int: -2147483648 becomes 2147483648, which is
    // then clamped to 2147483647.
    Add(kind, sign > 0 ? n : SaturatingSum(0, -static_cast<long long>(n)));
  }
}

template <typename Amounts>
bool ResourceBag::HasAll(const Amounts& amounts) const {
  // An absent kind counts as 0, so it still satisfies an entry asking for 0 or less.
  return std::all_of(amounts.begin(), amounts.end(),
                     [this](const auto& entry) { return Count(entry.first) >= entry.second; });
}

template <typename Amounts>
ResourceBag ResourceBag::ShortfallOf(const Amounts& amounts) const {
  ResourceBag missing;
  for (const auto& [kind, n] : amounts) {
    const int held = Count(kind);
    // A negative count adds to what is missing: needing 3 while holding -2 gives 5.
    if (held < n) missing.Add(kind, SaturatingSum(n, -static_cast<long long>(held)));
  }
  return missing;
}

void ResourceBag::Add(const std::map<Resource, int>& amounts) { AddAll(amounts, 1); }
void ResourceBag::Add(const ResourceAmounts& amounts) { AddAll(amounts, 1); }
void ResourceBag::Remove(const std::map<Resource, int>& amounts) { AddAll(amounts, -1); }
void ResourceBag::Remove(const ResourceAmounts& amounts) { AddAll(amounts, -1); }
bool ResourceBag::Has(const std::map<Resource, int>& amounts) const { return HasAll(amounts); }
bool ResourceBag::Has(const ResourceAmounts& amounts) const { return HasAll(amounts); }
ResourceBag ResourceBag::Shortfall(const std::map<Resource, int>& amounts) const { return ShortfallOf(amounts); }
ResourceBag ResourceBag::Shortfall(const ResourceAmounts& amounts) const { return ShortfallOf(amounts); }

std::string ResourceBag::Describe(std::string_view prefix) const {
  std::string text;
  for (const auto& [kind, count] : Counts) {  // std::map walks in value order
    if (!text.empty()) text += ", ";
    text += prefix;
    text += std::to_string(count);
    text += ' ';
    text += MemberName(kind);
  }
  return text;
}

void PrintTo(const ResourceBag& bag, std::ostream* out) {
  *out << "{";
  // Empty before the first entry only, so an empty bag prints as {}.
  const char* separator = "";
  for (const auto& [kind, count] : bag.Counts) {
    *out << separator << NameOrNumber(kind) << ": " << count;
    separator = ", ";
  }
  *out << "}";
}
