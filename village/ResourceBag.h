#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "village/Resource.h"

// An ordered list of (kind, count) pairs: a building's cost, whose order is the
// order shown on its card. A kind appears at most once.
using ResourceAmounts = std::vector<std::pair<Resource, int>>;

// Counts of resources by kind. A kind whose count becomes 0 is removed, so
// Counts never holds a zero entry and an absent kind means 0. Counts are not
// clamped at zero: callers that must not go negative test Has first.
class ResourceBag {
 public:
  // The counts by kind, in value order. Change them only through the
  // operations below, which keep the zero rule.
  std::map<Resource, int> Counts;

  // A new empty bag.
  ResourceBag() = default;
  // A bag holding the given amounts (with the zero rule).
  static ResourceBag Of(const ResourceAmounts& amounts);

  // How many of kind the bag holds; 0 when absent.
  int Count(Resource kind) const;
  // True when the bag holds nothing.
  bool IsEmpty() const { return Counts.empty(); }

  // Adds amount (possibly negative) of kind; a resulting 0 removes the entry.
  // Sums saturate at the limits of a 32-bit integer instead of wrapping.
  void Add(Resource kind, int amount);
  // Adds every entry of amounts.
  void Add(const std::map<Resource, int>& amounts);
  void Add(const ResourceAmounts& amounts);
  // Subtracts every entry of amounts; counts may go negative.
  void Remove(const std::map<Resource, int>& amounts);
  void Remove(const ResourceAmounts& amounts);
  // True when the bag holds at least n of every (kind, n) of amounts; true for none.
  bool Has(const std::map<Resource, int>& amounts) const;
  bool Has(const ResourceAmounts& amounts) const;
  // What is missing to cover amounts: n - Count(kind) for every kind short.
  ResourceBag Shortfall(const std::map<Resource, int>& amounts) const;
  ResourceBag Shortfall(const ResourceAmounts& amounts) const;

  // "{prefix}{count} {Resource}" for each kind in value order, joined by ", ";
  // the empty text for an empty bag.
  std::string Describe(std::string_view prefix = "") const;

  bool operator==(const ResourceBag&) const = default;

 private:
  template <typename Amounts>
  void AddAll(const Amounts& amounts, int sign);
  template <typename Amounts>
  bool HasAll(const Amounts& amounts) const;
  template <typename Amounts>
  ResourceBag ShortfallOf(const Amounts& amounts) const;
};

// Prints the counts ("{Bamboo: 2, Lantern: 1}") where a test shows a bag.
void PrintTo(const ResourceBag& bag, std::ostream* out);
