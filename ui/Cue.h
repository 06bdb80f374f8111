// What happened, for the sound that goes with it. Screens name the event with
// Gui::Play (Cue::SetFound); the Sounds object knows the sound.
#pragma once

#include <array>
#include <string_view>

enum class Cue {
  ButtonChosen,     // a button was clicked or chosen with the ring
  RingStep,         // the one-button ring stepped on (only while one-button play is on)
  TileSelected,     // Jadestack: a free tile picked up
  PairTaken,        // Jadestack: a pair taken; the step is the streak's length (1 to 5)
  Mismatch,         // Jadestack: two tiles that do not match
  BoardCleared,     // Jadestack: the last pair taken
  CardTurned,       // Pairfinder: a card turned face up
  SetFound,         // Pairfinder: a set found
  MissTurnedBack,   // Pairfinder: the cards of a miss turned back
  Surprise,         // Pairfinder: a surprise under a card
  CardPlaced,       // Quadrille: a card placed on the grid
  LinePays,         // Quadrille: a line that pays completed
  Undo,             // Quadrille: a move taken back
  BuildingPlaced,   // the village: a building placed on a plot
  BuildingRemoved,  // the village: a building taken off a plot
  RankReached,      // the village: a new rank
  SeasonEnded,      // a round of any game ended, and with it the season
  Hint,             // Jadestack: a hint shows a pair
  Shuffle,          // Jadestack: the tiles shuffled
};

inline constexpr std::array<std::string_view, 19> CueNames{
    "ButtonChosen",    "RingStep",       "TileSelected", "PairTaken",  "Mismatch", "BoardCleared", "CardTurned",
    "SetFound",        "MissTurnedBack", "Surprise",     "CardPlaced", "LinePays", "Undo",         "BuildingPlaced",
    "BuildingRemoved", "RankReached",    "SeasonEnded",  "Hint",       "Shuffle"};

// The cue's name, as in the asset path of its sound ("SetFound").
inline std::string_view CueName(Cue cue) { return CueNames[static_cast<std::size_t>(cue)]; }
