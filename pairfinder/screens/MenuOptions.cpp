// The menu's options panel: the four question rows, the summary and the start buttons.
#include <algorithm>
#include <string>

#include "pairfinder/core/CardFace.h"
#include "pairfinder/core/SetKind.h"
#include "pairfinder/screens/MenuScene.h"
#include "ui/Theme.h"

namespace pairfinder {

namespace {

constexpr float RowHeight = 60;
constexpr float RowStep = 73;  // a row and the 13 below it

// Gives the position of an enumerator among the answers of its row. The answers must stand in the
// order of the enumerators, since the clicked position is cast straight back to the enum.
template <typename E>
std::size_t IndexOf(E value) {
  return static_cast<std::size_t>(value);
}

// What the setup deals: "12 cards: 6 sets of 2."
std::string Summary(const MemorySetup& setup) {
  return std::to_string(setup.CardCount()) + " cards: " + std::to_string(setup.SetCount()) + " sets of " +
         std::to_string(setup.SetSize) + ".";
}

}  // namespace

// Draws from top to bottom with rows at 360, 433, 506 and 579 and the summary at 641. A click
// takes effect while its row is being drawn, so whatever is read further down already sees the
// changed setup.
void MenuScene::DrawOptions(Gui& gui) {
  MemorySetup& setup = Table.Setup;
  gui.Card({32, 338, 900, 642}, 18);
  float y = 360;
  DrawChoices(gui, y, "Find cards that", {"Belong together", "Are the same"}, IndexOf(setup.Kind),
              [&setup](std::size_t i) { setup.Kind = static_cast<SetKind>(i); });
  y += RowStep;
  std::vector<std::string> faces;
  for (CardFace face : AllMembers<CardFace>()) faces.emplace_back(MemberName(face));
  DrawChoices(gui, y, "Cards show", faces, IndexOf(setup.Face),
              [&setup](std::size_t i) { setup.Face = static_cast<CardFace>(i); });
  y += RowStep;
  // Read only after the face row, because a click there has already gone through Change and may
  // have led to another category.
  const std::vector<std::string> packs = setup.Categories();
  const auto pack = std::find(packs.begin(), packs.end(), setup.Pack);
  // A pack that is not in the list gives packs.size(), which equals no answer's index, so no
  // button is marked as chosen.
  DrawChoices(gui, y, "Category", packs, static_cast<std::size_t>(pack - packs.begin()),
              [&setup, packs](std::size_t i) { setup.Pack = packs[i]; });
  y += RowStep;
  // Sizes 2 to 5 sit at positions 0 to 3: a set size of 4 marks answer 2, and a click on answer 2
  // stores 4 again. New answers must keep this offset of 2.
  DrawChoices(gui, y, "Cards in a set", {"2", "3", "4", "5"}, static_cast<std::size_t>(setup.SetSize - 2),
              [&setup](std::size_t i) { setup.SetSize = static_cast<int>(i) + 2; });

  const std::string summary = Summary(setup);
  gui.Text(gui.Assets().Bold, summary, {60, y + RowHeight + 2}, gui.FitSize(gui.Assets().Bold, summary, 26, 844),
           Theme::Ink);
  DrawButtons(gui);
}

// The answers share 554 pixels with gaps of 12 between them: two are 271 wide each, four are
// 129.5. The last one always ends at x 904, in line with the start buttons below.
void MenuScene::DrawChoices(Gui& gui, float y, std::string_view question, const std::vector<std::string>& answers,
                            std::size_t current, const std::function<void(std::size_t)>& choose) {
  gui.Text(gui.Assets().Bold, question, {60, y + 4 + (RowHeight - gui.LineHeight(26)) / 2},
           gui.FitSize(gui.Assets().Bold, question, 26, 270), Theme::Ink);
  const float n = static_cast<float>(answers.size());
  const float width = (554 - 12 * (n - 1)) / n;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const Rectangle area{350 + static_cast<float>(i) * (width + 12), y, width, RowHeight};
    gui.Name([&] { return std::string(question) + ", " + answers[i] + (i == current ? ", chosen" : ""); });
    // The choice runs at once, but current is a copy, so the rest of the row is still drawn with
    // the old answer marked until the next frame.
    if (gui.Button(area, answers[i], i == current, true)) Change([&] { choose(i); });
  }
}

void MenuScene::DrawButtons(Gui& gui) {
  // The actions capture the table and nothing local, because StartNew may hand them to a dialog
  // that runs them after this function has returned.
  MemoryTable& table = Table;
  const bool hasRound = Table.Round != nullptr;
  if (hasRound && gui.Button(ContinueArea, "Continue playing", true, true)) Change([&table] { table.ContinueRound(); });
  // By ear the start says what it deals: "Play, 12 cards: 6 sets of 2."
  gui.Name([&] { return std::string(hasRound ? "New game" : "Play") + ", " + Summary(Table.Setup); });
  if (gui.Button(PlayArea, hasRound ? "New game" : "Play", !hasRound, true))
    StartNew(gui, [&table] { table.StartRound(); });
  if (gui.Button(SurpriseArea, "Surprise me", false, true)) StartNew(gui, [&table] { table.SurpriseMe(); });
  // Done once per scene, so that the ring is not pulled back to the main button on later frames
  // after the player has moved it.
  if (!ScanPlaced) {
    ScanPlaced = true;
    gui.MoveScan(hasRound ? ContinueArea : PlayArea, 0);
  }
}

}  // namespace pairfinder
