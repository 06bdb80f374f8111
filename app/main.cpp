// The entry point: `hollowmere [save path]`, with --help and --version (see
// app/CommandLine.h). A start-up failure (a missing asset, no window) prints
// one line on standard error and exits non-zero.
// Being told to stop (Ctrl+C in a terminal, the session ending) ends the game
// as "Save and quit" does, so the window placement is kept too.
#include <exception>
#include <iostream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/MemoryPolicy.h"
#include "platform/StopSignals.h"
#include "village/SaveStore.h"

int main(int argc, char** argv) {
  platform::ReturnLargeBlocksToTheSystem();
  const CommandLine command = CommandLine::Read(argc, argv);
  if (auto status = command.Answer(std::cout, std::cerr, SaveStore::PlayerSavePath())) return *status;
  // Before any other thread starts: every thread started later inherits the blocked stop signals.
  platform::AnswerStopSignals(GameWindow::AskToQuit);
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
