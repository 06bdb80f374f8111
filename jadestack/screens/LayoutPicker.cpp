/*
 * Shows a card for each layout and, once one is chosen, passes its frames to the play screen that
 * the choice created. While Play is empty, a frame draws the cards, then the miniatures, then the
 * buttons, and acts on a choice only at the end. Choose stores the choice with the host, sets Play
 * through the Start callback and drops the pictures. The card geometry is static and worked out
 * from the index alone, so both drawing loops place a card alike.
 */
#include "jadestack/screens/LayoutPicker.h"

#include <algorithm>
#include <utility>

#include "jadestack/screens/MahjongScene.h"
#include "ui/Theme.h"
#include "village/RandomDraw.h"

namespace jadestack {

namespace {

constexpr float CardRadius = 16;
// Used both to draw the name and to reserve its room in PictureArea, so the two stay in step.
constexpr float NameSize = 24;

}  // namespace

// The host and the generator are held by reference and must outlive this screen.
LayoutPicker::LayoutPicker(IGameHost& host, std::mt19937& random, StartRound start)
    : Host(host), Random(random), Start(std::move(start)), Remembered(LayoutChoice::Read(host.Choices())) {}

Rectangle LayoutPicker::CardArea(int index) {
  // Rounds up, so a part-filled last row counts: 13 layouts give (13 + 5) / 6 = 3 rows, each (532
  // - 2 * 16) / 3, about 167, high.
  const int rows = (static_cast<int>(TileLayout::All().size()) + Columns - 1) / Columns;
  const float width = (Cards.width - Gap * (Columns - 1)) / Columns;
  const float height = (Cards.height - Gap * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  const int column = index % Columns, row = index / Columns;
  return {Cards.x + static_cast<float>(column) * (width + Gap), Cards.y + static_cast<float>(row) * (height + Gap),
          width, height};
}

Rectangle LayoutPicker::PictureArea(Rectangle card) {
  // The board area's proportions, as wide as the card allows above a name of the largest text size.
  const Rectangle room{card.x + 12, card.y + 12, card.width - 24, card.height - 24 - NameSize * 1.3f * 1.3f - 8};
  // The smaller ratio wins, so the board fits the room both ways without being stretched.
  const float scale =
      std::min(room.width / MahjongScene::BoardArea.width, room.height / MahjongScene::BoardArea.height);
  const float width = MahjongScene::BoardArea.width * scale, height = MahjongScene::BoardArea.height * scale;
  return {room.x + (room.width - width) / 2, room.y, width, height};
}

void LayoutPicker::Frame(Gui& gui) {
  if (Play) {
    Play->Frame(gui);
    return;
  }
  Host.DrawHeader(gui, "Jadestack");
  // Input is blocked after leaving so that no card or button further down can still start a round
  // in this frame.
  if (gui.Enabled() && gui.EscapePressed()) {
    Host.Leave();
    gui.BlockInput();
  }
  const float headingSize = gui.FitSize(gui.Assets().Bold, Heading, 36, Cards.width);
  // At a large text size the heading moves up to end clear of the focus ring, which reaches 19
  // beyond a card of the top row.
  const float headingY = std::min(256.0f, Cards.y - 19 - 4 - headingSize);
  gui.Text(gui.Assets().Bold, Heading, {Cards.x, headingY}, headingSize, Theme::Ink);

  const std::vector<TileLayout>& layouts = TileLayout::All();
  // Only noted in the loop: choosing there would release the pictures before the drawing below,
  // which would paint them again.
  const TileLayout* chosen = nullptr;
  {
    ScanGrid grid(gui);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
      const TileLayout& layout = layouts[i];
      const Rectangle card = CardArea(static_cast<int>(i));
      // Compared by address, so a remembered layout has to be an element of TileLayout::All().
      const bool remembered = !Remembered.Surprise && Remembered.Layout == &layout;
      const bool hovered = gui.Enabled() && gui.PointerIn(card);
      gui.Card(card, CardRadius, hovered ? Theme::White : Theme::Paper);
      if (remembered) Gui::RoundedOutline(card, CardRadius, 4, Theme::Accent);
      const Rectangle picture = PictureArea(card);
      Gui::RoundedRect(picture, 10, Theme::Leaf);
      const float width = card.width - 24;
      const float size = gui.FitSize(gui.Assets().Bold, layout.Name, NameSize, width);
      const Vector2 measured = gui.Measure(gui.Assets().Bold, layout.Name, size);
      gui.Text(gui.Assets().Bold, layout.Name, {card.x + (card.width - measured.x) / 2, picture.y + picture.height + 8},
               size, Theme::Ink);
      if (remembered || (!Remembered.Layout && !Remembered.Surprise && i == 0)) gui.FirstMove(card);
      grid.Row(0);
      gui.Name([&] { return layout.Name + " layout" + (remembered ? ", last chosen" : ""); });
      if (gui.Clickable(card, true, true)) chosen = &layout;
    }
  }
  // The boards over their green after all the cards: the pictures follow one
  // another in the stream, rather than each between two runs of shapes and text.
  for (std::size_t i = 0; i < layouts.size(); ++i)
    Miniatures.Draw(i, PictureArea(CardArea(static_cast<int>(i))), layouts[i], gui.Camera());
  if (Remembered.Surprise) gui.FirstMove(SurpriseButton);
  if (gui.Button(SurpriseButton, "Surprise me", Remembered.Surprise, true))
    Choose(gui, layouts[static_cast<std::size_t>(RandomIndex(Random, static_cast<int>(layouts.size())))], true);
  else if (chosen)
    Choose(gui, *chosen, false);
  // Skipped in the frame that made a choice, so one frame cannot both start a round and leave it.
  if (!Play && gui.Button(BackButton, "Back to village", false, true)) Host.Leave();
}

void LayoutPicker::Choose(Gui& gui, const TileLayout& layout, bool surprise) {
  // A surprise is remembered as such, without the layout that was drawn for it.
  Remembered = {surprise ? nullptr : &layout, surprise};
  Host.Choices(LayoutChoice::Write(Remembered));
  Play = Start(layout);
  Miniatures.Release();
  gui.ResetScan();
  gui.Animate();
}

}  // namespace jadestack
