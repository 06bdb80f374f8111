// The screen on which a Quadrille round is played: the grid of places with a
// sign at the end of every line on the left, and on the right a panel with the
// current card, the last message and the season's takings above the buttons.
// It turns clicks and keys into round operations and reports every change to
// the host, so that the village's store always matches what the round paid.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/raylib.h"
#include "quadrille/core/CardRound.h"
#include "ui/Gui.h"
#include "ui/IScene.h"
#include "village/ResourceBag.h"
#include "village/VillageHelp.h"

namespace quadrille {

class CardTable;

class GridScene final : public IScene {
 public:
  // The message while the player is to place a card.
  static constexpr const char* PlaceHint = "Click the place where you want this card.";
  // The line of a full grid, where only "Next grid" goes on.
  static constexpr const char* FullGridHint = "This grid is full. Choose Next grid to go on.";

  // One gain label rising from a placed card.
  struct FloatingGain {
    std::string Text;
    float Start = 0;  // seconds, the interface's Time when it appeared
    Vector2 Centre{};
  };

  // A screen on the table's round.
  GridScene(CardTable& table, std::shared_ptr<CardRound> round);

  CardTable& Table;                    // starts and finishes rounds; the host and the title
  std::shared_ptr<CardRound> Round;    // the round shown; kept after the table drops it at the end
  std::vector<FloatingGain> Floating;  // gain labels still rising
  std::string Message = PlaceHint;     // the sentence in the panel
  std::vector<std::int32_t> Flashed;   // the full lines the last placement completed
  float LastSkipTime = -0.5f;          // when the last skip was taken
  bool Finished = false;               // the season has been closed on this screen
  bool ShowLast = false;               // outline the place of the last placed card
  std::int32_t LastPlace = 0;          // that place

  // One frame: header, keys, grid, side, floating gains, then the finish once
  // the round is complete (in the very frame of the last card).
  void Frame(Gui& gui) override;
  // "Quadrille, Make 21, 12 cards to go, next card: Queen of hearts" (GridDescribe.cpp).
  std::string Whereabouts() const override;
  // Whether the undo button works: not finished, the round has a step to take
  // back, and the village still holds what that step paid.
  bool CanUndo() const;

  // ---- The player's actions -----------------------------------------------------------
  // Puts the current card on a place, describes and reports what it paid.
  void Place(Gui& gui, std::int32_t place);
  // The sentence about one placement from the lines it completed and what it paid,
  // such as "Full house and one pair. Your Pagoda adds 1. You get 5 Water, 1 Stone."
  std::string Describe(const std::vector<std::int32_t>& lines, const ResourceBag& gains) const;
  // Passes over the current card; ignored within half a second of the last skip.
  void Skip(Gui& gui);
  // Takes the last step back once the village has given back what it paid.
  void Undo(Gui& gui);
  // Empties the full grid for the next one.
  void NextGrid(Gui& gui);
  // Shows the rule set's help.
  void ShowHelp(Gui& gui);
  // Asks whether to end the season before the round is played to its end.
  void ConfirmEnd(Gui& gui);
  // Closes the season: the end bonus, the message to the host, the closing dialog.
  void Finish(Gui& gui);

  // ---- Drawing and input --------------------------------------------------------------
  // Escape leaves, U undoes, S skips: at most one per frame, only without a dialog.
  void HandleKeys(Gui& gui);
  // The board, the places, the signs; takes a click on an empty place.
  void DrawGrid(Gui& gui);
  // One place: its card, or an empty spot lit when hovered.
  void DrawPlace(Gui& gui, std::int32_t place, bool hovered);
  // One line's sign: its state, resource, and pay or running total.
  void DrawSign(Gui& gui, std::int32_t line, bool highlighted, const VillageHelp& help);
  // The small arrow of a diagonal's sign, pointing down-right or up-right.
  static void DrawArrow(Vector2 centre, bool down);
  // The buttons below the panel, then the panel.
  void DrawSide(Gui& gui);
  // The panel: title, cards to go, the current card and message, this season's takings.
  void DrawPanel(Gui& gui, Rectangle panel);
  // The gain labels, each rising and fading for 2.6 seconds.
  void DrawFloating(Gui& gui);

 private:
  void ClearMarks();
  void ShowEndDialog(Gui& gui, const std::string& title, const std::string& message);
  int ButtonCount() const;
};

}  // namespace quadrille
