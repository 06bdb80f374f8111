// The settings dialog: text size, one-button play and its pace, volume, ring tick, speech, motion, full
// screen, and quitting.
// A row that changes a setting reopens the dialog under the same title, so it
// stays up with the new labels and the scan ring on the row just used.
#include <string>
#include <vector>

#include "ui/ComfortSettings.h"
#include "ui/GameWindow.h"
#include "ui/SettingsDialog.h"
#include "ui/Theme.h"
#include "village/SaveData.h"

namespace {
constexpr float NoticeSeconds = 6;  // how long the hold's notice stays
constexpr const char* SettingsTitle = "Settings";
}  // namespace

void GameWindow::OpenSettings() {
  const ::Settings& settings = Data().Settings;
  std::string message = "Version " + SettingsDialog::Version() + ".";
  if (settings.OneButton != ScanSpeed::Off)
    message += " One-button play: press Space or Enter when the blue ring is on the one you want.";
  std::vector<DialogButton> buttons{
      {"Text size: " + Theme::Label(settings.TextSize),
       [this] {
         Data().Settings.TextSize = SettingsDialog::Next(Data().Settings.TextSize);
         Gui->SetScale(Theme::Scale(Data().Settings.TextSize));
         SaveDue = true;
         OpenSettings();
       },
       false},
      // A time set on the second page shows in place of the speed's name.
      {"One-button play: " + (settings.OneButton != ScanSpeed::Off && settings.Dwell > 0
                                  ? SettingsDialog::SecondsLabel(SettingsDialog::DwellSeconds(settings))
                                  : NameOrNumber(settings.OneButton)),
       [this] {
         // Under the one-button key the row never reaches Off: one press would
         // leave the player with no way back.
         const ScanSpeed speed = Data().Settings.OneButton;
         Data().Settings.Dwell = 0;  // the speed chosen here sets the ring's time again
         SetOneButton(Gui->ChosenByScanKey() ? SettingsDialog::NextOn(speed) : SettingsDialog::Next(speed));
         OpenSettings();
       },
       false},
      {"Scan: " + SettingsDialog::Label(settings.Scan),
       [this] {
         Data().Settings.Scan = SettingsDialog::Next(Data().Settings.Scan);
         Gui->SetScanByRows(Data().Settings.Scan == ScanMode::ByRows);
         SaveDue = true;
         OpenSettings();
       },
       false},
      {"One-button play…", [this] { OpenPaceSettings(); }, false},
      {"Volume: " + (settings.Volume > 0
                         ? std::to_string(settings.Volume) + " of " + std::to_string(::Settings::LoudestVolume)
                         : std::string("Off")),
       [this] {
         StepVolume();
         OpenSettings();
       },
       false},
      {std::string("Ring tick: ") + (settings.RingTick ? "On" : "Off"),
       [this] {
         ToggleRingTick();
         OpenSettings();
       },
       false},
      {std::string("Speech: ") + (settings.Speech ? "On" : "Off"),
       [this] {
         ToggleSpeech();
         OpenSettings();
       },
       false},
      {std::string("Reduce motion: ") + (settings.ReduceMotion ? "On" : "Off"),
       [this] {
         Data().Settings.ReduceMotion = !Data().Settings.ReduceMotion;
         ApplyPace();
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
      {"Save and quit",
       [this] {
         // A click means it; a ring's choice may have come a moment late, and a
         // switch player cannot always start the program again alone.
         if (!Gui->ChosenByRing()) {
           QuitRequested = true;
           return;
         }
         Gui->ShowDialog(
             "Save and quit?", "Everything is saved, and the window closes.",
             {{"Keep playing", [] {}, true},
              {.Label = "Save and quit", .OnClick = [this] { QuitRequested = true; }, .Irreversible = true}});
       },
       false},
      {"Close", [] {}, true},
  };
  Gui->ShowDialog(SettingsTitle, std::move(message), std::move(buttons));
}

void GameWindow::SetOneButton(ScanSpeed speed) {
  Data().Settings.OneButton = speed;
  if (speed != ScanSpeed::Off) Data().Settings.OneButtonLast = speed;
  ApplyPace();
  SaveDue = true;
}

void GameWindow::RefreshOpenSettings() {
  if (!Gui->Dialog() || Gui->Dialog()->Title != SettingsTitle) return;
  // The open settings show the new state at once, the ring on the same row.
  const int row = Gui->ScanIndex();
  OpenSettings();
  Gui->MoveScan(std::nullopt, row);
}

void GameWindow::ToggleOneButton() {
  const bool on = Data().Settings.OneButton == ScanSpeed::Off;
  const ScanSpeed last = Data().Settings.OneButtonLast;
  SetOneButton(on ? (last == ScanSpeed::Off || !IsMember(last) ? ScanSpeed::Slow : last) : ScanSpeed::Off);
  if (on) Gui->MoveScan(Gui->ScanArea(), Gui->ScanIndex());  // a full step before the ring moves
  RefreshOpenSettings();
  // The notice names the button the player used and the hold as set.
  const float seconds = Data().Settings.ToggleHold;
  std::string howLong = SettingsDialog::SecondsLabel(seconds);
  howLong = howLong.substr(0, howLong.size() - 2) + (seconds == 1 ? " second" : " seconds");
  const std::string hold = std::string(Gui->KeyFromGamepad() ? "Hold the gamepad's A" : "Hold Space or Enter") +
                           " for " + howLong + " to turn it " + (on ? "off." : "on.");
  Gui->ShowNotice(std::string(on ? "One-button play is on. " : "One-button play is off. ") + hold,
                  Gui->Time() + NoticeSeconds);
}

void GameWindow::ToggleSpeech() {
  Data().Settings.Speech = !Data().Settings.Speech;
  StartSpeech();
  SaveDue = true;
  if (Gui->Dialog() && Gui->Dialog()->Title == SettingsTitle) {
    const int row = Gui->ScanIndex();
    OpenSettings();
    Gui->MoveScan(std::nullopt, row);
  }
  Gui->ShowNotice(Data().Settings.Speech ? "Speech is on. F9 turns it off, F8 says where you are."
                                         : "Speech is off. F9 turns it on.",
                  Gui->Time() + NoticeSeconds);
}
