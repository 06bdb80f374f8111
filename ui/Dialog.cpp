#include "ui/Dialog.h"

#include <algorithm>

#include "ui/Gui.h"
#include "ui/Theme.h"

namespace {
// The title and the message as one utterance, the title ending as a sentence.
std::string Sentences(const std::string& title, const std::string& message) {
  if (message.empty() || title.empty()) return title + message;
  const char last = title.back();
  return title + (last == '?' || last == '!' || last == '.' ? " " : ". ") + message;
}
}  // namespace

void Gui::ShowDialog(std::string title, std::string message, std::vector<DialogButton> buttons) {
  // In a chain of dialogs the ring returns to where it was before the first.
  if (!OpenDialog) SavedScan = ScanPlace{RingIndex, RingArea, ScanFresh};
  // A dialog reopened with new contents (a settings row) says only its changed row.
  if (VoiceOut && (!OpenDialog || OpenDialog->Title != title)) Say(Sentences(title, message));
  OpenDialog = ::Dialog{std::move(title), std::move(message), std::move(buttons)};
  ++DialogsShown;
  InputOn = false;
  ScanTargets.clear();
  ScanRows.clear();
  ScanNames.clear();
  InRow = false;
  ScanChosen = -1;
  MoveScan(std::nullopt, 0);
}

void Gui::DrawDialog(const ::Dialog& dialog) {
  constexpr float Margin = 24, RowStep = 90, ButtonHeight = 76;
  // A list of choices this long goes in two columns at every text size, so that a page of
  // settings keeps its shape when the size changes.
  constexpr int MostInOneColumn = 6;
  const int count = static_cast<int>(dialog.Buttons.size());
  // One column of a few buttons while it fits the canvas; else two side by side
  // on a wider card, read down the first column and then the second.
  const auto heightFor = [&](int rows, float textWidth) {
    return LineHeight(32) + 80 + 12 + ParagraphHeight(dialog.Message, 26, textWidth) + 28 +
           RowStep * static_cast<float>(rows) - 14;
  };
  const bool twoColumns = count > MostInOneColumn || (count > 1 && heightFor(count, 680) > CanvasHeight - 2 * Margin);
  const float cardWidth = twoColumns ? 1240 : 760, inner = cardWidth - 80;
  const int rows = twoColumns ? (count + 1) / 2 : count;
  const float columnWidth = twoColumns ? (inner - 24) / 2 : inner;
  const float height = heightFor(rows, inner);
  const float top = (CanvasHeight - height) * 0.5f;
  const float left = (CanvasWidth - cardWidth) * 0.5f, textLeft = left + 40;

  DrawRectangleRec({0, 0, CanvasWidth, CanvasHeight}, Theme::Dim);
  DialogCard = Rectangle{left, top, cardWidth, height};
  Card(*DialogCard, 24);
  Text(AssetCache.Bold, dialog.Title, {textLeft, top + 40}, FitSize(AssetCache.Bold, dialog.Title, 32, inner),
       Theme::Ink);
  float y = top + 40 + LineHeight(32) + 12;
  float h = Paragraph(dialog.Message, textLeft, y, inner, 26, Theme::Ink, false);

  for (int i = 0; i < count; ++i) {
    const DialogButton& button = dialog.Buttons[static_cast<std::size_t>(i)];
    const int column = i / rows, row = i % rows;
    const Rectangle area{textLeft + static_cast<float>(column) * (columnWidth + 24),
                         y + h + 28 + RowStep * static_cast<float>(row), columnWidth, ButtonHeight};
    if (Button(area, button.Label, button.Primary, true)) {
      // The callback may replace the dialog: nothing of it is touched afterwards.
      Choose(dialog, i);
      return;
    }
  }

  auto primary = std::find_if(dialog.Buttons.begin(), dialog.Buttons.end(),
                              [](const DialogButton& button) { return button.Primary; });
  // A showing ring has already turned Enter into the choice of what it is on.
  if (!RingShown() && primary != dialog.Buttons.end() && EnterChose()) {
    Play(Cue::ButtonChosen);  // as the same button clicked
    Choose(dialog, static_cast<int>(primary - dialog.Buttons.begin()));
  } else if (EscapePressed())
    CloseDialog();
}

void Gui::Choose(const ::Dialog& dialog, int index) {
  // Copies, because the callback may open a dialog that replaces the one holding them.
  std::function<void()> onClick = dialog.Buttons.at(static_cast<std::size_t>(index)).OnClick;
  std::string title = dialog.Title;
  unsigned shown = DialogsShown;
  const unsigned placings = RingPlacings;
  if (onClick) onClick();
  if (DialogsShown == shown) {
    // A choice that sent the ring on (a shuffle, to a tile that can be matched) leaves it there.
    if (RingPlacings != placings) SavedScan = ScanPlace{RingIndex, RingArea, ScanFresh};
    CloseDialog();
  } else if (OpenDialog && OpenDialog->Title == title) {
    MoveScan(std::nullopt, index);  // the same question with new contents: stay on the row
  }
}

void Gui::DropDialog() {
  OpenDialog.reset();
  ResetScan();
}

void Gui::CloseDialog() {
  OpenDialog.reset();
  ScanTargets.clear();
  ScanRows.clear();
  ScanNames.clear();
  InRow = false;
  MoveScan(SavedScan.Area, SavedScan.Index);
  ScanFresh = SavedScan.Fresh;  // a dialog at a screen's start still leaves it its first move
}
