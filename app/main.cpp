// The entry point: `hollowmere [save path]`. A start-up failure (a missing
// asset, no window) prints one line on standard error and exits non-zero.
#include <exception>
#include <iostream>

#include "app/App.h"
#include "village/SaveStore.h"

int main(int argc, char** argv) {
  try {
    SaveStore store = argc > 1 ? SaveStore(argv[1]) : SaveStore::OfThePlayer();
    App app(std::move(store));
    app.Run();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
