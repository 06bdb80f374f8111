// The short animations over the board: matched tiles shrinking away and the
// gain labels rising from them.
#include <algorithm>

#include "jadestack/screens/MahjongScene.h"
#include "ui/Theme.h"

namespace jadestack {

namespace {

constexpr float VanishSeconds = 0.35f;
constexpr float FloatSeconds = 1.6f;

}  // namespace

void MahjongScene::DrawEffects(Gui& gui) {
  const float now = gui.Time();
  // An undo within the animation brings the tile back: its ghost goes at once.
  std::erase_if(Vanishing, [&](const VanishingTile& v) {
    return now - v.Start >= VanishSeconds || !Round->Board.Removed[static_cast<std::size_t>(v.Tile)];
  });
  std::erase_if(Floaters, [&](const Floater& f) { return now - f.Start >= FloatSeconds; });

  for (const VanishingTile& v : Vanishing) {
    if (!gui.Moving(v.Start + VanishSeconds)) continue;  // still: the pair is simply gone
    const float p = (now - v.Start) / VanishSeconds;
    const Rectangle face = Gui::Inset(TileRect(v.Tile), p * 0.3f * 44, p * 0.3f * 55);
    DrawFace(gui, face, Round->Board.Kinds[static_cast<std::size_t>(v.Tile)], ColorAlpha(Theme::Gold, 1 - p), 1 - p);
  }

  const float size = 26 * gui.Scale();
  for (const Floater& f : Floaters) {
    // Still, the gain stays where it appeared until it goes.
    const float p = gui.Moving(f.Start + FloatSeconds) ? (now - f.Start) / FloatSeconds : 0;
    const float alpha = 1 - p * p;
    const Vector2 text = gui.Measure(gui.Assets().Bold, f.Text, size);
    const Rectangle pill{f.Anchor.x - text.x / 2 - 16, f.Anchor.y - 70 * p, text.x + 32, text.y + 12};
    DrawRectangleRounded(pill, 1, 12, ColorAlpha(Theme::Paper, alpha));
    gui.Text(gui.Assets().Bold, f.Text, {pill.x + 16, pill.y + 6}, size, ColorAlpha(Theme::Ink, alpha));
  }
}

}  // namespace jadestack
