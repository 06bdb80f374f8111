// The table, the grid and the card backs.
#include "pairfinder/screens/Album.h"

#include <algorithm>
#include <utility>

#include "pairfinder/screens/AlbumColours.h"
#include "pairfinder/screens/CardText.h"
#include "pairfinder/screens/FillTriangle.h"
#include "ui/Theme.h"

namespace pairfinder::Album {

namespace {

// The space between neighbouring cards, both across and down.
constexpr float Gap = 12;

// Dashed seams 2 pixels thick along the four edges, dashes of 8 every 14.
void DrawStitches(Rectangle area, Color colour) {
  const float right = area.x + area.width;
  const float bottom = area.y + area.height;
  // Starts 6 in from the corner and stops while a dash still ends 4 or more before the far one. An
  // edge 100 long gets six dashes, starting at 6, 20, 34, 48, 62 and 76; one at 90 would end at
  // 98, past the limit of 96. An edge shorter than 18 gets none.
  for (float x = area.x + 6; x + 8 <= right - 4; x += 14) {
    DrawLineEx({x, area.y}, {x + 8, area.y}, 2, colour);
    DrawLineEx({x, bottom}, {x + 8, bottom}, 2, colour);
  }
  for (float y = area.y + 6; y + 8 <= bottom - 4; y += 14) {
    DrawLineEx({area.x, y}, {area.x, y + 8}, 2, colour);
    DrawLineEx({right, y}, {right, y + 8}, 2, colour);
  }
}

// The mirrored triangles list their points in opposite directions, so FillTriangle has to accept
// both; raylib's own DrawTriangle expects counter-clockwise order.
void DrawCorners(Rectangle panel, Color colour) {
  const float across = 0.3f * panel.width;
  const float down = 0.36f * panel.height;
  const float left = panel.x;
  const float right = panel.x + panel.width;
  const float top = panel.y;
  const float bottom = panel.y + panel.height;
  FillTriangle({left, top}, {left + across, top}, {left, top + down}, colour);
  FillTriangle({right, top}, {right - across, top}, {right, top + down}, colour);
  FillTriangle({left, bottom}, {left + across, bottom}, {left, bottom - down}, colour);
  FillTriangle({right, bottom}, {right - across, bottom}, {right, bottom - down}, colour);
}

// Painted in the colour of the rim, so they look cut out of the panel. They span 0.35 to 0.65 of
// its width, clear of the corner triangles that end at 0.3 and 0.7.
void DrawNotches(Rectangle panel) {
  const float centre = panel.x + panel.width / 2;
  const float half = 0.15f * panel.width;
  const float depth = 0.18f * panel.height;
  const float top = panel.y;
  const float bottom = panel.y + panel.height;
  FillTriangle({centre - half, top}, {centre + half, top}, {centre, top + depth}, Colours::BackBody);
  FillTriangle({centre - half, bottom}, {centre + half, bottom}, {centre, bottom - depth}, Colours::BackBody);
}

// The table covers the canvas, and is held at the window's size.
platform::DrawnAtMost TableOnScreen(const Gui& gui) {
  return gui.OnScreen({0, 0, Gui::CanvasWidth, Gui::CanvasHeight});
}

}  // namespace

void DrawTable(Gui& gui) {
  const Texture2D table = gui.Assets().Picture(TablePath, TableOnScreen(gui));
  // The source rectangle uses the size of the texture received, which covers the whole picture
  // whatever size it is held at.
  gui.Backdrop(table, {0, 0, static_cast<float>(table.width), static_cast<float>(table.height)});
}

void Preload(Gui& gui, const std::vector<CardFront>& fronts, CardFace face, Rectangle card, bool footer) {
  // The table must stay first, because the sizes below are matched to the paths by position.
  std::vector<std::string> paths{std::string(TablePath)};
  for (const CardFront& front : fronts)
    if (std::optional<std::string> path = PictureOf(front, face)) paths.push_back(std::move(*path));
  // Each card is a large picture: those of an earlier menu or round are let go.
  gui.Assets().ReleaseAllBut("Images/Pairfinder/cards/", paths);
  // One size for each path: they are filled in as cards, then the first is replaced by the
  // table's.
  std::vector<platform::DrawnAtMost> sizes(paths.size(), PictureOnScreen(gui, card, footer));
  sizes.front() = TableOnScreen(gui);
  gui.Assets().Preload(paths, sizes);
}

// Needs at least one column and a count that fills whole rows, since the division drops a
// remainder: 12 cards in 5 columns would give 2 rows and put the last two cards below the area.
Rectangle PlaceOf(int index, int columns, int count, Rectangle area) {
  const int rows = count / columns;
  const float across = static_cast<float>(columns);
  const float cellWidth = (area.width - (across - 1) * Gap) / across;
  const float height = (area.height - static_cast<float>(rows - 1) * Gap) / static_cast<float>(rows);
  // In an area of 1000 by 500, 12 cards in 4 columns have cells 241 wide and about 158.7 high, so
  // the width is held at 238. The block is then 988 wide and starts 6 in from the left.
  const float width = std::min(cellWidth, 1.5f * height);
  const float left = area.x + (area.width - across * width - (across - 1) * Gap) / 2;
  return {left + static_cast<float>(index % columns) * (width + Gap),
          area.y + static_cast<float>(index / columns) * (height + Gap), width, height};
}

void DrawBack(Gui& gui, Rectangle area, int pattern, bool hovered, std::optional<std::string_view> label) {
  // The remainder of a negative number is negative in C++, so 2 is added before taking it again:
  // -1 gives -1, then 1, a valid index.
  const Colours::Pattern& colours = Colours::Patterns[static_cast<std::size_t>(((pattern % 2) + 2) % 2)];
  Gui::RoundedRect({area.x + 3, area.y + 6, area.width, area.height}, 12, Theme::ShadowDeep);
  Gui::RoundedRect(area, 12, Colours::BackBody);

  // On a card narrower than 28 the side inset shrinks with it, so that the panel does not vanish
  // while a card is turning: at 20 wide it is 5.
  const Rectangle panel = Gui::Inset(area, std::min(7.0f, 0.25f * area.width), 7);
  DrawRectangleRec(panel, hovered ? ColorBrightness(colours.Main, 0.2f) : colours.Main);
  DrawCorners(panel, colours.Accent);
  DrawNotches(panel);

  // Centred, covering 0.25 to 0.75 of the panel's height, which leaves the notches visible as they
  // reach only 0.18 in.
  const Rectangle plaque{panel.x + panel.width / 2 - 0.3f * panel.width,
                         panel.y + panel.height / 2 - 0.25f * panel.height, 0.6f * panel.width, 0.5f * panel.height};
  Gui::RoundedRect(plaque, 10, Colours::BackBody);
  DrawStitches(Gui::Inset(plaque, 5, 5), colours.Main);
  if (label) CardText::Centred(gui, *label, plaque, 0.36f * panel.height, plaque.width - 24, Theme::Ink);
}

void DrawPaper(Rectangle area) {
  // The shadow has the same offset as on a back, so it stays put when a card changes sides.
  Gui::RoundedRect({area.x + 3, area.y + 6, area.width, area.height}, 6, Theme::ShadowDeep);
  Gui::RoundedRect(area, 6, Colours::Paper);
}

void DrawLabel(Gui& gui, std::string_view text, Rectangle area) {
  const Rectangle tag{area.x + 14, area.y + 12, 48, 32};
  Gui::RoundedRect(tag, 6, ColorAlpha(Colours::Paper, 0.85f));
  // The text may be 44 wide on the 48 wide tag, which has a fixed size whatever the card's.
  CardText::Centred(gui, text, tag, 28, tag.width + 20 - 24, Theme::Ink);
}

}  // namespace pairfinder::Album
