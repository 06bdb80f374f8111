// A short line over everything at the top of the canvas, for things the player
// did without a screen of their own (one-button play turned on or off by a hold).
// Over an open dialog it moves into the larger gap beside the dialog's card, so
// that it hides neither the dialog's title nor its message.
#include <algorithm>

#include "ui/Gui.h"
#include "ui/Theme.h"

void Gui::ShowNotice(std::string text, float until) {
  Say(text);
  NoticeText = std::move(text);
  NoticeUntil = until;
}

void Gui::DrawNotice() {
  if (NoticeText.empty()) return;
  if (Now >= NoticeUntil) {
    NoticeText.clear();
    return;
  }
  WakeAt(NoticeUntil);  // the frame that takes it away
  const float size = FitSize(AssetCache.Bold, NoticeText, 28, 1240);
  const Vector2 text = Measure(AssetCache.Bold, NoticeText, size);
  float padding = 18;  // above and below the text
  Rectangle area{(CanvasWidth - text.x) * 0.5f - 32, 132, text.x + 64, text.y + 2 * padding};
  if (DialogCard) {
    const float above = DialogCard->y, below = CanvasHeight - (DialogCard->y + DialogCard->height);
    const float gap = std::max(above, below);
    const float start = above >= below ? 0 : CanvasHeight - below;
    // A tall dialog (large text) leaves a narrow gap: the band gets thinner
    // rather than touch the card, keeping a margin of 6 on each side.
    padding = std::clamp((gap - text.y) * 0.5f - 6, 4.0f, padding);
    area.height = text.y + 2 * padding;
    area.y = start + std::max(0.0f, (gap - area.height) * 0.5f);
  }
  RoundedRect({area.x, area.y + 4, area.width, area.height}, 18, Theme::ShadowDeep);
  RoundedRect(area, 18, Theme::Ink);
  Text(AssetCache.Bold, NoticeText, {area.x + 32, area.y + padding}, size, Theme::White);
}
