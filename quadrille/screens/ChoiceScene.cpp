/*
 * Draws the rule choice and turns a pick into a new round. Frame draws the header, then one
 * DrawChoice for each rule set, then the way back. DrawChoice stacks name, example cards and
 * description from the top, while the play button hangs from the card's bottom edge. A pick goes
 * to the table's Start and leaving goes to the host, so the scene keeps nothing but its reference
 * to the table.
 */
#include "quadrille/screens/ChoiceScene.h"

#include <string>

#include "quadrille/core/CardRules.h"
#include "quadrille/screens/CardFace.h"
#include "quadrille/screens/CardTable.h"
#include "ui/Theme.h"

namespace quadrille {

namespace {

// The step leaves 10 between cards. Five cards take 4 × 140 + 130 = 690, which just fits the 692
// inside a choice card's margins.
constexpr float ExampleWidth = 130, ExampleHeight = 150, ExampleStep = 140;

constexpr std::string_view PokerDescription =
    "Place 25 cards, one at a time, on a grid of 5 by 5. Each row, each column, and both diagonals make a poker "
    "hand. The better the hand, the more it pays.";
constexpr std::string_view Make21Description =
    "Place the cards on a grid of 3 by 3, three grids in all. Each row, each column, and both diagonals should add "
    "up to 21, or close to it.";

}  // namespace

ChoiceScene::ChoiceScene(CardTable& table) : Table(table) {}

const std::vector<Card>& ChoiceScene::PokerExample() {
  static const std::vector<Card> cards{
      {10, Suit::Hearts}, {11, Suit::Hearts}, {12, Suit::Hearts}, {13, Suit::Hearts}, {14, Suit::Hearts}};
  return cards;
}

const std::vector<Card>& ChoiceScene::Make21Example() {
  static const std::vector<Card> cards{{7, Suit::Clubs}, {4, Suit::Diamonds}, {13, Suit::Spades}};
  return cards;
}

Rectangle ChoiceScene::ChoiceRect(int column) {
  // Column 1 starts at 32 + 756 + 24 = 812 and ends at 1568, the right edge of Area.
  return {Area.x + static_cast<float>(column) * (ChoiceWidth + 24), Area.y, ChoiceWidth, Area.height};
}

void ChoiceScene::Frame(Gui& gui) {
  Table.Host.DrawHeader(gui, Table.Title);
  DrawChoice(gui, 0, CardGame::PokerHands, PokerExample(), PokerDescription);
  DrawChoice(gui, 1, CardGame::Make21, Make21Example(), Make21Description);
  bool escape = gui.Enabled() && gui.EscapePressed();
  // The button stands left of the || so that it is drawn in the frame of an Escape press too.
  if (gui.Button(BackButton, "Back to village", false, true) || escape) Table.Host.Leave();
}

void ChoiceScene::DrawChoice(Gui& gui, int column, CardGame game, const std::vector<Card>& examples,
                             std::string_view description) {
  const Rectangle card = ChoiceRect(column);
  const float x = card.x, w = card.width;
  gui.Card(card, 18);
  if (gui.Hovers(card)) Gui::RoundedRect(card, 18, ColorBrightness(Theme::Paper, 0.5f));

  const std::string& name = CardRules::Of(game).Name();
  gui.Text(gui.Assets().Bold, name, {x + 32, card.y + 24}, gui.FitSize(gui.Assets().Bold, name, 46, w - 64),
           Theme::Ink);

  // Uses the line height of the full size 46, so the examples start equally low on both cards even
  // when one name had to shrink.
  const float y = card.y + 24 + gui.LineHeight(46) + 10;
  for (std::size_t i = 0; i < examples.size(); ++i)
    CardFace::Draw(gui, examples[i], {x + 32 + ExampleStep * static_cast<float>(i), y, ExampleWidth, ExampleHeight});

  if (game == CardGame::Make21) {
    // The sum is part of the example picture, so it keeps its size at every text size.
    const Rectangle box{x + 32 + ExampleStep * static_cast<float>(examples.size() - 1) + ExampleWidth + 6, y, 230,
                        ExampleHeight};
    const char* sum = "= 21";
    float size = 82.8f;
    float width = gui.Measure(gui.Assets().Bold, sum, size).x;
    // Keeps 12 free on each side of the 230 wide box. A sum measured at 250 shrinks to 82.8 × 206
    // / 250, about 68.
    if (width > 206) size *= 206 / width;
    Vector2 measured = gui.Measure(gui.Assets().Bold, sum, size);
    gui.Text(gui.Assets().Bold, sum,
             {box.x + (box.width - measured.x) * 0.5f, box.y + (box.height - measured.y) * 0.5f}, size, Theme::Ink);
  }

  gui.Paragraph(description, x + 32, y + ExampleHeight + 28, w - 64, 26, Theme::Ink, false);
  const Rectangle button{x + 32, card.y + card.height - 84 - 28, w - 64, 84};
  gui.FirstMove(button);
  // By ear the button carries its card: the rules' name and what they ask.
  gui.Name([&] { return "Play " + name + ". " + std::string(description); });
  // A click on the button also lies on the card; the || stops at the first hit, so one click
  // starts one round.
  if (gui.Button(button, "Play " + name, true, true) || gui.Clickable(card, false, true)) Table.Start(game);
}

}  // namespace quadrille
