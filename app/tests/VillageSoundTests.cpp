// The village's sounds: a building placed and removed, and a rank reached.
#include <string>
#include <vector>

#include "app/tests/AppFixture.h"
#include "ui/tests/HeardSounds.h"

namespace apptest {
namespace {

using Heard = std::vector<std::string>;
using K = BuildingKind;

// A bare Take() throws away what was heard so far, so the next Take() returns just the sounds of
// the step in between. The tests compare the whole list, so one extra sound fails them too.
class VillageSound : public AppTest {
 protected:
  void SetUp() override { headless::UseAudio(); }
  Heard Take() { return uitest::HeardSince(*app->Sounds, Mark); }
  std::size_t Mark = 0;
};

TEST_F(VillageSound, PlacingAndRemovingABuildingEachSound) {
  Start([](SaveData& data) {
    data.Village.Plots[0] = K::Fence;
    data.Village.Resources.Add(ResourceBag::Of({{Resource::Blossom, 3}, {Resource::Seed, 1}}).Counts);
  });
  ClickOn("Amenities");
  ClickOn("Flower bed");
  // Drops the sounds of the two clicks above, leaving only the placing to be compared.
  Take();
  ClickPlot(7);
  ASSERT_EQ(app->Village().Plots[7], K::FlowerBed);
  EXPECT_EQ(Take(), Heard{"BuildingPlaced"}) << "the card's button gives way to the building";

  headless::AdvanceClock(0.5);  // news within a moment of other news would be of the same moment
  ClickPlot(7);
  ClickOn("Remove it");
  ASSERT_FALSE(app->Village().Plots[7].has_value());
  EXPECT_EQ(Take(), Heard{"BuildingRemoved"});
}

TEST_F(VillageSound, AHouseAGameCardAndABuildingCardAnswerWithTheButtonsTick) {
  Start([](SaveData& data) { data.Village.Resources.Add(ResourceBag::Of({{Resource::Blossom, 3}}).Counts); }, 2);
  const int count = static_cast<int>(app->Games.size());
  ASSERT_GT(count, 0);
  struct Case {
    const char* What;
    Rectangle Area;
  };
  const Case cases[] = {
      {"a house on the meadow", VillageScene::HouseArea(0, count)},
      {"a game's card beside its button", VillageScene::GameCardArea(0, count)},
  };
  for (const Case& c : cases) {
    Take();
    // Clicks 20 in from the left edge at half height, so the card is hit beside its button.
    ClickAt({c.Area.x + 20, c.Area.y + c.Area.height / 2});
    EXPECT_NE(app->Game, nullptr) << c.What;
    EXPECT_EQ(Take(), Heard{"ButtonChosen"}) << c.What;
    // Back to the village before the next case: otherwise Game would still be set by this one, and
    // the next check would pass without its click opening anything.
    app->Leave();
    Frame();
  }
  ClickOn("Amenities");
  Take();
  ClickOn("Flower bed");
  EXPECT_EQ(Take(), Heard{"ButtonChosen"}) << "a building card chosen";
}

TEST_F(VillageSound, ARankReachedPlaysItsPhraseOnce) {
  Start([](SaveData& data) {
    for (int plot = 0; plot < 7; ++plot) data.Village.Plots[static_cast<std::size_t>(plot)] = K::Pagoda;
  });
  ASSERT_TRUE(app->Gui->Dialog().has_value());
  Frame();
  // Nothing was taken before this, so Mark is still 0 and the list covers everything since the
  // start.
  EXPECT_EQ(Take(), Heard{"RankReached"}) << "two ranks at once are one phrase";
}

}  // namespace
}  // namespace apptest
