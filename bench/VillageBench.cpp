// The village screen: a new village, a full one with the Amenities tab open,
// one with a building being placed, and the settings dialog over it.
#include "app/Tab.h"
#include "app/VillageScene.h"
#include "bench/AppScreen.h"
#include "bench/TypicalPlay.h"
#include "village/Buildings.h"
#include "village/SaveData.h"

namespace screens {

namespace {

VillageScene& Village(App& app) { return dynamic_cast<VillageScene&>(*app.Scene); }

std::unique_ptr<ScreenRun> EmptyVillage() {
  auto run = std::make_unique<AppScreen>();
  PointAt(500, 600);
  return run;
}

std::unique_ptr<ScreenRun> FullVillage() {
  auto run = std::make_unique<AppScreen>([](SaveData& data) { data.Village = typical::FullVillage(); });
  Village(*run->App).Tab = Tab::Amenities;
  PointAt(500, 600);
  return run;
}

// A building waiting for a plot, with the pointer trembling over plot 7 so
// that the free plots' pulse never comes to rest.
std::unique_ptr<ScreenRun> Placing(bool onlyPlotSevenFree) {
  auto run = std::make_unique<AppScreen>([onlyPlotSevenFree](SaveData& data) {
    if (onlyPlotSevenFree) data.Village = typical::FullVillage();
    data.Village.Plots[7].reset();
    data.Village.Resources.Add(ResourceBag::Of({{Resource::Blossom, 9}, {Resource::Seed, 9}}).Counts);
  });
  VillageScene& village = Village(*run->App);
  village.Tab = Tab::Amenities;
  village.OnBuildingClicked(Buildings::Get(BuildingKind::FlowerBed));
  const Rectangle plot = VillageScene::PlotArea(7);
  PointAt(plot.x + plot.width / 2, plot.y + plot.height / 2);
  run->OnRefresh = [plot, step = 0](App&) mutable {
    PointAt(plot.x + plot.width / 2 + static_cast<float>(++step % 2), plot.y + plot.height / 2);
  };
  return run;
}

std::unique_ptr<ScreenRun> PlacingBuilding() { return Placing(true); }
std::unique_ptr<ScreenRun> PlacingOnAnEmptyVillage() { return Placing(false); }

std::unique_ptr<ScreenRun> SettingsDialog() {
  auto run = std::make_unique<AppScreen>([](SaveData& data) { data.Village = typical::FullVillage(); });
  run->App->OpenSettings();
  run->App->Frame();
  PointAt(800, 500);
  return run;
}

const bool registered = AddScreen("Village/Empty", EmptyVillage) && AddScreen("Village/Full", FullVillage) &&
                        AddScreen("Village/Placing", PlacingBuilding) &&
                        AddScreen("Village/PlacingEmpty", PlacingOnAnEmptyVillage) &&
                        AddScreen("Settings", SettingsDialog);

}  // namespace

}  // namespace screens
