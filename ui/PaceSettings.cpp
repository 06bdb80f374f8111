// The second settings page, "One-button play…": the ring's time on each target,
// the first target's extra time, the acceptance delay, the toggle hold, the
// passes through a row and the grace for late presses. Every row is a target
// of the ring, and none can take the player's way back away: the dwell goes
// one step at a time and stops at either end, and "Back to Settings" is always there.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/ComfortSettings.h"
#include "ui/GameWindow.h"
#include "ui/SettingsDialog.h"
#include "ui/Theme.h"
#include "village/SaveData.h"

namespace {

constexpr std::array<float, 11> DwellSteps{0.8f, 1, 1.2f, 1.6f, 2, 2.5f, 3, 4, 5, 6, 8};
constexpr std::array<float, 6> AcceptSteps{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
constexpr std::array<float, 4> HoldSteps{2, 3, 5, 0};
constexpr std::array<float, 5> GraceSteps{0, 0.2f, 0.3f, 0.5f, 0.8f};
constexpr int PaceRow = 3;  // the "One-button play…" row of the settings

// The step after the seconds, wrapping; seconds between steps go to the next one up.
template <std::size_t N>
float NextStep(float seconds, const std::array<float, N>& steps) {
  for (std::size_t i = 0; i < N; ++i)
    if (std::fabs(steps[i] - seconds) < 0.01f) return steps[(i + 1) % N];
  for (float step : steps)
    if (step > seconds) return step;
  return steps.front();
}

}  // namespace

namespace SettingsDialog {

float DwellSeconds(const ::Settings& settings) {
  if (settings.Dwell > 0) return std::clamp(settings.Dwell, DwellSteps.front(), DwellSteps.back());
  const ScanSpeed speed = settings.OneButton != ScanSpeed::Off ? settings.OneButton : settings.OneButtonLast;
  const float seconds = Theme::ScanSeconds(speed);
  return seconds > 0 ? seconds : Theme::ScanSeconds(ScanSpeed::Slow);
}

float NextDwell(float seconds, bool slower) {
  if (slower) {
    for (float step : DwellSteps)
      if (step > seconds + 0.01f) return step;
    return DwellSteps.back();
  }
  for (auto step = DwellSteps.rbegin(); step != DwellSteps.rend(); ++step)
    if (*step < seconds - 0.01f) return *step;
  return DwellSteps.front();
}

float NextAcceptDelay(float seconds) { return NextStep(seconds, AcceptSteps); }
float NextToggleHold(float seconds) { return NextStep(seconds, HoldSteps); }
float NextLateGrace(float seconds) { return NextStep(seconds, GraceSteps); }

std::string SecondsLabel(float seconds) {
  if (seconds <= 0) return "Off";
  char text[16];
  const bool whole = std::fabs(seconds - std::round(seconds)) < 0.01f;
  std::snprintf(text, sizeof text, whole ? "%.0f s" : "%.1f s", static_cast<double>(seconds));
  return text;
}

}  // namespace SettingsDialog

void GameWindow::ApplyPace() {
  const ::Settings& settings = Data().Settings;
  Gui->SetScanSeconds(settings.OneButton == ScanSpeed::Off ? 0 : SettingsDialog::DwellSeconds(settings));
  Gui->SetPace(RingPace{settings.FirstTargetExtra, settings.AcceptDelay, settings.ToggleHold, settings.RowPasses,
                        settings.LateGrace});
  Gui->SetReduceMotion(settings.ReduceMotion);
}

void GameWindow::OpenPaceSettings() {
  using namespace SettingsDialog;
  const ::Settings& settings = Data().Settings;
  const std::string dwell = SecondsLabel(DwellSeconds(settings)) + " on each";
  // Each row changes one setting, applies it and shows the page again on the same row.
  const auto change = [this](auto edit) {
    return [this, edit] {
      edit(Data().Settings);
      ApplyPace();
      SaveDue = true;
      OpenPaceSettings();
    };
  };
  std::vector<DialogButton> buttons{
      {"Slower ring: " + dwell, change([](::Settings& s) { s.Dwell = NextDwell(DwellSeconds(s), true); }), false},
      {"Faster ring: " + dwell, change([](::Settings& s) { s.Dwell = NextDwell(DwellSeconds(s), false); }), false},
      {std::string("More time on the first: ") + (settings.FirstTargetExtra ? "On" : "Off"),
       change([](::Settings& s) { s.FirstTargetExtra = !s.FirstTargetExtra; }), false},
      {"Ignore presses shorter than: " + SecondsLabel(settings.AcceptDelay),
       change([](::Settings& s) { s.AcceptDelay = NextAcceptDelay(s.AcceptDelay); }), false},
      {"Hold to turn on or off: " + SecondsLabel(settings.ToggleHold),
       change([](::Settings& s) { s.ToggleHold = NextToggleHold(s.ToggleHold); }), false},
      {std::string("Times round each row: ") + (settings.RowPasses >= 2 ? "2" : "1"),
       change([](::Settings& s) { s.RowPasses = s.RowPasses >= 2 ? 1 : 2; }), false},
      {"A late press counts for: " + SecondsLabel(settings.LateGrace),
       change([](::Settings& s) { s.LateGrace = NextLateGrace(s.LateGrace); }), false},
      {"Back to Settings",
       [this] {
         OpenSettings();
         Gui->MoveScan(std::nullopt, PaceRow);
       },
       true},
  };
  Gui->ShowDialog("One-button play",
                  "How long the ring stays on each target, and how the one key is read. A change works at once.",
                  std::move(buttons));
}
