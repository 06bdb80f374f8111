// The inside of Gui, for the toolkit's own tests: the ring's timer, its saved
// place and pending choice, the click not yet taken, the open dialog and the
// mouse as a frame would set them, and the frame steps that BeginFrame and
// EndFrame run. Screens use ui/Gui.h only.
#pragma once

#include "ui/Gui.h"

struct GuiInside {
  static int& ScanChosen(Gui& gui) { return gui.ScanChosen; }
  static float& ScanDue(Gui& gui) { return gui.ScanDue; }
  static ScanPlace& SavedScan(Gui& gui) { return gui.SavedScan; }
  static bool& Clicked(Gui& gui) { return gui.Clicked; }
  static std::optional<Dialog>& OpenDialog(Gui& gui) { return gui.OpenDialog; }
  static Vector2& Mouse(Gui& gui) { return gui.Pointer; }
  static bool Hovering(const Gui& gui) { return gui.Hovering; }
  static bool FocusShown(const Gui& gui) { return gui.FocusShown; }
  static int Cursor(const Gui& gui) { return gui.Cursor; }
  static void StepScan(Gui& gui) { gui.StepScan(); }
  static void DrawScanRing(Gui& gui) { gui.DrawScanRing(); }
  static void DrawDialog(Gui& gui, const Dialog& dialog) { gui.DrawDialog(dialog); }
};
