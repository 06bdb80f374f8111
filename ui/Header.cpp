/*
 * Draws the title card with its two buttons and the row of resource cards under it, at fixed
 * canvas positions, and keeps no state between frames. A button chosen in this frame calls the
 * host at once, before the resource row is drawn from the host's store.
 */
#include "ui/Header.h"

#include <string>

#include "ui/Theme.h"

namespace Header {

namespace {

constexpr float Left = 32, Width = 1536, Gap = 12;
// The calendar and rank lines end before the Records button.
constexpr float InfoWidth = 480;

// Draws text in a font at a base size, shrunk to fit the width.
void Fitted(Gui& gui, const Font& font, std::string_view text, float base, float width, Vector2 at, Color colour) {
  gui.Text(font, text, at, gui.FitSize(font, text, base, width), colour);
}

}  // namespace

void Draw(Gui& gui, IGameHost& window, std::string_view title, std::string_view season, std::string_view rank,
          std::optional<float> progress) {
  gui.Card({Left, 24, Width, 108}, 18);
  Fitted(gui, gui.Assets().Bold, title, 46, 560, {60, 50}, Theme::Ink);
  Fitted(gui, gui.Assets().Bold, season, 26, InfoWidth, {640, 36}, Theme::Ink);
  Fitted(gui, gui.Assets().Regular, rank, 24, InfoWidth, {640, 72}, Theme::InkSoft);
  if (progress) {
    const Rectangle track{640, 108, InfoWidth, 12};
    Gui::RoundedRect(track, 6, Theme::Edge);
    // The progress is not clamped here, so it must already lie within 0 to 1: 0.25 fills 120 of
    // the 480.
    const Rectangle fill{640, 108, *progress * InfoWidth, 12};
    Gui::RoundedRect(fill, 6, Theme::Accent);
  }
  if (gui.Button(RecordsButton, "Records", false, true)) window.OpenRecords();
  if (gui.Button(SettingsButton, "Settings", false, true)) window.OpenSettings();
  DrawResources(gui, window.Store());
}

void DrawResources(Gui& gui, const std::map<Resource, int>& counts) {
  constexpr auto kinds = AllMembers<Resource>();
  const float n = static_cast<float>(kinds.size());
  // Eight kinds leave (1536 - 7 * 12) / 8 = 181.5 for each card.
  const float w = (Width - (n - 1) * Gap) / n;
  for (Resource kind : kinds) {
    // The kind's own value is its place in the row, counted from 0: value 2 lands at 32 + 2 *
    // 193.5 = 419.
    const float x = Left + static_cast<float>(kind) * (w + Gap);
    gui.Card({x, 146, w, 84}, 16);
    gui.Image(gui.Assets().Symbol(kind), {x + 10, 156, 54, 64}, Theme::White);
    const auto entry = counts.find(kind);
    const std::string count = std::to_string(entry == counts.end() ? 0 : entry->second);
    const std::string_view name = MemberName(kind);
    const float hc = gui.Measure(gui.Assets().Bold, count, 32 * gui.Scale()).y;
    const float hn = gui.Measure(gui.Assets().Regular, name, 24 * gui.Scale()).y;
    // Centres count and name as one block: heights of 32 and 24 put its top at 146 + 14 = 160.
    const float top = 146 + (84 - hc - hn) * 0.5f;
    Fitted(gui, gui.Assets().Bold, count, 32, w - 80, {x + 72, top}, Theme::Ink);
    Fitted(gui, gui.Assets().Regular, name, 24, w - 80, {x + 72, top + hc}, Theme::InkSoft);
  }
}

}  // namespace Header
