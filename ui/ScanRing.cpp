// The one ring of the interface: stepped by the clock in one-button play, moved
// by the keyboard and gamepad otherwise (the focus ring), and chosen with
// Space, Enter or the gamepad's A in both.
#include <algorithm>

#include "ui/Gui.h"
#include "ui/Theme.h"

void Gui::MoveScan(std::optional<Rectangle> area, int index) {
  ++RingPlacings;
  // Sent to another area than the one said last, even for part of a frame: coming
  // back to it is said. A place by index alone is compared when it is said.
  if (area && (!SaidArea || !SameArea(*area, *SaidArea))) RingLeftSaid = true;
  RingArea = area;
  RingIndex = index;
  // Placed rather than stepped: the first target may get one more step's time.
  ScanDue = Now + StepSeconds * static_cast<float>(StepsOn(index) + (PlayerPace.FirstTargetExtra ? 1 : 0));
  ScanFresh = false;
  LastStep.At = -1;
  RingPlaced = true;
}

int Gui::StepsOn(int index) const {
  // A dialog's buttons are its only targets, in order. Beside an irreversible
  // choice the others are safe: the ring rests on them and passes over it.
  if (!OpenDialog || index < 0 || index >= static_cast<int>(OpenDialog->Buttons.size())) return 1;
  const std::vector<DialogButton>& buttons = OpenDialog->Buttons;
  const bool risky = std::any_of(buttons.begin(), buttons.end(), [](const DialogButton& b) { return b.Irreversible; });
  return risky && !buttons[static_cast<std::size_t>(index)].Irreversible ? 2 : 1;
}

bool Gui::RingAwaitsTarget() const {
  // A screen that acts on a choice in the middle of its targets (a card placed,
  // a card turned) sends the ring to a target it has not registered in this
  // frame: the ring's place is known from the next frame, not by its index now.
  return RingPlaced && RingArea && std::none_of(ScanTargets.begin(), ScanTargets.end(), [&](Rectangle target) {
           return SameArea(target, *RingArea);
         });
}

void Gui::OfferScan(Rectangle area) {
  MoveScan(area, RingIndex);
  // Drawn on the offer itself at once; the next frame knows its place in the row.
  if (RowsFirst && StepSeconds > 0) InRow = RowOffered = true;
}

void Gui::ResetScan() {
  // A dialog whose button changed the screen closes onto the new screen's start.
  SavedScan = ScanPlace{0, std::nullopt, true};
  InRow = false;
  MoveScan(std::nullopt, 0);
  ScanFresh = true;
  RingReset = true;
}

void Gui::GridRow(int key) {
  if (GridKey != key) ++RowCount;
  GridKey = key;
}

void Gui::EndGrid() { GridKey.reset(); }

void Gui::FirstMove(Rectangle area) {
  if (ScanFresh && InputOn) MoveScan(area, RingIndex);
}

void Gui::ReadOneKey() {
  const bool down = Focus::ChooseDown(), pressed = Focus::ChoosePressed();
  OneKey.HoldSeconds = PlayerPace.ToggleHold;
  OneKey.AcceptSeconds = PlayerPace.AcceptDelay;
  if (!OneKey.Down() && (down || pressed)) {
    // A press begins. Space and Enter belong to a text being typed into.
    OneKeyTyped = TypingBefore;
    OneKeyEnter = Focus::EnterDownOrPressed();
    OneKeyPad = Focus::PadChooseDownOrPressed();
    // Just after the clock stepped, the press was meant for the target left.
    if (StepSeconds > 0 && !OneKeyTyped) TakeBackLateStep();
  }
  OneKeyEvent = OneKey.Update(down, pressed, Now);
  if (OneKeyEvent == KeyHold::Event::Chosen && OneKeyTyped) OneKeyEvent = KeyHold::Event::None;
  // The hold completes without input of its own: its frame is asked for.
  if (std::optional<float> due = OneKey.Due()) WakeAt(*due);
}

void Gui::StepScan() {
  ReadOneKey();
  const FocusMove move = Keys.Read(Now);
  const bool choose = KeyChose();
  // While the key is down the ring waits, so that its choice on the way up is
  // what the ring was on when the key went down; after it, a full step.
  if (OneKey.Down()) ScanDue = Now + StepSeconds;
  if (!ScanTargets.empty()) {
    const int count = static_cast<int>(ScanTargets.size());
    // The ring's own area first: a screen may have sent it since the last frame was drawn.
    const auto same = RingArea ? std::find_if(ScanTargets.begin(), ScanTargets.end(),
                                              [&](Rectangle target) { return SameArea(target, *RingArea); })
                               : ScanTargets.end();
    const int current =
        same != ScanTargets.end() ? static_cast<int>(same - ScanTargets.begin()) : std::clamp(RingIndex, 0, count - 1);
    const auto moveTo = [&](int index) { MoveScan(ScanTargets[static_cast<std::size_t>(index)], index); };
    if (RowOffered) {
      RowPassStart = current;  // the offer's row is gone round from the offer
      RowPassCount = 0;
    }
    if (StepSeconds > 0) {
      RingIndex = current;
      if (move == FocusMove::Next || move == FocusMove::None) {
        // Tab is a second switch: the step the clock would make, at once.
        StepOneButton(choose, move == FocusMove::Next);
      } else {
        InRow = false;
        moveTo(Focus::Neighbour(ScanTargets, current, move));
      }
    } else if (move != FocusMove::None) {
      // The first navigation key shows the focus where the ring is; later ones move it.
      moveTo(FocusShown ? Focus::Neighbour(ScanTargets, current, move) : current);
      FocusShown = true;
    } else if (FocusShown && choose) {
      ScanChosen = current;
      ScanKeyChose = false;
      RingChose = true;
    }
  }
  RowOffered = false;
  RingPlaced = false;  // from here on, only the frame's own screen and dialog place the ring
  ScanTargets.clear();
  ScanRows.clear();
  ScanNames.clear();
  RowCount = 0;
  GridKey.reset();
  if (StepSeconds > 0) WakeAt(ScanDue);
  if (std::optional<float> repeat = Keys.NextRepeat()) WakeAt(*repeat);
}

void Gui::DrawScanRing() {
  if (ScanTargets.empty()) return;
  int count = static_cast<int>(ScanTargets.size());
  // Found by area, the ring stays on the same thing when things before it come or go.
  auto same = RingArea ? std::find_if(ScanTargets.begin(), ScanTargets.end(),
                                      [&](Rectangle target) { return SameArea(target, *RingArea); })
                       : ScanTargets.end();
  if (same != ScanTargets.end())
    RingIndex = static_cast<int>(same - ScanTargets.begin());
  else
    RingIndex = std::clamp(RingIndex, 0, count - 1);
  if (!RingShown()) return;
  // Drawn from the next frame, where its target is, rather than on another for one frame.
  if (RingAwaitsTarget()) {
    WakeAt(Now);
    return;
  }

  // By rows, the ring goes round the whole row until the row is chosen.
  const bool wholeRow = StepSeconds > 0 && RowsFirst && !InRow;
  Rectangle target = wholeRow ? RowArea(RingIndex) : ScanTargets[static_cast<std::size_t>(RingIndex)];
  // A blue ring inside a white one inside a dark one: on light ground the dark
  // band reads, on dark ground the white, and the blue on the white.
  RoundedOutline(Inset(target, -19, -19), 28, 3, Theme::RingEdge);
  Rectangle outer = Inset(target, -9, -9);
  RoundedOutline(outer, 18, 10, Theme::White);
  Rectangle inner = Inset(target, -7, -7);
  RoundedOutline(inner, 16, 6, Theme::Focus);
}
