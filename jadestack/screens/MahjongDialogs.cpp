// The play screen's dialogs: a stuck board, ending the season early, and the
// end of the season.
#include <algorithm>
#include <string>
#include <vector>

#include "jadestack/screens/MahjongScene.h"
#include "jadestack/screens/StreakLength.h"
#include "village/GameMessage.h"

namespace jadestack {

void MahjongScene::ShowStuck(Gui& gui) {
  std::vector<DialogButton> buttons;
  // The message names only the ways out the dialog offers.
  std::vector<std::string> choices;
  // With fewer than two free tiles (the last ones stacked) a shuffle cannot help, so it is not offered.
  const bool shuffleHelps = Round->Board.ShuffleCanMatch();
  if (Round->ShufflesLeft > 0 && shuffleHelps) {
    buttons.push_back(
        {"Shuffle the tiles (" + std::to_string(Round->ShufflesLeft) + " left)", [this, &gui] { Shuffle(gui); }, true});
    choices.emplace_back("shuffle the tiles");
  }
  if (CanUndo()) {
    buttons.push_back({"Undo my last match", [this, &gui] { Undo(gui); }, false});
    choices.emplace_back("undo your last match");
  }
  buttons.push_back({.Label = "End the season",
                     .OnClick = [this, &gui] { Finish(gui); },
                     .Primary = buttons.empty(),
                     .Irreversible = true});
  std::string message = !shuffleHelps
                            ? "None of the free tiles match, and with only one tile free a shuffle cannot help."
                        : Round->ShufflesLeft == 0 ? "None of the free tiles match, and no shuffles are left."
                                                   : "None of the free tiles match.";
  message += " You can ";
  for (const std::string& choice : choices) message += choice + ", ";
  message += choices.empty() ? "end" : "or end";
  message += " the season and keep everything you gathered.";
  gui.ShowDialog("No more matches", message, std::move(buttons));
}

void MahjongScene::ConfirmEnd(Gui& gui) {
  gui.ShowDialog("End the season now?", "You keep everything you gathered. The rest of the tiles will be cleared.",
                 {{"Keep playing", nullptr, true},
                  {.Label = "End the season", .OnClick = [this, &gui] { Finish(gui); }, .Irreversible = true}});
}

void MahjongScene::Finish(Gui& gui) {
  // A season ends once: a second RoundFinished would move the calendar twice.
  if (Finished) return;
  const int left = Round->Board.Remaining();
  const ResourceBag bonus = Round->Finish(Random);
  // The extras counted are today's: a building added or removed since the deal shifts the count.
  const VillageHelp help = Host.Help();
  RoundResult result;
  result.Variant = Round->Board.Layout->Name;
  result.Completed = left == 0;
  result.LongestStreak = LongestStreak(Round->History);
  result.Hints = std::max(0, MahjongRound::BaseHints + help.ExtraHints - Round->HintsLeft);
  result.Shuffles = std::max(0, MahjongRound::BaseShuffles + help.ExtraShuffles - Round->ShufflesLeft);
  Host.Report(RoundFinished{bonus, result});
  const std::string newBest = Host.NewBestLine().empty() ? "" : "\n" + Host.NewBestLine();
  if (left == 0) gui.Play(Cue::BoardCleared);
  if (OnFinished) OnFinished();

  Finished = true;
  ClearMarks();
  Message = "The season is over. Your village is waiting.";
  const std::string gathered = Round->Earned.IsEmpty() ? "nothing this time" : Round->Earned.Describe("");
  std::vector<DialogButton> buttons{{"Visit the village", [this] { Host.Leave(); }, true}};
  if (left > 0) {
    gui.ShowDialog("Season over", "This season you gathered " + gathered + "." + newBest, std::move(buttons));
  } else {
    gui.ShowDialog("Board cleared!",
                   "Wonderful! You cleared every tile.\nClearing bonus: " + bonus.Describe("") +
                       ".\nThis season you gathered " + gathered + "." + newBest,
                   std::move(buttons));
  }
}

}  // namespace jadestack
