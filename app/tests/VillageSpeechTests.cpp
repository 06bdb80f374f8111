// The village by ear: what the focus ring says on each of the village's
// targets, the advice line, and F8.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/AppFixture.h"
#include "platform/HeadlessSpeech.h"

namespace apptest {
namespace {

using Lines = std::vector<std::string>;

// Each test starts with a Tea house on plot index 6 and a store of 5 Bamboo, 2 Stone and 1 Sun.
// The spoken texts expected below depend on these numbers.
class VillageSpeechTest : public AppTest {
 protected:
  void SetUp() override {
    headless::UseSpeech();
    Start(
        [](SaveData& data) {
          data.Settings.Speech = true;
          Build(data, BuildingKind::TeaHouse, {6});
          data.Village.Resources.Add(
              std::map<Resource, int>{{Resource::Bamboo, 5}, {Resource::Stone, 2}, {Resource::Sun, 1}});
        },
        3);
    // A fixed resting place for the pointer. Tests that click bring it back here before they tab,
    // so it does not stay on the clicked target.
    headless::SetMousePosition({1590, 990});
    Frame();
  }
  // The moves said while Tab goes once round the screen.
  Lines RoundOfTabs() {
    // Stops when the first text is heard again, so a full round holds that text twice: targets A,
    // B, C give A, B, C, A. The limit of 40 presses ends a round that never comes back to its
    // start.
    Lines moves;
    for (int i = 0; i < 40; ++i) {
      const std::size_t before = headless::SpokenLines().size();
      Press(KEY_TAB);
      for (std::size_t j = before; j < headless::SpokenLines().size(); ++j)
        if (headless::SpokenLines()[j].Kind == platform::SpeechKind::Move)
          moves.push_back(headless::SpokenLines()[j].Text);
      // With a single move, back and front are the same element, so a round needs at least two.
      if (moves.size() > 1 && moves.back() == moves.front()) break;
    }
    return moves;
  }
  static bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(VillageSpeechTest, EveryTargetOfTheGamesTabIsSaidByNameAndState) {
  const Lines moves = RoundOfTabs();
  // Whole lines are compared, not parts of them. The building on plot index 6 is spoken as plot 7,
  // because the spoken numbers start at 1.
  for (const char* expected : {"Jadestack, Play", "Pairfinder, Play", "Quadrille, Play", "Games tab, chosen",
                               "Amenities tab", "Landmarks tab", "Plot 7, Tea house", "Settings"})
    EXPECT_TRUE(Has(moves, expected)) << expected;
  for (const std::string& move : moves) EXPECT_FALSE(move.empty());
}

TEST_F(VillageSpeechTest, ABuildingCardSaysItsCostAndTheAdviceLineIsSaidWhenItChanges) {
  ClickOn("Amenities");
  headless::SetMousePosition({1590, 990});
  Frame();
  const Lines moves = RoundOfTabs();
  EXPECT_TRUE(Has(moves, "Amenities tab, chosen"));
  // The store of 5, 2 and 1 covers the cost of 3, 2 and 1. Stone and Sun match exactly, so this
  // also checks that just enough counts as enough.
  EXPECT_TRUE(Has(moves, "Tea house, costs 3 Bamboo, 2 Stone, 1 Sun, you have enough"));

  // Counted after the round of tabs, so only lines spoken from the click onwards are looked at.
  const std::size_t before = headless::SpokenLines().size();
  ClickOn("Tea house");
  Frame();
  Lines events;
  for (std::size_t j = before; j < headless::SpokenLines().size(); ++j)
    if (headless::SpokenLines()[j].Kind == platform::SpeechKind::Event)
      events.push_back(headless::SpokenLines()[j].Text);
  EXPECT_EQ(events, Lines{"Now click an empty spot for the Tea house. Click the card again to cancel."});
}

TEST_F(VillageSpeechTest, AfterARemovalPutItBackNamesTheBuildingAndEveryTargetHasAName) {
  ClickPlot(6);
  ClickOn("Remove it");
  headless::SetMousePosition({1590, 990});
  Frame();
  const Lines moves = RoundOfTabs();
  EXPECT_TRUE(Has(moves, "Put it back, Tea house")) << ::testing::PrintToString(moves);
  EXPECT_TRUE(Has(moves, "Records"));
  for (const std::string& move : moves) EXPECT_FALSE(move.starts_with("Target ")) << "unnamed: " << move;
}

TEST_F(VillageSpeechTest, F8SaysTheVillageTheRankTheSeasonAndTheStore) {
  const std::size_t before = headless::SpokenLines().size();
  Press(KEY_F8);
  // Exactly one new line is required, which makes back() below the answer to F8 and not an older
  // line.
  ASSERT_EQ(headless::SpokenLines().size(), before + 1);
  const std::string said = headless::SpokenLines().back().Text;
  // Only the start and the closing part are compared. What is said between them is free to change.
  EXPECT_TRUE(said.starts_with("Village, ")) << said;
  EXPECT_NE(said.find("The Games tab. Spring, year 1. In store: 5 Bamboo, 2 Stone, 1 Sun."), std::string::npos) << said;
}

}  // namespace
}  // namespace apptest
