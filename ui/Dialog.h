// A modal dialog: a title, a message and buttons shown top to bottom. The
// interface draws it over the screen and runs the chosen button's callback
// (see Gui::ShowDialog).
#pragma once

#include <functional>
#include <string>
#include <vector>

// One button of a dialog. Records holding callbacks have no value equality:
// two std::function objects cannot be compared.
struct DialogButton {
  std::string Label;              // the button's text
  std::function<void()> OnClick;  // run when the button is chosen; may open the next dialog
  bool Primary = false;           // drawn in the accent colour; Enter chooses it (one-button play off)
  // Cannot be taken back (removing, ending, quitting): it comes last, and in
  // one-button play every other button holds the ring for two steps.
  bool Irreversible = false;
};

// The contents of one open dialog.
struct Dialog {
  std::string Title;                  // bold line at the top
  std::string Message;                // wrapped paragraph; may contain line feeds
  std::vector<DialogButton> Buttons;  // top to bottom
};
