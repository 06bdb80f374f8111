// The announcement of a new rank and of the buildings it unlocks.
#include <string>

#include "app/App.h"
#include "app/VillageScene.h"
#include "village/Buildings.h"

// The ranks must not be empty, because the last one names the rank reached; Frame calls this only
// when TryRankUp returned some. Several ranks gained at once share one dialog.
void VillageScene::CelebrateRank(const std::vector<VillageRank>& ranks) {
  App.Gui->Play(Cue::RankReached);
  const VillageState& village = App.Village();
  std::vector<const BuildingSpec*> unlocked;
  for (const VillageRank& rank : ranks)
    if (rank.Unlocks) unlocked.push_back(&Buildings::Get(*rank.Unlocks));
  std::string names;
  // The separator goes before each name but the first, giving "A, B" for two buildings.
  for (const BuildingSpec* spec : unlocked) names += (names.empty() ? "" : ", ") + spec->Name;

  std::string message =
      "It has reached the rank of " + ranks.back().Name + ", with " + std::to_string(village.Beauty()) + " beauty.";
  if (!unlocked.empty()) {
    // With unlocks on both tabs, the last one decides which tab opens.
    Tab = unlocked.back()->IsLandmark ? ::Tab::Landmarks : ::Tab::Amenities;
    Message = "New on the right: " + names + ".";
    message += "\nNew for your village: " + names + ".";
  }
  if (auto next = village.NextRank())
    message += "\nReach " + next->Name + " at " + std::to_string(next->Beauty) + " beauty for the next surprise.";
  App.Gui->ShowDialog("Your village has grown!", std::move(message), {{"Wonderful", [] {}, true}});
}
