// Pairfinder's setup: what the players choose before a round.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "pairfinder/core/CardFace.h"
#include "pairfinder/core/MemoryPlayer.h"
#include "pairfinder/core/PlayMode.h"
#include "pairfinder/core/PlayerLook.h"
#include "pairfinder/core/SetKind.h"

namespace pairfinder {

// Everything the players choose before a round, and the card grid that their set size gives.
class MemorySetup {
 public:
  PlayMode Mode = PlayMode::Alone;         // alone, taking turns or calling out cards
  SetKind Kind = SetKind::BelongTogether;  // what makes a set
  CardFace Face = CardFace::Pictures;      // what the cards show
  int SetSize = 2;                         // cards per set, 2 to 5
  std::string Pack = "Nature";             // a category of the card catalogue
  bool LookFirst = true;                   // all cards are shown face up before play begins
  bool SurpriseCards = true;               // a gift and a peek hide under two cards
  // The named players, two to six; they matter only when taking turns.
  std::vector<MemoryPlayer> Players{{"Player 1", PlayerLook::Circle}, {"Player 2", PlayerLook::Triangle}};

  // Every badge look in declared order; its length is the most players a setup can have.
  static const std::vector<PlayerLook>& Looks();

  // The categories that suit a face: only "Letters" for letters, else "Nature" then "Food".
  static const std::vector<std::string>& CategoriesFor(CardFace face);

  // (columns, rows) of the card grid: (5, 2) for sets of five, otherwise (4, 3).
  std::pair<int, int> Shape() const;

  // Cards on the table: columns times rows.
  int CardCount() const;

  // Sets on the table: CardCount / SetSize (0 while SetSize is not positive).
  int SetCount() const;

  // The categories of the current face.
  const std::vector<std::string>& Categories() const;

  // Sets Pack to the first category of the face when it is not one of the face's categories.
  void FitCategory();

  // True when no player has this look.
  bool IsFree(PlayerLook look) const;

  // Appends "Player {n}" with the first free look; does nothing with six players already.
  void AddPlayer();

  // Removes the player at this index while more than two remain; names are not renumbered.
  void RemovePlayer(std::size_t player);

  // Gives the player at this index the next free look after its own, wrapping round.
  void ChangeLook(std::size_t player);

  // Brings a stored setup back into range: set size, face, category and two to six players.
  void Repair();

  // Draws a new kind, face with category and set size among those that change the kind, the
  // size or the category.
  void SurpriseMe(std::mt19937& random);

  bool operator==(const MemorySetup&) const = default;

 private:
  PlayerLook FirstFreeLook() const;
};

}  // namespace pairfinder
