/*
 * Numbers the lines of a square grid and keeps the table of rule sets built on them. The
 * constructor derives the lines from the size alone, so a line number means the same places
 * wherever that size is used.
 */
#include "quadrille/core/CardRules.h"

#include <utility>

namespace quadrille {

namespace {

// Size 5 gives rows 0 to 4, columns 5 to 9, then diagonals 10 and 11.
std::vector<std::vector<std::int32_t>> BuildLines(std::int32_t size) {
  std::vector<std::vector<std::int32_t>> lines;
  for (std::int32_t r = 0; r < size; ++r) {
    auto& row = lines.emplace_back();
    for (std::int32_t c = 0; c < size; ++c) row.push_back(r * size + c);
  }
  for (std::int32_t c = 0; c < size; ++c) {
    auto& column = lines.emplace_back();
    for (std::int32_t r = 0; r < size; ++r) column.push_back(r * size + c);
  }
  auto& main = lines.emplace_back();
  for (std::int32_t i = 0; i < size; ++i) main.push_back(i * (size + 1));
  auto& other = lines.emplace_back();
  // Starting from i + 1 skips corner 0: size 3 gives 2, 4, 6.
  for (std::int32_t i = 0; i < size; ++i) other.push_back((i + 1) * (size - 1));
  return lines;
}

}  // namespace

CardRules::CardRules(std::string name, std::int32_t size, std::int32_t grids, std::int32_t skips, Scoring scoring)
    : name_(std::move(name)),
      size_(size),
      grids_(grids),
      skips_(skips),
      scoring_(std::move(scoring)),
      lines_(BuildLines(size)) {}

const std::vector<CardRules>& CardRules::All() {
  // Of indexes this table by CardGame's value, so the order must follow the enumeration.
  static const std::vector<CardRules> all{CardRules("Poker Hands", 5, 1, 0, &LineScore::OfPokerHand),
                                          CardRules("Make 21", 3, 3, 2, &LineScore::OfSum)};
  return all;
}

const CardRules& CardRules::Of(CardGame game) { return All().at(static_cast<std::size_t>(game)); }

}  // namespace quadrille
