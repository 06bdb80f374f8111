// The 18 plots: drawing them, placing a building, and removing one.
#include <string>

#include "app/App.h"
#include "app/VillageScene.h"
#include "platform/Desktop.h"
#include "ui/Theme.h"
#include "village/Buildings.h"
#include "village/Records.h"

// The pulse is advanced once a frame and its opacity is shared by all plots, so their outlines
// breathe together. Stopping it while nothing is being placed makes the next placing begin at full
// strength.
void VillageScene::DrawPlots(Gui& gui) {
  if (Placing)
    PulseAlpha = Pulse.Alpha(gui, FrameHasEvents());
  else
    Pulse.Stop();
  ScanGrid grid(gui);
  for (int i = 0; i < VillageState::PlotCount; ++i) {
    // Plots with the same top edge form one row of the scan grid: plots 0 to 5 lie at 546, 6 to 11
    // at 686 and 12 to 17 at 826.
    grid.Row(static_cast<int>(PlotArea(i).y));
    DrawPlot(gui, i);
  }
}

void VillageScene::DrawPlot(Gui& gui, int i) {
  const Rectangle r = PlotArea(i);
  const std::optional<BuildingKind> building = App.Village().Plots[static_cast<std::size_t>(i)];
  // An empty plot reacts to the pointer only while a building is being placed.
  const bool active = building.has_value() || Placing.has_value();
  const bool hovered = active && gui.Hovers(r);
  Gui::RoundedRect(r, 16, hovered ? Theme::MistStrong : Theme::Mist);
  Gui::RoundedOutline(r, 16, 3, Theme::InkFaint);
  if (building) {
    DrawEllipse(static_cast<int>(r.x + 65), static_cast<int>(r.y + 130 - 22), 48.1f, 10, Theme::Shadow);
    const Rectangle picture = PlotPicture(i);
    gui.Image(gui.Assets().Picture(BuildingPicture(*building), gui.OnScreen(picture)), picture, Theme::White);
  } else if (Placing) {
    const Rectangle ring = Gui::Inset(r, 3, 3);
    Gui::RoundedOutline(ring, 14, 4, ColorAlpha(Theme::Accent, PulseAlpha));
    const char* label = "Put it here";
    // The label may take 106 of the plot's 130, which leaves 12 on each side once it is centred.
    const float size = gui.FitSize(gui.Assets().Bold, label, 24, 130 - 24);
    const Vector2 measured = gui.Measure(gui.Assets().Bold, label, size);
    gui.Text(gui.Assets().Bold, label, {r.x + (r.width - measured.x) / 2, r.y + (r.height - measured.y) / 2}, size,
             Theme::Ink);
  }
  gui.Name([&] {
    return "Plot " + std::to_string(i + 1) + ", " + (building ? Buildings::Get(*building).Name : std::string("empty"));
  });
  if (gui.Clickable(r, active, true)) OnPlotClicked(i);
}

// While placing, a taken plot only gives a message and the placing goes on, so a stray click opens
// no remove dialog. Otherwise a building offers its removal and an empty plot explains what to do.
void VillageScene::OnPlotClicked(int plot) {
  const std::optional<BuildingKind> building = App.Village().Plots[static_cast<std::size_t>(plot)];
  if (Placing) {
    if (building)
      Message = "That spot is taken. Choose an empty one.";
    else
      Build(*Placing, plot);
  } else if (building) {
    AskToClear(plot, Buildings::Get(*building));
  } else {
    // The Games tab lists nothing to build; an open Landmarks tab is left as it is.
    if (Tab == ::Tab::Games) Tab = ::Tab::Amenities;
    Message = "Choose something on the right, then click an empty spot.";
  }
}

// When TryBuild refuses, nothing changes, not even the placing. The kind is taken by value because
// the caller passes the content of Placing, which is reset here before the end.
void VillageScene::Build(BuildingKind kind, int plot) {
  if (!App.Village().TryBuild(kind, plot)) return;
  App.Records().NoteBuilt(App.Village());
  // A new building ends the offer to put back the one removed before.
  Undo.Drop();
  App.Gui->Play(Cue::BuildingPlaced);
  const BuildingSpec& spec = Buildings::Get(kind);
  Placing.reset();
  Message = spec.Name + " added: +" + std::to_string(spec.Beauty) + " beauty.";
  App.SaveDue = true;
  // Off the new building, one press from its remove dialog, back to the list.
  RingToList(*App.Gui);
}

// The removal runs later, when the dialog's button is pressed, so the callback keeps its own
// copies of the plot and the name.
void VillageScene::AskToClear(int plot, const BuildingSpec& spec) {
  const std::string name = spec.Name;
  App.Gui->ShowDialog(name,
                      "+" + std::to_string(spec.Beauty) + " beauty. " + spec.Perk +
                          ".\nIf you remove it, you do not get the resources back.",
                      {{"Keep it", [] {}, true},
                       {.Label = "Remove it",
                        .OnClick =
                            [this, plot, name] {
                              // A removal that fails leaves the message alone and asks for no
                              // save.
                              if (!Undo.Remove(App.Village(), plot)) return;
                              App.Gui->Play(Cue::BuildingRemoved);
                              Message = name + " removed.";
                              App.SaveDue = true;
                            },
                        .Irreversible = true}});
}

void VillageScene::PutBack() {
  // Taken before the undo is carried out, since the building's kind is still needed for the
  // message afterwards.
  const std::optional<RemovalUndo::Removal> removal = Undo.Offered();
  if (!removal || !Undo.PutBack(App.Village())) return;
  App.Gui->Play(Cue::BuildingPlaced);
  const BuildingSpec& spec = Buildings::Get(removal->Kind);
  Message = spec.Name + " is back: +" + std::to_string(spec.Beauty) + " beauty.";
  // The last empty plot taken again leaves nowhere to place a building chosen meanwhile.
  if (!App.Village().HasEmptyPlot()) Placing.reset();
  App.SaveDue = true;
}
