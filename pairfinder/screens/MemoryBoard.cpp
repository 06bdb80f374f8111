// The play screen's cards: their turning, their two sides, and clicks on them.
#include <algorithm>
#include <cmath>

#include "pairfinder/screens/Album.h"
#include "pairfinder/screens/MemoryScene.h"
#include "pairfinder/screens/PlayerBadge.h"
#include "ui/Theme.h"

namespace pairfinder {

namespace {

constexpr float TurnsPerSecond = 5;  // a card turns over in a fifth of a second

}  // namespace

void MemoryScene::DrawBoard(Gui& gui) {
  const MemoryRound& round = *Round;
  const int count = static_cast<int>(round.Cards.size());
  // With reduced motion a card is face up or down at once, never half turned.
  const float step = gui.ReduceMotion() ? 1.0f : TurnsPerSecond * GetFrameTime();
  for (int i = 0; i < count; ++i) {
    float& progress = Progress[static_cast<std::size_t>(i)];
    progress = std::clamp(progress + (round.IsFaceUp(i) ? step : -step), 0.0f, 1.0f);
    if (progress != (round.IsFaceUp(i) ? 1.0f : 0.0f)) gui.Animate();  // still turning
    DrawCard(gui, i);
  }
  if (Finished) return;
  if (round.IsWaiting()) {
    if (gui.Clickable(BoardArea, false, true)) KeepPlaying(gui);
    return;
  }
  ScanGrid grid(gui);
  for (int i = 0; i < count; ++i) {
    if (round.IsFaceUp(i)) continue;
    gui.FirstMove(CardRect(i));
    grid.Row(static_cast<int>(CardRect(i).y));
    gui.Name([&] { return round.LabelOf(i) + ", face down"; });
    if (gui.Clickable(CardRect(i), true, true)) {
      FlipCard(gui, i);
      return;
    }
  }
}

void MemoryScene::DrawCard(Gui& gui, int index) {
  const MemoryRound& round = *Round;
  const Rectangle area = CardRect(index);
  const float progress = Progress[static_cast<std::size_t>(index)];
  const float squeeze = std::fabs(2 * progress - 1);
  const Rectangle narrowed = Gui::Inset(area, area.width * (1 - squeeze) / 2, 0);
  if (narrowed.width < 4) return;

  if (progress >= 0.5f) {
    // Each card always leans the same way, a little, so the table looks handled.
    const float lean = static_cast<float>((index * 37) % 5 - 2) * 0.6f;
    gui.Tilted(narrowed, progress * lean, [&](Rectangle local) {
      if (squeeze > 0.8f)
        DrawFrontSide(gui, index, local);
      else
        Album::DrawPaper(local);
    });
    return;
  }
  const int column = index % round.Columns;
  const int row = index / round.Columns;
  const bool hovered = !Finished && round.CanFlip(index) && gui.Hovers(area);
  const std::string label = round.LabelOf(index);
  Album::DrawBack(gui, narrowed, row + column, hovered,
                  squeeze > 0.8f ? std::optional<std::string_view>(label) : std::nullopt);
}

void MemoryScene::DrawFrontSide(Gui& gui, int index, Rectangle area) {
  const MemoryRound& round = *Round;
  const std::optional<int> owner = round.Owners[static_cast<std::size_t>(index)];
  const std::string& setName = round.SetOf(index).Name;
  const std::optional<std::string_view> footer =
      round.Kind == SetKind::SamePicture ? std::nullopt : std::optional<std::string_view>(setName);
  Album::DrawFront(gui, area, round.FrontOf(index), round.Face, footer, owner.has_value());
  Album::DrawLabel(gui, round.LabelOf(index), area);

  if (std::find(round.Open.begin(), round.Open.end(), index) != round.Open.end()) {
    // Never the ring's blue: a turned card must not look like the one-button ring.
    const Color outline = round.IsMissShowing() ? Theme::Accent : Theme::Ink;
    Gui::RoundedOutline(area, 6, 7, outline);
  }
  if (owner && *owner >= 0 && *owner < static_cast<int>(round.Players.size())) {
    const PlayerLook look = round.Players[static_cast<std::size_t>(*owner)].Look;
    PlayerBadge::Draw(look, {area.x + area.width - 34, area.y + 34}, 22);
  }
}

}  // namespace pairfinder
