// Opens a real window on one of Quadrille's screens in a prepared state, for
// looking at it and taking screenshots:
//   hollowmere_quadrille_look choice|poker|totals|full|finish [text size 0|1|2]
// Close the window to quit.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "assets/QuadrilleAssets.h"
#include "assets/ShellAssets.h"
#include "platform/Desktop.h"
#include "quadrille/core/tests/CardText.h"
#include "quadrille/core/tests/RoundFixture.h"
#include "quadrille/screens/CardTable.h"
#include "quadrille/screens/GridScene.h"
#include "quadrille/screens/tests/ScreenFixture.h"
#include "ui/AssetFiles.h"
#include "ui/Assets.h"
#include "ui/ComfortSettings.h"
#include "ui/Theme.h"

namespace {

using namespace quadrille;
using quadrille::testing::TestHost;

// Cards put on places, in order, from the round's deck.
void PlaceAll(CardRound& round, std::initializer_list<int> places, TestHost& host) {
  for (int place : places) {
    // The village's help goes into each placement because it can change what the lines pay. A
    // placement that yields no move is passed over.
    std::optional<CardMove> move = round.Place(place, host.Help());
    // Gains are reported as in play, so the village really holds them; an undo on the screen is
    // refused when it no longer does.
    if (move && !move->Gains.IsEmpty()) host.Report(Earned{move->Gains});
  }
}

// Builds the round the table opens with. No round at all means the choice of rules, and any word
// not matched below ends in the nearly finished poker grid.
std::shared_ptr<CardRound> Prepared(const std::string& state, TestHost& host, std::mt19937& random) {
  if (state == "choice") return nullptr;
  if (state == "poker") {
    // A pair, two pair and a dead column, with the fresh signs of a dealt round.
    auto round = std::make_shared<CardRound>(quadrille::testing::RoundWith(CardGame::PokerHands,
                                                                           {{0, "KH"},
                                                                            {1, "KS"},
                                                                            {2, "4D"},
                                                                            {3, "9C"},
                                                                            {5, "7S"},
                                                                            {6, "7D"},
                                                                            {7, "JC"},
                                                                            {8, "JH"},
                                                                            {9, "3S"},
                                                                            {10, "5C"},
                                                                            {15, "QD"},
                                                                            {20, "8S"},
                                                                            {12, "10H"},
                                                                            {18, "6C"}},
                                                                           "2H"));
    // RoundWith was given no signs here, so they are borrowed from a newly dealt round whose cards
    // are dropped. This comes before the placement so that its pay follows the signs.
    round->Signs = CardRound::Start(CardGame::PokerHands, host.Help(), random).Signs;
    // The 2H closes the top row as K K 4 9 2, one pair, so the screen opens just after a paying
    // move.
    PlaceAll(*round, {4}, host);
    return round;
  }
  if (state == "totals") {
    auto round = std::make_shared<CardRound>(CardRound::Start(CardGame::Make21, host.Help(), random));
    // Six of the eight lines now hold two cards and none holds three, so many totals are open and
    // nothing has paid yet.
    PlaceAll(*round, {0, 4, 2, 5, 7}, host);
    return round;
  }
  if (state == "full") {
    auto round = std::make_shared<CardRound>(CardRound::Start(CardGame::Make21, host.Help(), random));
    // Fills the first of the three grids and stops there, without moving on to the next.
    PlaceAll(*round, {0, 1, 2, 3, 4, 5, 6, 7, 8}, host);
    return round;
  }
  auto round = std::make_shared<CardRound>(quadrille::testing::RoundWith(CardGame::PokerHands, {}, "2S"));
  // Places 0 to 23 leave only the last corner, 24, free for the final card.
  for (int p = 0; p < 24; ++p) PlaceAll(*round, {p}, host);
  return round;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string state = argc > 1 ? argv[1] : "choice";
  TextSize size = argc > 2 ? static_cast<TextSize>(std::atoi(argv[2])) : TextSize::Normal;

  SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT);
  InitWindow(1600, 1000, "Quadrille");
  // Without a window there is nothing to draw on, so this leaves before any pictures or screens
  // are made.
  if (!IsWindowReady()) {
    std::cerr << "No window: " << GetWindowInitError() << "\n";
    return 1;
  }
  SetTargetFPS(60);
  {
    // The enclosing block destroys the table, the Gui and the assets before CloseWindow, while the
    // graphics context they draw with still exists.
    std::vector<AssetSource> sources{QuadrilleAssets(), ShellAssets()};
    Assets assets{AssetFiles{std::span<const AssetSource>(sources)}};
    Gui gui{assets, Theme::Scale(size), 0};
    TestHost host;
    // Must stand before Prepared runs, since the placements made there already ask the host for
    // its help.
    host.Village.Plots[0] = BuildingKind::Pagoda;
    // A fixed seed deals the same cards on each run, so screenshots can be compared. Prepared
    // draws from it first and the table carries on with the same generator.
    std::mt19937 random{7};
    CardTable table("Quadrille", host, Prepared(state, host, random), random);
    bool last = state == "finish";
    while (!WindowShouldClose()) {
      gui.BeginFrame();
      table.Frame(gui);
      if (last) {
        // The final card is placed once, inside a frame and after the table has drawn the grid, so
        // that the finish is reached through the screen itself. The cast to a reference throws if
        // another scene is showing.
        dynamic_cast<GridScene&>(*table.Scene).Place(gui, 24);
        last = false;
      }
      gui.EndFrame();
    }
  }
  CloseWindow();
  return 0;
}
