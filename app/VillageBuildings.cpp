// The tabs and the building cards: costs, locks, and choosing a building.
#include <string>
#include <vector>

#include "app/App.h"
#include "app/VillageScene.h"
#include "ui/Theme.h"
#include "village/Buildings.h"
#include "village/Ranks.h"

// Choosing another tab also ends a placing in progress, as its card may no longer be shown.
// Pressing the tab that is already open changes nothing.
void VillageScene::DrawTabs(Gui& gui) {
  for (::Tab tab : Tabs) {
    gui.Name([&] { return std::string(TabName(tab)) + (tab == Tab ? " tab, chosen" : " tab"); });
    if (gui.Button(TabArea(tab), TabName(tab), tab == Tab, true) && tab != Tab) {
      Tab = tab;
      CancelPlacing();
      RingToList(gui);  // the tab was chosen for what it lists
    }
  }
}

// Moves the scan ring to the first useful entry of the open tab: the first game's play button, or
// the first building whose rank is reached and whose cost can be paid. The areas come from the
// same functions that lay out the drawn cards, so the ring lands on what is shown.
void VillageScene::RingToList(Gui& gui) const {
  if (Tab == ::Tab::Games) {
    if (!App.Games.empty()) gui.MoveScan(PlayArea(0, static_cast<int>(App.Games.size())), gui.ScanIndex());
    return;
  }
  const std::vector<const BuildingSpec*> shown = TabBuildings(Tab);
  const VillageState& village = App.Village();
  const int cards = static_cast<int>(shown.size());
  for (int card = 0; card < cards; ++card) {
    const BuildingKind kind = shown[static_cast<std::size_t>(card)]->Kind;
    if (village.Rank >= Ranks::RequiredFor(kind) && village.CanAfford(kind)) {
      gui.MoveScan(BuildingCardArea(card, cards), gui.ScanIndex());
      return;
    }
  }
  gui.MoveScan(TabArea(Tab), gui.ScanIndex());  // nothing to build yet: the ring waits on the tab
}

void VillageScene::DrawBuildings(Gui& gui) {
  const std::vector<const BuildingSpec*> shown = TabBuildings(Tab);
  const int cards = static_cast<int>(shown.size());
  for (int card = 0; card < cards; ++card) DrawBuildCard(gui, *shown[card], BuildingCardArea(card, cards));
}

std::vector<const BuildingSpec*> VillageScene::TabBuildings(::Tab tab) {
  std::vector<const BuildingSpec*> shown;
  for (const BuildingSpec& spec : Buildings::All()) {
    // Only the Landmarks tab selects landmarks; any other value gives the amenities. The callers
    // therefore deal with the Games tab before asking for this list.
    if (spec.IsLandmark == (tab == ::Tab::Landmarks)) shown.push_back(&spec);
  }
  return shown;
}

// A card is ready when the rank is reached and the cost can be paid; otherwise it is dimmed. The
// right end shows either the rank to reach or the cost, and its width is measured first because
// the name gets what is left.
void VillageScene::DrawBuildCard(Gui& gui, const BuildingSpec& spec, Rectangle area) {
  const VillageState& village = App.Village();
  const int need = Ranks::RequiredFor(spec.Kind);
  const bool unlocked = village.Rank >= need;
  const bool ready = unlocked && village.CanAfford(spec.Kind);
  const bool hover = ready && gui.Hovers(area);
  const Color face = !ready ? Theme::PaperDim : hover ? ColorBrightness(Theme::Paper, 0.5f) : Theme::Paper;
  gui.Card(area, 14, face);
  // An empty Placing equals no kind, so no card is outlined unless a building is being placed.
  if (Placing == spec.Kind) Gui::RoundedOutline(area, 14, 4, Theme::Accent);

  // Cards are at most 80 high: the picture is then 64 wide and ends at 72, 12 before the text that
  // starts at 84.
  const float side = area.height - 16;
  const Rectangle place{area.x + 8, area.y + 8, side, side};
  gui.Image(gui.Assets().Picture(BuildingPicture(spec.Kind), gui.OnScreen(place)), place,
            ColorAlpha(Theme::White, ready ? 1 : 0.4f));

  const float edge = area.x + area.width - 14;
  float used = 0;
  if (!unlocked) {
    const std::string reach = "Reach " + Ranks::All()[static_cast<std::size_t>(need)].Name;
    const float size = 24 * gui.Scale();
    used = gui.Measure(gui.Assets().Bold, reach, size).x;
    gui.Text(gui.Assets().Bold, reach, {edge - used, area.y + 10}, size, Theme::InkSoft);
  } else {
    used = DrawCost(gui, spec, edge, area.y + 8);
  }
  // On a card 532 wide this comes to 422 minus the used width: a cost 100 wide leaves 322 for the
  // name, which shrinks to fit.
  const float nameWidth = edge - used - 12 - (area.x + 84);
  gui.Text(gui.Assets().Bold, spec.Name, {area.x + 84, area.y + 6},
           gui.FitSize(gui.Assets().Bold, spec.Name, 26, nameWidth), ready ? Theme::Ink : Theme::InkSoft);
  const std::string line = "+" + std::to_string(spec.Beauty) + " beauty. " + spec.Perk;
  gui.Text(gui.Assets().Regular, line, {area.x + 84, area.y + 44},
           gui.FitSize(gui.Assets().Regular, line, 24, area.width - 100), Theme::InkSoft);

  gui.Name([&] {
    ResourceBag cost;
    cost.Add(spec.Cost);
    return spec.Name + ", costs " + cost.Describe() + (Placing == spec.Kind ? ", chosen" : ", you have enough");
  });
  if (gui.Clickable(area, ready, true)) {
    gui.Play(Cue::ButtonChosen);
    OnBuildingClicked(spec);
  }
}

