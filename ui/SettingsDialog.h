// The pieces of the settings dialog that are not the window's: the version
// text and the stepping of enumeration settings. The dialog itself is
// GameWindow::OpenSettings.
#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "village/ScanMode.h"
#include "village/ScanSpeed.h"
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

}  // namespace SettingsDialog
