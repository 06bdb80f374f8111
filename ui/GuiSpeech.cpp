// What the interface says while speech is on: the target the ring or focus
// is on, named by its screen, and the lines the screens and dialogs hand it.
#include "platform/Speech.h"
#include "ui/Gui.h"

void Gui::Name(std::string name) { NextName = std::move(name); }

void Gui::Say(std::string_view text) {
  if (VoiceOut && !text.empty()) VoiceOut->Say(text, platform::SpeechKind::Event);
}

void Gui::SayLine(std::string_view line) {
  if (!VoiceOut || line == SaidLine) return;
  SaidLine = line;
  Say(line);
}

void Gui::SpeakRing() {
  if (!VoiceOut) return;
  // The mouse in use: nothing is said, and the next ring shown is said again.
  if (!RingShown() || ScanTargets.empty() || ScanNames.size() != ScanTargets.size()) {
    SaidArea.reset();
    return;
  }
  // By rows, the ring first goes round whole rows: a row is said by its first target.
  const bool wholeRow = StepSeconds > 0 && RowsFirst && !InRow && RowFirst(RingIndex) != RowLast(RingIndex);
  const Rectangle area = wholeRow ? RowArea(RingIndex) : ScanTargets[static_cast<std::size_t>(RingIndex)];
  const std::string& name = ScanNames[static_cast<std::size_t>(wholeRow ? RowFirst(RingIndex) : RingIndex)];
  const std::string said =
      wholeRow ? "Row of " + std::to_string(RowLast(RingIndex) - RowFirst(RingIndex) + 1) + ", from " + name : name;
  if (SaidArea && SameArea(*SaidArea, area) && said == SaidMove) return;
  SaidArea = area;
  SaidMove = said;
  if (!said.empty()) VoiceOut->Say(said, platform::SpeechKind::Move);
}