// Draws the cost from right to left and returns the width it took, 0 for an empty cost. With right
// at 500 and two numbers 14 wide, the first symbol starts at 454, the next entry ends at 442 and
// its symbol starts at 396, so the result is 104.
float VillageScene::DrawCost(Gui& gui, const BuildingSpec& spec, float right, float y) {
  const ResourceBag& store = App.Village().Resources;
  const float size = 26 * gui.Scale();
  float edge = right;
  float left = right;
  // Walked backwards so that the entries read in their listed order from left to right.
  for (auto entry = spec.Cost.rbegin(); entry != spec.Cost.rend(); ++entry) {
    const auto [kind, n] = *entry;
    const std::string number = std::to_string(n);
    const float width = gui.Measure(gui.Assets().Bold, number, size).x;
    // A number the store cannot cover stands out in the accent colour, so the player sees which
    // resource is short.
    gui.Text(gui.Assets().Bold, number, {edge - width, y + 2}, size,
             store.Count(kind) < n ? Theme::Accent : Theme::Ink);
    left = edge - width - 32;
    gui.Image(gui.Assets().Symbol(kind), {left, y, 28, 34}, Theme::White);
    edge = left - 12;
  }
  return right - left;
}

// The order of the cases matters: the card being placed cancels first, then the rank is checked,
// then the cost and a free plot. A locked card, or a full village, only changes the message, while
// a building that costs too much also ends any placing.
void VillageScene::OnBuildingClicked(const BuildingSpec& spec) {
  VillageState& village = App.Village();
  const int need = Ranks::RequiredFor(spec.Kind);
  if (Placing == spec.Kind) {
    CancelPlacing();
  } else if (village.Rank < need) {
    const VillageRank& rank = Ranks::All()[static_cast<std::size_t>(need)];
    Message = "The " + spec.Name + " unlocks when your village reaches " + rank.Name + ", at " +
              std::to_string(rank.Beauty) + " beauty.";
  } else if (village.CanAfford(spec.Kind) && village.HasEmptyPlot()) {
    Placing = spec.Kind;
    Message = "Now click an empty spot for the " + spec.Name + ". Click the card again to cancel.";
    // The search needs no bound because HasEmptyPlot has just held. The ring then waits on the
    // first free plot.
    int first = 0;
    while (village.Plots[static_cast<std::size_t>(first)]) ++first;
    App.Gui->MoveScan(PlotArea(first), App.Gui->ScanIndex());
  } else if (village.CanAfford(spec.Kind)) {
    Message = "Every spot is full. Click something in your village to remove it.";
  } else {
    Placing.reset();
    Message = "You still need " + village.Resources.Shortfall(spec.Cost).Describe("") + " for the " + spec.Name + ".";
  }
}

void VillageScene::CancelPlacing() {
  // Escape and a change of tab call this even when nothing is being placed; the current message
  // must then stay.
  if (!Placing) return;
  Placing.reset();
  Message = "Canceled. Nothing was used.";
}
