// The grid screen's dialogs: the rules, ending the season early, and the
// closing dialog with the ways on.
#include <string>

#include "quadrille/core/CardRules.h"
#include "quadrille/screens/CardTable.h"
#include "quadrille/screens/GridScene.h"

namespace quadrille {

namespace {

const char* HelpText(CardGame game) {
  if (game == CardGame::Make21)
    return "Each row, each column, and both diagonals should add up to 21. A full line pays what stands at its end:\n"
           "2 for 21, and 1 for 17 to 20. Too high or too low pays nothing.\n"
           "Jack, queen, and king are 10. An ace is 11, or 1 if 11 is too much.\n"
           "On each grid you can skip two cards.";
  return "Each row, each column, and both diagonals make a poker hand. A full line pays what stands at its end:\n"
         "1 for one pair, 2 for two pair.\n"
         "3 for three of a kind, for a straight (five in a row), or for a flush (all of one suit).\n"
         "4 for a full house (three of a kind and a pair), 5 for four of a kind.\n"
         "6 for a straight flush (five in a row, all of one suit).";
}

// Relies on there being just two rule sets: everything but PokerHands leads back to PokerHands. A
// third one would need a choice here.
CardGame Other(CardGame game) { return game == CardGame::PokerHands ? CardGame::Make21 : CardGame::PokerHands; }

}  // namespace

void GridScene::ShowHelp(Gui& gui) {
  gui.ShowDialog(Round->Rules().Name(), HelpText(Round->Game), {{"Back to the game", nullptr, true}});
}

void GridScene::ConfirmEnd(Gui& gui) {
  // Finish runs only when the second button is pressed, after this method has returned. The
  // callback refers to this screen and to gui, so both must still exist then.
  gui.ShowDialog("End the season now?",
                 "You keep everything you gathered. Only a game played to its end gets the bonus.",
                 {{"Keep playing", nullptr, true},
                  {.Label = "End the season", .OnClick = [this, &gui] { Finish(gui); }, .Irreversible = true}});
}

void GridScene::Finish(Gui& gui) {
  // The order matters here: lastCard must be taken before Message is replaced below, because the
  // closing dialog quotes what the last placement paid.
  bool complete = Round->IsComplete();
  std::string lastCard = Message;
  // The table drops its round in this call. This screen's own shared pointer keeps it alive, so
  // Earned and Game can still be read afterwards.
  ResourceBag bonus = Table.Finish(*Round);
  const std::string newBest = Table.Host.NewBestLine().empty() ? "" : "\n" + Table.Host.NewBestLine();
  // A played out round stays complete, and Frame calls Finish for a complete round until this is
  // set. Without it the season would be closed again on the next frame.
  Finished = true;
  Message = "The season is over. Your village is waiting.";

  std::string earned = Round->Earned.IsEmpty() ? "nothing this time" : Round->Earned.Describe();
  // Only a completed round mentions the last card and the bonus; a season ended early shows just
  // the takings and a new best line, if there is one.
  if (complete)
    ShowEndDialog(gui, "Well played!",
                  "Your last card: " + lastCard + "\nBonus at the end: " + bonus.Describe() +
                      ".\nThis season you gathered " + earned + "." + newBest);
  else
    ShowEndDialog(gui, "Season over", "This season you gathered " + earned + "." + newBest);
}

void GridScene::ShowEndDialog(Gui& gui, const std::string& title, const std::string& message) {
  // The buttons replace or leave this screen, so they hold only the table and the host.
  CardTable& table = Table;
  IGameHost& host = Table.Host;
  // The callbacks take copies of game and other, since these locals are gone by the time a button
  // is pressed. After Make 21, the first button starts Make 21 again and the second starts Poker
  // Hands.
  CardGame game = Round->Game;
  CardGame other = Other(game);
  gui.ShowDialog(title, message,
                 {{"Play again", [&table, game] { table.Start(game); }, true},
                  {"Play " + CardRules::Of(other).Name(), [&table, other] { table.Start(other); }, false},
                  {"Visit the village", [&host] { host.Leave(); }, false}});
}

}  // namespace quadrille
