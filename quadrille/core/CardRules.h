// Quadrille's rules: a rule set's grid, grids, skips and line scores.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "quadrille/core/Card.h"
#include "quadrille/core/CardGame.h"
#include "quadrille/core/LineScore.h"

namespace quadrille {

// One rule set: the grid's geometry, how many grids and skips a round has, and how a full line scores.
class CardRules {
 public:
  // How a full line of cards scores.
  using Scoring = std::function<LineScore(const std::vector<Card>&)>;

  // Builds a rule set; its lines are the rows, the columns, the main and the other diagonal, in that order.
  CardRules(std::string name, std::int32_t size, std::int32_t grids, std::int32_t skips, Scoring scoring);

  // The name shown to the player ("Poker Hands", "Make 21").
  const std::string& Name() const { return name_; }
  // The side of the square grid.
  std::int32_t Size() const { return size_; }
  // The number of places, Size × Size; place = row × Size + column.
  std::int32_t Places() const { return size_ * size_; }
  // How many grids a round fills one after another.
  std::int32_t Grids() const { return grids_; }
  // How many cards may be passed over on each grid.
  std::int32_t Skips() const { return skips_; }
  // The places of each line, indexed by line number.
  const std::vector<std::vector<std::int32_t>>& Lines() const { return lines_; }
  // The score of a full line's cards under this rule set.
  LineScore Score(const std::vector<Card>& cards) const { return scoring_(cards); }

  // The two rule sets, indexed by the value of CardGame.
  static const std::vector<CardRules>& All();
  // The rule set of a defined CardGame.
  static const CardRules& Of(CardGame game);

 private:
  std::string name_;
  std::int32_t size_;
  std::int32_t grids_;
  std::int32_t skips_;
  Scoring scoring_;
  std::vector<std::vector<std::int32_t>> lines_;
};

}  // namespace quadrille
