/*
 * Draws the whole demo scene anew for each frame: titles, a left column of buttons and a text
 * field, a board with one card per Resource, and a paragraph. The scene's name, field state and
 * click count carry over between frames. Choosing the primary button, a card or the dialog's
 * second button adds a click, while "Settings" opens that dialog.
 */
#include "ui/tests/DemoScene.h"

#include <string>

#include "ui/GuiInternal.h"
#include "ui/Theme.h"
#include "village/Resource.h"

namespace uitest {

// Cards are 200 by 240 with gaps of 32 and 30. Row 1, column 3 starts at (1296, 370) and ends at
// (1496, 610), inside the board's 1540 by 660 corner.
Rectangle DemoScene::PictureCard(int row, int column) {
  return Rectangle{Board.x + 40 + static_cast<float>(column) * 232, Board.y + 40 + static_cast<float>(row) * 270, 200,
                   240};
}

void DemoScene::Frame(Gui& gui) {
  Vector2 pointer = gui.Mouse();
  gui.Text(gui.Assets().Bold, "Interface toolkit", {60, 50},
           gui.FitSize(gui.Assets().Bold, "Interface toolkit", 46, 440), Theme::Ink);
  gui.Text(gui.Assets().Regular, "Buttons, a field, cards and a paragraph", {60, 112},
           gui.FitSize(gui.Assets().Regular, "Buttons, a field, cards and a paragraph", 24, 440), Theme::InkSoft);

  if (gui.Button(Primary, "Play a round", true, true)) ++Clicks;
  if (gui.Button(Plain, "Settings", false, true)) AskToLeave(gui);
  gui.Button(Disabled, "Build a Pagoda (needs 3 Lantern)", true, false);
  GuiInside::Mouse(gui) = {Hovered.x + 200, Hovered.y + 30};  // plays the pointer resting on this one
  gui.Button(Hovered, "Under the mouse", false, true);
  // Restored before the field and cards are drawn, or they would see the pretended pointer.
  GuiInside::Mouse(gui) = pointer;
  if (gui.TextBox(Field, Name, FieldActive)) FieldActive = true;
  if (FieldActive) gui.Type(Name, 16);

  Gui::RoundedRect(Board, 28, Theme::Leaf);
  Gui::RoundedOutline(Board, 28, 6, Theme::LeafDark);
  // Four cards to a row: i = 5 lands in row 1, column 1. The board has room for two rows.
  constexpr auto kinds = AllMembers<Resource>();
  for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
    Rectangle card = PictureCard(i / 4, i % 4);
    gui.Card(card, 18);
    Texture2D symbol = gui.Assets().Symbol(kinds[static_cast<std::size_t>(i)]);
    gui.Image(symbol, Gui::Contain(symbol, Gui::Inset({card.x, card.y, card.width, 170}, 30, 24)), Theme::White);
    std::string name(MemberName(kinds[static_cast<std::size_t>(i)]));
    float size = gui.FitSize(gui.Assets().Bold, name, 28, card.width - 24);
    float width = gui.Measure(gui.Assets().Bold, name, size).x;
    gui.Text(gui.Assets().Bold, name, {card.x + (card.width - width) * 0.5f, card.y + 180}, size, Theme::Ink);
    if (gui.Clickable(card, true, true)) ++Clicks;
  }

  Rectangle note{560, 700, 980, 260};
  gui.Card(note, 24);
  gui.Paragraph(
      "Earn 3 Bamboo and 2 Stone for every pair you find, and +1 Lantern when the table is clear. "
      "Words such as Extraordinarily never break.\n\nThe season moves on when the round ends.",
      note.x + 36, note.y + 30, note.width - 72, 26, Theme::Ink, false);
}

// The callback keeps this, so the scene must outlive the open dialog.
void DemoScene::AskToLeave(Gui& gui) {
  gui.ShowDialog("Leave the table?", "The round is kept, and you can go on with it later.\nNothing is lost.",
                 {{"Stay", {}, false}, {"Leave the table", [this] { ++Clicks; }, true}});
}

}  // namespace uitest
