// The pieces of the settings dialog that are not the window's: the version
// text and the stepping of enumeration settings. The dialog itself is
// GameWindow::OpenSettings.
#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "village/ScanMode.h"
#include "village/ScanSpeed.h"
#include "village/Settings.h"
#include "village/TextSize.h"

namespace SettingsDialog {

// The program's version, major.minor.patch, as set once in the build.
std::string Version();

// The member after value in the list, wrapping from the last to the first; a
// value that is not in the list gives the first member.
template <class E>
E NextOf(E value, std::span<const E> members) {
  auto at = std::find(members.begin(), members.end(), value);
  if (at == members.end() || ++at == members.end()) return members.front();
  return *at;
}

// The next text size in declaration order, wrapping; a non-member gives Normal.
inline TextSize Next(TextSize size) { return NextOf<TextSize>(size, AllMembers<TextSize>()); }
// The next scan speed in declaration order, wrapping; a non-member gives Off.
inline ScanSpeed Next(ScanSpeed speed) { return NextOf<ScanSpeed>(speed, AllMembers<ScanSpeed>()); }
// The next speed that keeps one-button play on: Slow, Medium, Fast, Slow again;
// Off or a non-member gives Slow.
inline ScanSpeed NextOn(ScanSpeed speed) {
  constexpr ScanSpeed on[] = {ScanSpeed::Slow, ScanSpeed::Medium, ScanSpeed::Fast};
  return NextOf<ScanSpeed>(speed, on);
}
// The next scan mode, wrapping; a non-member gives One by one.
inline ScanMode Next(ScanMode mode) { return NextOf<ScanMode>(mode, AllMembers<ScanMode>()); }
// The scan mode as the settings row reads it: "One by one" or "By rows".
inline std::string Label(ScanMode mode) { return mode == ScanMode::ByRows ? "By rows" : "One by one"; }

// ---- The pace page ("One-button play…") ----------------------------------------------
// Seconds on each target as the ring runs: the Dwell set, or else the speed's
// (the speed it last ran at while one-button play is off).
float DwellSeconds(const ::Settings& settings);
// The next dwell step from the seconds, slower (longer) or faster: 0.8 to 8 s,
// staying at either end, so that choosing the row again never jumps to the other.
float NextDwell(float seconds, bool slower);
// The next acceptance delay: off, 0.1 to 0.5 s, off again.
float NextAcceptDelay(float seconds);
// The next toggle hold: 2, 3, 5 s, off, 2 again.
float NextToggleHold(float seconds);
// The next grace for late presses: off, 0.2, 0.3, 0.5, 0.8 s, off again.
float NextLateGrace(float seconds);
// Seconds as a row reads them: "Off" for 0, else "0.3 s", "2.5 s", "5 s".
std::string SecondsLabel(float seconds);

}  // namespace SettingsDialog
