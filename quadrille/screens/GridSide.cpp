// The right half of the grid screen: the buttons, the panel and the rising gains.
#include <algorithm>
#include <string>

#include "quadrille/screens/CardFace.h"
#include "quadrille/screens/CardTable.h"
#include "quadrille/screens/GridLayout.h"
#include "quadrille/screens/GridScene.h"
#include "ui/Theme.h"

namespace quadrille {

namespace {

constexpr float FloatSeconds = 2.6f;

// Draws one line of text at a size that FitSize picks from base and width, so long names stay
// inside the panel.
void Fitted(Gui& gui, const Font& font, const std::string& text, float base, float width, Vector2 at, Color colour) {
  gui.Text(font, text, at, gui.FitSize(font, text, base, width), colour);
}

}  // namespace

// Must match the number of buttons DrawSide draws, because ButtonRect lays out the whole block
// from this count. The fifth is the skip button, for rule sets that have skips.
int GridScene::ButtonCount() const { return Round->Rules().Skips() > 0 ? 5 : 4; }

void GridScene::DrawSide(Gui& gui) {
  const int count = ButtonCount();
  int index = 0;
  // Hands out the slots in the order of the calls, so each button must ask exactly once; changing
  // the order of the buttons below also moves them on the screen.
  auto next = [&] { return GridLayout::ButtonRect(index++, count); };

  // The panel's "Next grid" and the safe buttons come first, then "Back to
  // village", and the buttons that spend something or end the season last.
  DrawPanel(gui, GridLayout::SidePanel(count));
  if (gui.Button(next(), "How to play", false, true)) ShowHelp(gui);
  if (gui.Button(next(), "Back to village", Finished, true)) Table.Host.Leave();
  gui.Name([&] { return "Undo, " + std::to_string(Round->UndosLeft) + " left"; });
  if (gui.Button(next(), "Undo (" + std::to_string(Round->UndosLeft) + ")", false, CanUndo())) Undo(gui);
  if (Round->Rules().Skips() > 0) {
    gui.Name([&] { return "Skip this card, " + std::to_string(Round->SkipsLeft) + " left"; });
    // The S key reaches Skip without passing this test, which is why Skip checks for itself that
    // the season is open and a skip is possible.
    if (gui.Button(next(), "Skip this card (" + std::to_string(Round->SkipsLeft) + ")", false,
                   !Finished && Round->CanSkip()))
      Skip(gui);
  }
  if (gui.Button(next(), "End season", false, !Finished)) ConfirmEnd(gui);
}

void GridScene::DrawPanel(Gui& gui, Rectangle panel) {
  gui.Card(panel, 18);
  // Leaves x at 964 and a width of 576, the same as NextGridButton, which is a fixed rectangle and
  // has to be changed along with these margins.
  const float x = panel.x + 28, width = panel.width - 56;
  float y = panel.y + 18;
  const CardRules& rules = Round->Rules();

  std::string title = rules.Name();
  // GridNumber counts from 0, so 1 of three grids reads "grid 2 of 3". A rule set with a single
  // grid gets no counter.
  if (rules.Grids() >= 2)
    title += ", grid " + std::to_string(Round->GridNumber + 1) + " of " + std::to_string(rules.Grids());
  Fitted(gui, gui.Assets().Bold, title, 32, width, {x, y}, Theme::Ink);
  y += gui.LineHeight(32);

  std::int32_t toGo = Round->CardsToGo();
  Fitted(gui, gui.Assets().Regular, toGo == 1 ? "1 card to go" : std::to_string(toGo) + " cards to go", 24, width,
         {x, y}, Theme::InkSoft);
  y += gui.LineHeight(24) + 12;

  std::optional<Card> current = Round->Current();
  // While there is a card to place, the message stands beside it; otherwise the message takes the
  // whole width and a full grid offers its button.
  if (current && !Finished) {
    CardFace::Draw(gui, *current, {x, y, 140, 184});
    const float textX = x + 140 + 24, textWidth = width - 140 - 24;
    Fitted(gui, gui.Assets().Bold, current->Name(), 32, textWidth, {textX, y}, Theme::Ink);
    gui.Paragraph(gui.Worded(Message), textX, y + gui.LineHeight(32) + 4, textWidth, 26, Theme::Ink, false);
    if (gui.Speaking()) gui.SayLine(Message + " Next card: " + current->Name() + ".");
  } else {
    gui.Paragraph(gui.Worded(Message), x, y, width, 26, Theme::Ink, false);
    gui.SayLine(Message);
    // A season ended early can leave the round incomplete, so Finished is tested as well;
    // otherwise a closed season could still move on to another grid.
    if (!Finished && !Round->IsComplete() && gui.Button(GridLayout::NextGridButton, "Next grid", true, true))
      NextGrid(gui);
  }

  std::string season =
      "This season: " + (Round->Earned.IsEmpty() ? std::string("nothing yet") : Round->Earned.Describe());
  // Measured first because the text hangs from the panel's bottom edge: a longer list of takings
  // grows upwards.
  float height = gui.ParagraphHeight(season, 24, width);
  gui.Paragraph(season, x, panel.y + panel.height - 14 - height, width, 24, Theme::InkSoft, false);
}

void GridScene::DrawFloating(Gui& gui) {
  // Labels whose time is up go first, so t stays below 1 in the loop and alpha stays above 0.
  std::erase_if(Floating, [&](const FloatingGain& gain) { return gui.Time() - gain.Start >= FloatSeconds; });
  const float size = 26 * gui.Scale();
  for (const FloatingGain& gain : Floating) {
    // Still, the gain stays where it appeared until it goes.
    float t = gui.Moving(gain.Start + FloatSeconds) ? (gui.Time() - gain.Start) / FloatSeconds : 0;
    // The square keeps the label strong at first and fades it faster towards the end: after 1.3
    // seconds t is 0.5, alpha is still 0.75 and the label has risen 35.
    float alpha = 1 - t * t;
    Vector2 text = gui.Measure(gui.Assets().Bold, gain.Text, size);
    float width = text.x + 32, height = text.y + 12;
    // Keeps the label 32 away from the canvas's sides. A text 100 wide centred at x 60 would start
    // at -6 and is moved to 32.
    float left = std::clamp(gain.Centre.x - text.x * 0.5f - 16, 32.0f, 1568 - width);
    float top = gain.Centre.y - text.y * 0.5f - 70 * t;
    Rectangle pill{left, top, width, height};
    DrawRectangleRounded(pill, 1, 12, ColorAlpha(Theme::Gold, alpha));
    gui.Text(gui.Assets().Bold, gain.Text, {left + 16, top + 6}, size, ColorAlpha(Theme::Ink, alpha));
  }
}

}  // namespace quadrille
