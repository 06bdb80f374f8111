// The inner screen on which the player picks a rule set: one large card per
// rule set with example cards, a description and a play button.
#pragma once

#include <string_view>
#include <vector>

#include "platform/raylib.h"
#include "quadrille/core/Card.h"
#include "quadrille/core/CardGame.h"
#include "ui/Gui.h"
#include "ui/IScene.h"

namespace quadrille {

class CardTable;

class ChoiceScene final : public IScene {
 public:
  static constexpr Rectangle Area{32, 248, 1536, 632};         // both choice cards
  static constexpr Rectangle BackButton{550, 904, 500, 72};    // "Back to village"
  static constexpr float ChoiceWidth = (Area.width - 24) / 2;  // one choice card's width

  // A screen that starts its rounds on the table.
  explicit ChoiceScene(CardTable& table);

  CardTable& Table;

  // The royal flush shown on the Poker Hands card.
  static const std::vector<Card>& PokerExample();
  // 7 + 4 + 10 = 21, shown on the Make 21 card.
  static const std::vector<Card>& Make21Example();
  // The rectangle of the choice card of column 0 or 1.
  static Rectangle ChoiceRect(int column);

  // The header, both choices and the way back (button or Escape).
  void Frame(Gui& gui) override;
  // One choice card; a click on it or on its button starts that rule set.
  void DrawChoice(Gui& gui, int column, CardGame game, const std::vector<Card>& examples, std::string_view description);
};

}  // namespace quadrille
