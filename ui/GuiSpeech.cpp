// What the interface says while speech is on: the target the ring or focus
// is on, named by its screen, and the lines the screens and dialogs hand it.
#include <utility>

#include "platform/Speech.h"
#include "ui/Gui.h"

void Gui::Name(std::string name) { NextName = std::move(name); }

void Gui::Say(std::string_view text) {
  if (VoiceOut && !text.empty()) VoiceOut->Say(text, platform::SpeechKind::Event);
}

void Gui::SayLine(std::string_view line) {
  // Keyed on the line as written: the same line worded anew for a change of input is not said again.
  if (!VoiceOut || line == SaidLine) return;
  SaidLine = line;
  Say(Worded(line));
}

void Gui::SpeakRing() {
  const bool reset = std::exchange(RingReset, false);
  const bool stepped = std::exchange(RingStepped, false);
  if (!VoiceOut) return;
  // The ring put back on a screen's start rests on the screen that goes for
  // this frame: the next frame, with the new screen's targets, says it.
  // Sent to a target that comes later in the frame, it is said from the next
  // frame too, never as whatever target its index falls on now.
  if (reset || RingAwaitsTarget()) {
    WakeAt(Now);
    return;
  }
  // The mouse in use: nothing is said, and the next ring shown is said again.
  if (!RingShown() || ScanTargets.empty() || ScanNames.size() != ScanTargets.size()) {
    SaidArea.reset();
    return;
  }
  // By rows, the ring first goes round whole rows: a row is said by its first target.
  const bool wholeRow = StepSeconds > 0 && RowsFirst && !InRow && RowFirst(RingIndex) != RowLast(RingIndex);
  const Rectangle area = wholeRow ? RowArea(RingIndex) : ScanTargets[static_cast<std::size_t>(RingIndex)];
  const int named = wholeRow ? RowFirst(RingIndex) : RingIndex;
  std::string name = ScanNames[static_cast<std::size_t>(named)];
  // A target its screen left unnamed still says what it is and where it stands.
  if (name.empty())
    name = "Target " + std::to_string(named + 1) + " of " + std::to_string(static_cast<int>(ScanTargets.size()));
  const std::string said =
      wholeRow ? "Row of " + std::to_string(RowLast(RingIndex) - RowFirst(RingIndex) + 1) + ", from " + name : name;
  // A step is said even onto the target it left: a lone target is heard again at
  // each of its steps, so a player who missed it hears it on the next.
  // So is a return to it after the ring was sent elsewhere within the frame (a late
  // press taking a step back, its choice sending the ring on to the target stepped onto).
  const bool left = std::exchange(RingLeftSaid, false);
  if (!stepped && !left && SaidArea && SameArea(*SaidArea, area) && said == SaidMove) return;
  SaidArea = area;
  SaidMove = said;
  if (!said.empty()) VoiceOut->Say(said, platform::SpeechKind::Move);
}
