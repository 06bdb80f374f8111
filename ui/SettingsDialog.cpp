// The settings dialog: text size, one-button play, full screen, and quitting.
// A row that changes a setting reopens the dialog under the same title, so it
// stays up with the new labels and the scan ring on the row just used.
#include <string>
#include <vector>

#include "ui/GameWindow.h"
#include "ui/SettingsDialog.h"
#include "ui/Theme.h"

void GameWindow::OpenSettings() {
  const ::Settings& settings = Data.Settings;
  std::string message = "Version " + SettingsDialog::Version() + ".";
  if (settings.OneButton != ScanSpeed::Off)
    message += " One-button play: press Space or Enter when the blue ring is on the one you want.";
  std::vector<DialogButton> buttons{
      {"Text size: " + Theme::Label(settings.TextSize),
       [this] {
         Data.Settings.TextSize = SettingsDialog::Next(Data.Settings.TextSize);
         Gui->Scale = Theme::Scale(Data.Settings.TextSize);
         SaveDue = true;
         OpenSettings();
       },
       false},
      {"One-button play: " + NameOrNumber(settings.OneButton),
       [this] {
         Data.Settings.OneButton = SettingsDialog::Next(Data.Settings.OneButton);
         Gui->ScanSeconds = Theme::ScanSeconds(Data.Settings.OneButton);
         SaveDue = true;
         OpenSettings();
       },
       false},
      {std::string("Full screen: ") + (settings.Fullscreen ? "On" : "Off"),
       [this] {
         ToggleFullscreen();
         OpenSettings();
       },
       false},
      {"Save and quit", [this] { QuitRequested = true; }, false},
      {"Close", [] {}, true},
  };
  Gui->ShowDialog("Settings", std::move(message), std::move(buttons));
}
