// How many one-button ring steps a Jadestack match takes, worked out over many
// deals: the ring as it was (one by one, starting on the header's Settings,
// staying on a chosen tile) against the ring now (starting on the first free
// tile and going on to a chosen tile's partner), one by one and by rows.
//
// The model follows the screen's targets: the header's Settings button, the
// free tiles in reading order, then the panel's enabled buttons (Hint, Shuffle,
// End season and Back to village; Undo too once a match stands). After a match
// the ring kept its index (its tile gone) before; now it goes on to the next
// free tile after the pair, as the interface does. Two
// players: one who knows the board and matches, at every move, the pair that
// costs the fewest steps under the ring in use; and one who has a pair in mind
// whatever the ring does (the board's first free pair in slot order). A stuck
// board ends the deal.
//
//   hollowmere_scan_steps [deals]    (default 2000)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "jadestack/core/MahjongBoard.h"
#include "jadestack/core/ScanPath.h"
#include "jadestack/core/TileLayout.h"

using namespace jadestack;

namespace {

enum class Ring { Before, OneByOne, ByRows };
enum class Player { Nearest, PairInMind };

constexpr int Header = 1;  // Settings

// One target of the ring: a free tile (its slot) or a button (-1), with its row.
struct Target {
  int Tile = -1;
  int Row = 0;
};

std::vector<Target> Targets(const MahjongBoard& board, bool undo) {
  std::vector<Target> targets;
  int row = 0;
  targets.push_back({-1, row++});
  std::optional<int> lastY;
  for (int tile : board.Layout->ReadingOrder) {
    if (!board.IsFree(tile)) continue;
    const int y = board.Layout->Slots[static_cast<std::size_t>(tile)].Y;
    if (lastY != y) ++row;
    lastY = y;
    targets.push_back({tile, row});
  }
  const int buttons = undo ? 5 : 4;
  for (int i = 0; i < buttons; ++i) targets.push_back({-1, ++row});
  return targets;
}

int IndexOf(const std::vector<Target>& targets, int tile) {
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (targets[i].Tile == tile) return static_cast<int>(i);
  return -1;
}

int Forward(int from, int to, int count) { return ((to - from) % count + count) % count; }

struct Cost {
  int Steps = 0;
  int Presses = 0;
};

// Steps and presses from the ring on `from` (by rows: showing its row) to choosing `to`.
Cost Reach(const std::vector<Target>& targets, int from, int to, Ring ring) {
  const int count = static_cast<int>(targets.size());
  if (ring != Ring::ByRows) return {Forward(from, to, count), 1};
  const int rows = targets.back().Row + 1;
  const int fromRow = targets[static_cast<std::size_t>(from)].Row, toRow = targets[static_cast<std::size_t>(to)].Row;
  int first = to, last = to;
  while (first > 0 && targets[static_cast<std::size_t>(first - 1)].Row == toRow) --first;
  while (last + 1 < count && targets[static_cast<std::size_t>(last + 1)].Row == toRow) ++last;
  const int rowSteps = Forward(fromRow, toRow, rows);
  if (first == last) return {rowSteps, 1};  // a row of one is chosen at once
  // The row is entered where the ring stood when it is the same row, else on its first target.
  const int entry = rowSteps == 0 ? from : first;
  return {rowSteps + Forward(entry - first, to - first, last - first + 1), 2};
}

struct Tally {
  long long Matches = 0, Steps = 0, Presses = 0;
};

void Play(MahjongBoard board, Ring ring, Player player, Tally& tally) {
  int at = ring == Ring::Before ? 0 : Header;  // today on Settings; now on the first free tile
  bool undo = false;
  while (!board.IsCleared()) {
    const std::vector<Target> targets = Targets(board, undo);
    std::optional<std::pair<int, int>> best;
    Cost bestCost{1 << 30, 0};
    const std::optional<TilePair> inMind = board.FindPair();
    for (std::size_t i = 0; i < targets.size(); ++i) {
      for (std::size_t j = 0; j < targets.size(); ++j) {
        const int a = targets[i].Tile, b = targets[j].Tile;
        if (a < 0 || b < 0 || !board.CanMatch(a, b)) continue;
        if (player == Player::PairInMind && !(inMind && inMind->First == a && inMind->Second == b)) continue;
        const Cost first = Reach(targets, at, static_cast<int>(i), ring);
        // Before, the ring stayed on the chosen tile; now it goes on to the next partner.
        int after = static_cast<int>(i);
        if (ring != Ring::Before) after = IndexOf(targets, *ScanPath::NextPartner(board, a));
        // By rows the partner is offered itself, inside its row: one press takes it.
        const Cost second = ring == Ring::ByRows && after == static_cast<int>(j)
                                ? Cost{0, 1}
                                : Reach(targets, after, static_cast<int>(j), ring);
        const Cost total{first.Steps + second.Steps, first.Presses + second.Presses};
        if (total.Steps < bestCost.Steps) {
          bestCost = total;
          best = std::pair(static_cast<int>(i), static_cast<int>(j));
        }
      }
    }
    if (!best) return;  // stuck
    const int b = best->second;
    const int taken = targets[static_cast<std::size_t>(b)].Tile;
    board.Removed[static_cast<std::size_t>(targets[static_cast<std::size_t>(best->first)].Tile)] = true;
    board.Removed[static_cast<std::size_t>(taken)] = true;
    undo = true;
    ++tally.Matches;
    tally.Steps += bestCost.Steps;
    tally.Presses += bestCost.Presses;
    const std::vector<Target> left = Targets(board, undo);
    const std::optional<int> next = ScanPath::NextWithPartner(board, taken);
    if (ring != Ring::Before && next)
      at = IndexOf(left, *next);  // on to the next free tile after the pair that has a free partner
    else
      at = std::min(b, static_cast<int>(left.size()) - 1);  // before: the index of the tile just taken
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  const struct {
    Ring Kind;
    const char* Name;
  } rings[] = {
      {Ring::Before, "before: one by one"}, {Ring::OneByOne, "now: one by one"}, {Ring::ByRows, "now: by rows"}};
  const float slow = 2.5f, fast = 1.0f;
  std::printf("%d deals (headless model over the Jadestack core); per match:\n", deals);
  for (const Player player : {Player::Nearest, Player::PairInMind}) {
    std::printf("\n%s\n",
                player == Player::Nearest ? "player who takes the nearest pair" : "player with a pair in mind");
    std::printf("%-20s %10s %10s %12s %12s %16s\n", "ring", "steps", "presses", "s at Slow", "s at Fast",
                "matches per deal");
    for (const auto& ring : rings) {
      Tally tally;
      for (int deal = 0; deal < deals; ++deal) {
        std::mt19937 random(static_cast<unsigned>(deal));
        // As a round does: a deal that found no clearing order takes any order instead.
        const std::optional<MahjongBoard> dealt = MahjongBoard::Deal(random);
        Play(dealt ? *dealt : MahjongBoard::DealInAnyOrder(random), ring.Kind, player, tally);
      }
      const double matches = static_cast<double>(std::max(1LL, tally.Matches));
      const double steps = static_cast<double>(tally.Steps) / matches;
      std::printf("%-20s %10.2f %10.2f %12.1f %12.1f %16.2f\n", ring.Name, steps,
                  static_cast<double>(tally.Presses) / matches, steps * slow, steps * fast,
                  static_cast<double>(tally.Matches) / deals);
    }
  }
  return 0;
}
