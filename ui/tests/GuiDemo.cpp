// Opens a real window with the toolkit's demo scene, for looking at it:
//   hollowmere_ui_demo [text size 0|1|2] [dialog] [ring N]
// The ring stands still on target N (default: the first picture card) so that a
// screenshot shows it; close the window to quit.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "assets/ShellAssets.h"
#include "platform/Desktop.h"
#include "ui/AssetFiles.h"
#include "ui/Assets.h"
#include "ui/ComfortSettings.h"
#include "ui/Theme.h"
#include "ui/tests/DemoScene.h"

int main(int argc, char** argv) {
  TextSize size = TextSize::Normal;
  bool dialog = false;
  int ring = 4;  // the first picture card, after three buttons and the field
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "dialog") == 0)
      dialog = true;
    else if (std::strcmp(argv[i], "ring") == 0 && i + 1 < argc)
      ring = std::atoi(argv[++i]);
    else
      size = static_cast<TextSize>(std::atoi(argv[i]));
  }

  SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT);
  InitWindow(1600, 1000, "Interface toolkit");
  if (!IsWindowReady()) {
    std::cerr << "No window: " << GetWindowInitError() << "\n";
    return 1;
  }
  SetTargetFPS(60);
  {
    Assets assets{AssetFiles{ShellAssets()}};
    Gui gui{assets, Theme::Scale(size), 1e6f};  // the ring stands still for the screenshot
    uitest::DemoScene scene;
    gui.ResetScan();
    gui.MoveScan(std::nullopt, ring);
    if (dialog) scene.AskToLeave(gui);
    while (!WindowShouldClose()) {
      gui.BeginFrame();
      scene.Frame(gui);
      gui.EndFrame();
    }
  }
  CloseWindow();
  return 0;
}
