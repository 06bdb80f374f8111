// The entry point: `hollowmere [save path]`, with --help and --version (see
// app/CommandLine.h). A start-up failure (a missing asset, no window) prints
// one line on standard error and exits non-zero.
// Being told to stop (Ctrl+C in a terminal, the session ending) ends the game
// as "Save and quit" does, so the window placement is kept too.
// A start on a save that an open game plays brings that game's window to the
// front instead, and exits with status 0 (app/SaveClaim.h).
#include <exception>
#include <iostream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/SaveClaim.h"
#include "platform/Desktop.h"
#include "platform/MemoryPolicy.h"
#include "platform/StopSignals.h"
#include "village/SaveStore.h"

int main(int argc, char** argv) {
  platform::ReturnLargeBlocksToTheSystem();
  const CommandLine command = CommandLine::Read(argc, argv);
  if (auto status = command.Answer(std::cout, std::cerr, SaveStore::PlayerSavePath())) return *status;
  // Before any other thread starts: every thread started later inherits the blocked stop signals.
  platform::AnswerStopSignals(GameWindow::AskToQuit);
  const std::filesystem::path save = command.SavePath ? *command.SavePath : SaveStore::PlayerSavePath();
  // Two games on one save would each write their own village over the other's.
  const SaveClaim claim(save, AskToRaiseWindow);
  if (claim.Result() == SaveClaim::Outcome::OpenElsewhere) {
    std::cerr << "hollowmere: the game is already open with the save " << save.string()
              << "; its window is brought to the front.\n";
    return 0;
  }
  try {
    SaveStore store = command.SavePath ? SaveStore(*command.SavePath) : SaveStore::OfThePlayer();
    App app(std::move(store));
    app.Run();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
