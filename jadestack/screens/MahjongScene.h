// The screen on which a Jadestack round is played: the round's stack of
// tiles on a green board at the left, and at the right a panel with the tiles
// left, the season's tally, an advice line and the buttons. It turns clicks and
// keys into round operations and reports every change to the host, so that the
// village's store always matches what the round paid.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "jadestack/core/MahjongRound.h"
#include "jadestack/core/TileLayout.h"
#include "jadestack/core/TilePair.h"
#include "platform/raylib.h"
#include "ui/Gui.h"
#include "ui/IGameHost.h"
#include "ui/IScene.h"
#include "village/Resource.h"

namespace jadestack {

class MahjongScene final : public IScene {
 public:
  // ---- Fixed layout, canvas units ----------------------------------------------------
  static constexpr Rectangle BoardArea{32, 248, 880, 728};                 // the green board
  static constexpr float ButtonsTop = 736;                                 // top of the first button row
  static constexpr Rectangle Panel{936, 248, 632, ButtonsTop - 248 - 20};  // the card above the buttons
  static constexpr float TileWidth = 88;                                   // a tile's face
  static constexpr float TileHeight = 110;
  // Where slot (0, 0, 0) of the layout would lie: the bottom layer's grid plus its
  // 7-unit side edge, centred in the board area.
  static Vector2 TileOrigin(const TileLayout& layout);

  // ---- Player-visible sentences that several places use --------------------------------
  // The advice line of a new screen.
  static constexpr const char* WelcomeMessage =
      "Click two matching free tiles. A free tile has nothing on top, and its left or right side is open.";
  // The advice line after a click on a blocked tile.
  static constexpr const char* BlockedMessage =
      "That tile is blocked. Click two matching free tiles. A free tile has nothing on top, and its left or "
      "right side is open.";

  // A tile just matched, shrinking away.
  struct VanishingTile {
    int Tile = 0;     // the slot index
    float Start = 0;  // the interface's Time when it was matched
  };
  // A gain label rising from a match.
  struct Floater {
    std::string Text;  // such as "+2 Water"
    float Start = 0;   // the interface's Time when it appeared
    Vector2 Anchor{};  // midway between the two tiles' tops, where the label starts
  };

  // A screen on the round; onFinished is called once, when the round ends, so
  // that the game drops it.
  MahjongScene(IGameHost& host, std::shared_ptr<MahjongRound> round, std::mt19937& random,
               std::function<void()> onFinished);

  std::string Title = "Jadestack";       // given to the header bar
  IGameHost& Host;                       // header, perks, messages, leaving
  std::shared_ptr<MahjongRound> Round;   // the round shown; kept after the game drops it
  std::mt19937& Random;                  // shuffles and the clearing bonus
  std::function<void()> OnFinished;      // tells the game to drop its round
  std::vector<VanishingTile> Vanishing;  // tiles just matched
  std::vector<Floater> Floaters;         // gain labels rising
  std::string Message = WelcomeMessage;  // the advice line in the panel
  bool Finished = false;                 // the round is over: the board takes no input
  std::optional<int> Selected;           // the first tile of a pair
  std::optional<TilePair> HintPair;      // the pair shown by the last hint
  float HintUntil = 0;                   // when the hint glow ends
  int ShakeTile = -1;                    // the blocked tile clicked last, -1 for none
  float ShakeUntil = 0;                  // when its shake ends

  // ---- Geometry (no drawing) -----------------------------------------------------------
  // The rectangle of a slot of the layout: upper layers 7 units left and 9 up per layer.
  static Rectangle TileRect(int tile, const TileLayout& layout);
  // The rectangle of a slot of the round's layout.
  Rectangle TileRect(int tile) const { return TileRect(tile, *Round->Board.Layout); }
  // The topmost present tile whose rectangle holds the mouse, or -1.
  int TileUnderPointer(const Gui& gui) const;

  // One frame: header, keys, board, effects, panel.
  void Frame(Gui& gui) override;
  // "Jadestack, 88 tiles left, 5 pairs open, Bamboo tile chosen" (MahjongSpeech.cpp).
  std::string Whereabouts() const override;
  // A tile by kind and place: "Bamboo tile, row 2, column 4, layer 1", and ", chosen" when selected.
  std::string TileName(int tile) const;
  // Whether an undo would work: a match stands and the village still holds its gains.
  bool CanUndo() const;
  // Whether a redo would work: a match was undone and the village would take its pay.
  bool CanRedo() const;

  // ---- The player's actions --------------------------------------------------------------
  // A click on a free tile: put it down, match it with the selected one, or select it.
  void OnFreeTileClicked(Gui& gui, int tile);
  // Takes the pair away, reports the gains, starts the effects, and finishes or
  // reports being stuck when the board asks for it.
  void Match(Gui& gui, int a, int b);
  // Lights a matching pair; on a stuck board without a hint, the stuck dialog.
  void Hint(Gui& gui);
  // Puts the ring on the first free tile after the slot (-1: from the start) that has a free partner.
  void RingToAMatch(Gui& gui, int after);
  // Takes the last match back once the village has given back its gains.
  void Undo(Gui& gui);
  // Takes the last undone pair again once the village has taken its pay.
  void Redo(Gui& gui);
  // Shuffles the tiles still present, when a shuffle is left.
  void Shuffle(Gui& gui);
  // The dialog of a board with no free pair: shuffle, undo or end the season.
  void ShowStuck(Gui& gui);
  // Asks whether to end the season before the board is cleared.
  void ConfirmEnd(Gui& gui);
  // Ends the round: the bonus, the message to the host, the closing dialog.
  void Finish(Gui& gui);

  // ---- Drawing and input ------------------------------------------------------------------
  // Escape deselects or leaves; H, U, R and S (in that priority) hint, undo,
  // redo and shuffle while the round is on. True when the scene left.
  bool HandleKeys(Gui& gui);
  // The board and its tiles; takes a click on the topmost tile under the mouse.
  void DrawBoard(Gui& gui);
  // One tile with its shadow, side, face and outline.
  void DrawTile(Gui& gui, int tile, bool hovered);
  // The tile picture tinted, with the kind's symbol at an alpha, in the face rectangle.
  static void DrawFace(Gui& gui, Rectangle face, Resource kind, Color tint, float symbolAlpha);
  // The vanishing tiles and the rising gain labels.
  void DrawEffects(Gui& gui);
  // The panel with its counts and message, and the buttons below it.
  void DrawPanel(Gui& gui);

 private:
  // What follows a match or a redo: the sound, the effects, the message, the ring,
  // and the end of the round or the stuck dialog.
  void Taken(Gui& gui, const MatchRecord& record);
  void DrawButtons(Gui& gui);
  void ClearMarks();
};

}  // namespace jadestack
