/*
 * Keeps a memory game's setup playable while the players edit it, load it or let chance choose it.
 * The set size fixes the card grid, and the face limits the categories, so a change of face has to
 * be followed by FitCategory. Player edits rest on the list of looks, whose length also caps the
 * number of players. Repair brings a stored setup back within these limits by fixing the plain
 * choices before the player list.
 */
#include "pairfinder/core/MemorySetup.h"

#include <algorithm>
#include <array>

#include "village/RandomDraw.h"

namespace pairfinder {

namespace {

std::string PlayerName(std::size_t number) { return "Player " + std::to_string(number); }

// Values read from a file may lie outside the enumerations; the screens index tables by them.
void RepairChoices(MemorySetup& setup) {
  // A stored 0 becomes 2 and a stored 9 becomes 5.
  setup.SetSize = std::clamp(setup.SetSize, 2, 5);
  if (!IsMember(setup.Face)) setup.Face = CardFace::Pictures;
  if (!IsMember(setup.Mode)) setup.Mode = PlayMode::Alone;
  if (!IsMember(setup.Kind)) setup.Kind = SetKind::BelongTogether;
  // This has to follow the repair of Face, because the face decides which categories count as
  // valid.
  setup.FitCategory();
}

}  // namespace

const std::vector<PlayerLook>& MemorySetup::Looks() {
  static const std::vector<PlayerLook> looks = [] {
    const auto all = AllMembers<PlayerLook>();
    return std::vector<PlayerLook>(all.begin(), all.end());
  }();
  return looks;
}

const std::vector<std::string>& MemorySetup::CategoriesFor(CardFace face) {
  static const std::vector<std::string> letters{"Letters"};
  static const std::vector<std::string> pictures{"Nature", "Food"};
  return face == CardFace::Letters ? letters : pictures;
}

// Twelve cards divide evenly into sets of 2, 3 or 4 (6, 4 or 3 sets), but not into fives, so those
// get ten cards and 2 sets.
std::pair<int, int> MemorySetup::Shape() const { return SetSize == 5 ? std::pair{5, 2} : std::pair{4, 3}; }

int MemorySetup::CardCount() const { return Shape().first * Shape().second; }

int MemorySetup::SetCount() const { return SetSize > 0 ? CardCount() / SetSize : 0; }

const std::vector<std::string>& MemorySetup::Categories() const { return CategoriesFor(Face); }

void MemorySetup::FitCategory() {
  const auto& categories = Categories();
  // Taking the front needs a list that is not empty, which both lists in CategoriesFor are.
  if (std::find(categories.begin(), categories.end(), Pack) == categories.end()) Pack = categories.front();
}

bool MemorySetup::IsFree(PlayerLook look) const {
  return std::none_of(Players.begin(), Players.end(), [look](const MemoryPlayer& p) { return p.Look == look; });
}

PlayerLook MemorySetup::FirstFreeLook() const {
  for (PlayerLook look : Looks()) {
    if (IsFree(look)) return look;
  }
  return Looks().front();
}

void MemorySetup::AddPlayer() {
  if (Players.size() >= Looks().size()) return;
  // After renames and removals "Player 3" may be taken already: the next number free.
  std::size_t number = Players.size() + 1;
  // With "Player 1" and "Player 3" left, the count suggests 3, which is taken, so the new player
  // becomes "Player 4".
  while (std::any_of(Players.begin(), Players.end(),
                     [&](const MemoryPlayer& player) { return player.Name == PlayerName(number); }))
    ++number;
  Players.push_back({PlayerName(number), FirstFreeLook()});
}

void MemorySetup::RemovePlayer(std::size_t player) {
  if (Players.size() <= 2 || player >= Players.size()) return;
  Players.erase(Players.begin() + static_cast<std::ptrdiff_t>(player));
}

void MemorySetup::ChangeLook(std::size_t player) {
  if (player >= Players.size()) return;
  const int count = static_cast<int>(Looks().size());
  const int current = IsMember(Players[player].Look) ? static_cast<int>(Players[player].Look) : 0;
  // Stopping before a full circle leaves out the player's own look. With Circle and Triangle in
  // use, the Circle player moves on to Square; with all six in use nothing changes.
  for (int step = 1; step < count; ++step) {
    const PlayerLook next = Looks()[static_cast<std::size_t>((current + step) % count)];
    if (IsFree(next)) {
      Players[player].Look = next;
      return;
    }
  }
}

void MemorySetup::Repair() {
  RepairChoices(*this);
  // Once the list is cut to six, a player with an invalid look has at most five others, so
  // FirstFreeLook finds a free one.
  if (Players.size() > Looks().size()) Players.resize(Looks().size());
  for (std::size_t i = 0; i < Players.size(); ++i) {
    if (Players[i].Name.empty()) Players[i].Name = PlayerName(i + 1);
    if (!IsMember(Players[i].Look)) Players[i].Look = FirstFreeLook();
  }
  for (std::size_t missing = Players.size(); missing < 2; ++missing) AddPlayer();
}

void MemorySetup::SurpriseMe(std::mt19937& random) {
  static const std::array<std::pair<CardFace, const char*>, 5> games{{
      {CardFace::Pictures, "Nature"},
      {CardFace::Pictures, "Food"},
      {CardFace::Words, "Nature"},
      {CardFace::Words, "Food"},
      {CardFace::Letters, "Letters"},
  }};
  struct Draw {
    SetKind Kind;
    CardFace Face;
    const char* Pack;
    int SetSize;
  };
  // Every choice that changes the kind, the set size or the category, drawn from in one step.
  std::vector<Draw> draws;
  for (const SetKind kind : {SetKind::BelongTogether, SetKind::SamePicture}) {
    for (const auto& [face, pack] : games) {
      for (int size = 2; size <= 5; ++size) {
        // A new face alone does not count as a change: from Nature, both the picture and the word
        // version with the same kind and size drop out, leaving 38 of the 40 combinations. The
        // list therefore cannot be empty, as RandomIndex requires.
        if (kind != Kind || size != SetSize || pack != Pack) draws.push_back({kind, face, pack, size});
      }
    }
  }
  const Draw& draw = draws[static_cast<std::size_t>(RandomIndex(random, static_cast<int>(draws.size())))];
  Kind = draw.Kind;
  Face = draw.Face;
  Pack = draw.Pack;
  SetSize = draw.SetSize;
}

}  // namespace pairfinder
