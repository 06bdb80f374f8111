// The screen on which a Pairfinder round is played: the cards on the table with
// their turning, the players or the score at the top, the message line and the
// buttons at the bottom, floating gains, and the end-of-game summary. Cards are
// turned by mouse, by typing a place label such as B2, or by the one-button ring.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pairfinder/core/MemoryRound.h"
#include "pairfinder/screens/MemoryTable.h"
#include "platform/raylib.h"
#include "ui/Gui.h"
#include "ui/IScene.h"

namespace pairfinder {

// A text rising and fading over the cards.
struct FloatingText {
  std::string Text;  // such as "+2 Water" or "A gift!"
  float Made = 0;    // the interface time it appeared, in seconds
  Vector2 Centre{};  // where it started
  bool operator==(const FloatingText&) const = default;
};

class MemoryScene final : public IScene, public std::enable_shared_from_this<MemoryScene> {
 public:
  static constexpr Rectangle BoardArea{32, 120, 1536, 736};   // where the cards lie
  static constexpr Rectangle CarryOnArea{824, 884, 320, 84};  // "I'm ready" / "Flip them back"
  static constexpr Rectangle PeekArea{1156, 884, 200, 84};    // "Peek (n)"
  static constexpr Rectangle EndArea{1368, 884, 200, 84};     // "End game"
  static constexpr Rectangle BackArea{1368, 24, 200, 68};     // "Back" to the setup menu

  // The play screen of the table's round; cards already face up show at once.
  MemoryScene(MemoryTable& table, std::shared_ptr<MemoryRound> round);

  MemoryTable& Table;                  // the host adapter
  std::shared_ptr<MemoryRound> Round;  // the round played; kept after it finished, for the last look
  std::vector<float> Progress;         // per card, 0 showing the back to 1 showing the front
  std::vector<FloatingText> Floats;    // the texts floating now
  std::string Message;                 // the one line that says what to do next
  bool Finished = false;               // the game-over dialog was shown
  bool Preloaded = false;              // the table and every front's picture are loaded
  std::optional<int> TypedColumn;      // the column letter typed, waiting for a number

  // Draws the table, the bars, the cards and the floats, reacts to the player,
  // and finishes the game once the board is cleared.
  void Frame(Gui& gui) override;
  // "Pairfinder, 3 of 12 sets found, Anna's turn" (MemoryMessages.cpp).
  std::string Whereabouts() const override;

  // The rectangle of card index on the board.
  Rectangle CardRect(int index) const;
  // The first card after the index, in order and wrapping round, that can be
  // turned now: where the ring goes after a card; none when none can.
  std::optional<int> NextToFlip(int after) const;
  // "{n} cards that belong together." or "{n} cards that are the same.".
  std::string Goal() const;
  // What to do next: the open cards' progress, or whose turn it is and the goal.
  std::string NextMessage() const;
  // "n one" or "n many" ("1 try", "3 tries").
  static std::string Count(int n, std::string_view one, std::string_view many);

  // Turns the card, words the outcome, floats the gains and tells the host.
  void FlipCard(Gui& gui, int index);
  // Ends the look or turns a miss back, and tells the host.
  void KeepPlaying(Gui& gui);
  // Shows all cards for a look when a peek is left.
  void PeekAtCards(Gui& gui);
  // Asks whether to end the game now.
  void ConfirmEnd(Gui& gui);
  // Ends the round through the table and shows the summary with the next steps.
  void Finish(Gui& gui);
  // Back to the setup menu; the round goes on in the table.
  void Back();

 private:
  std::string FoundMessage(int index, bool streak) const;
  std::string Summary(bool cleared, const ResourceBag& bonus) const;
  void Float(Gui& gui, std::string text, int index, bool raised);
  void DrawTop(Gui& gui);
  void DrawPlayer(Gui& gui, int player, Rectangle area);
  void DrawBoard(Gui& gui);
  void DrawCard(Gui& gui, int index);
  void DrawFrontSide(Gui& gui, int index, Rectangle area);
  void DrawFloating(Gui& gui);
  void DrawBottom(Gui& gui);
  void HandleKeys(Gui& gui);
  void TypeCard(Gui& gui);
};

}  // namespace pairfinder
