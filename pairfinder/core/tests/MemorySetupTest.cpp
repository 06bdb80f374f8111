/*
 * Checks the choices made before a round: the grid that follows from the set size, the category
 * that follows from the face, the player list and its looks, and the repair of values out of
 * range. The fields can be set freely, so a test often puts in a value first and then calls the
 * method that brings the rest into line. Expected names and looks follow from the order of the
 * looks, from Circle to Cross, and from the number of players at that moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>

#include "pairfinder/core/MemorySetup.h"

namespace pairfinder {
namespace {

TEST(MemorySetup, SetSizeGivesTheGrid) {
  struct Case {
    int setSize, columns, rows, cards, sets;
  };
  // The number of sets is cards divided by set size: 12 / 3 = 4. Twelve cards cannot be dealt in
  // fives, so size 5 has its own grid of 5 by 2, giving 10 / 5 = 2 sets.
  for (const Case& c : {Case{2, 4, 3, 12, 6}, Case{3, 4, 3, 12, 4}, Case{4, 4, 3, 12, 3}, Case{5, 5, 2, 10, 2}}) {
    MemorySetup setup;
    setup.SetSize = c.setSize;
    EXPECT_EQ(setup.Shape(), std::make_pair(c.columns, c.rows)) << c.setSize;
    EXPECT_EQ(setup.CardCount(), c.cards) << c.setSize;
    EXPECT_EQ(setup.SetCount(), c.sets) << c.setSize;
  }
}

TEST(MemorySetup, NewSetupHasTheDefaultChoices) {
  const MemorySetup setup;
  EXPECT_EQ(setup.Mode, PlayMode::Alone);
  EXPECT_EQ(setup.Kind, SetKind::BelongTogether);
  EXPECT_EQ(setup.Face, CardFace::Pictures);
  EXPECT_EQ(setup.Pack, "Nature");
  EXPECT_TRUE(setup.LookFirst);
  EXPECT_TRUE(setup.SurpriseCards);
  EXPECT_EQ(setup.Players,
            (std::vector<MemoryPlayer>{{"Player 1", PlayerLook::Circle}, {"Player 2", PlayerLook::Triangle}}));
}

// Changing Face leaves Pack alone until FitCategory is called. A pack the face offers is kept;
// otherwise the first one offered is taken. So going to Letters and back ends at Nature, as the
// earlier Food is not remembered.
TEST(MemorySetup, FitCategoryFollowsTheFace) {
  MemorySetup setup;
  setup.Pack = "Food";
  setup.Face = CardFace::Words;
  setup.FitCategory();
  EXPECT_EQ(setup.Pack, "Food");
  setup.Face = CardFace::Letters;
  setup.FitCategory();
  EXPECT_EQ(setup.Pack, "Letters");
  EXPECT_EQ(setup.Categories(), std::vector<std::string>{"Letters"});
  setup.Face = CardFace::Words;
  setup.FitCategory();
  EXPECT_EQ(setup.Pack, "Nature");
  EXPECT_EQ(setup.Categories(), (std::vector<std::string>{"Nature", "Food"}));
}

TEST(MemorySetup, AddPlayerNumbersByCountWithANameNoOneHasAndTakesTheFirstFreeLook) {
  MemorySetup setup;
  setup.AddPlayer();
  EXPECT_EQ(setup.Players.back(), (MemoryPlayer{"Player 3", PlayerLook::Square}));
  // Removing Player 2 leaves two players, so the next number would be 3. That name is taken, which
  // gives Player 4, and the Triangle just freed is the first free look.
  setup.RemovePlayer(1);
  setup.AddPlayer();
  EXPECT_EQ(setup.Players, (std::vector<MemoryPlayer>{{"Player 1", PlayerLook::Circle},
                                                      {"Player 3", PlayerLook::Square},
                                                      {"Player 4", PlayerLook::Triangle}}));
  // With three players the next number is 4, but Player 4 and now Player 5 are in use, so the new
  // one becomes Player 6.
  setup.Players[0].Name = "Player 5";  // typed by hand
  setup.AddPlayer();
  EXPECT_EQ(setup.Players.back().Name, "Player 6");
}

TEST(MemorySetup, PlayerListStaysBetweenTwoAndSix) {
  MemorySetup setup;
  setup.RemovePlayer(0);
  EXPECT_EQ(setup.Players.size(), 2u);
  // Four of these ten calls fill the list from two to six; the others must change nothing. Six
  // players then use up the six looks.
  for (int i = 0; i < 10; ++i) setup.AddPlayer();
  ASSERT_EQ(setup.Players.size(), 6u);
  EXPECT_EQ(setup.Players.back(), (MemoryPlayer{"Player 6", PlayerLook::Cross}));
  for (PlayerLook look : MemorySetup::Looks()) EXPECT_FALSE(setup.IsFree(look));
  setup.RemovePlayer(6);  // no such player
  EXPECT_EQ(setup.Players.size(), 6u);
}

TEST(MemorySetup, ChangeLookTakesTheNextFreeLookWrappingRound) {
  struct Case {
    std::vector<PlayerLook> others;
    PlayerLook before, after;
  };
  using L = PlayerLook;
  // The search starts after the current look. In the first case it runs from Cross round to
  // Circle, which is taken, and stops at Triangle. When the other five looks are in use, as in the
  // third, the player keeps the one they have.
  const std::vector<Case> cases{
      {{L::Circle}, L::Cross, L::Triangle},
      {{L::Triangle, L::Square}, L::Circle, L::Diamond},
      {{L::Circle, L::Triangle, L::Square, L::Diamond, L::Star}, L::Cross, L::Cross},
      {{L::Star}, L::Diamond, L::Cross},
  };
  for (const Case& c : cases) {
    MemorySetup setup;
    setup.Players = {{"Me", c.before}};
    for (PlayerLook look : c.others) setup.Players.push_back({"Other", look});
    setup.ChangeLook(0);
    EXPECT_EQ(setup.Players[0].Look, c.after) << static_cast<int>(c.before);
  }
}

TEST(MemorySetup, RepairBringsAWildSetupIntoRange) {
  MemorySetup setup;
  setup.SetSize = 9;
  setup.Face = static_cast<CardFace>(9);
  setup.Pack = "Letters";
  setup.Mode = PlayMode::TakingTurns;
  setup.Kind = SetKind::SamePicture;
  setup.Players.clear();
  // Eight players share six looks, so the last two repeat Circle and Triangle. Repair keeps the
  // first six, whose looks all differ.
  for (int i = 0; i < 8; ++i)
    setup.Players.push_back({"P" + std::to_string(i), MemorySetup::Looks()[static_cast<std::size_t>(i % 6)]});
  setup.Repair();
  EXPECT_EQ(setup.SetSize, 5);
  EXPECT_EQ(setup.Face, CardFace::Pictures);
  // The category is judged by the mended face: Pictures does not offer Letters, so its first
  // category is used.
  EXPECT_EQ(setup.Pack, "Nature");
  EXPECT_EQ(setup.Mode, PlayMode::TakingTurns);
  EXPECT_EQ(setup.Kind, SetKind::SamePicture);
  ASSERT_EQ(setup.Players.size(), 6u);
  EXPECT_EQ(setup.Players[5].Name, "P5");
}

TEST(MemorySetup, RepairMendsValuesThatTheScreensCannotShow) {
  MemorySetup setup;
  setup.SetSize = -4;
  setup.Mode = static_cast<PlayMode>(7);
  setup.Kind = static_cast<SetKind>(-1);
  setup.Face = CardFace::Letters;
  setup.Pack = "";
  // A cast can give an enumeration a number that no member has. Look 40 is replaced by the first
  // free one, Triangle, because the first player holds Circle.
  setup.Players = {{"", PlayerLook::Circle}, {"Ann", static_cast<PlayerLook>(40)}};
  setup.Repair();
  EXPECT_EQ(setup.SetSize, 2);
  EXPECT_EQ(setup.Mode, PlayMode::Alone);
  EXPECT_EQ(setup.Kind, SetKind::BelongTogether);
  EXPECT_EQ(setup.Pack, "Letters");
  EXPECT_EQ(setup.Players,
            (std::vector<MemoryPlayer>{{"Player 1", PlayerLook::Circle}, {"Ann", PlayerLook::Triangle}}));
}

// The added player is numbered and given a look in the same way as by AddPlayer.
TEST(MemorySetup, RepairFillsUpToTwoPlayers) {
  MemorySetup setup;
  setup.Players = {{"Solo", PlayerLook::Circle}};
  setup.Repair();
  EXPECT_EQ(setup.Players,
            (std::vector<MemoryPlayer>{{"Solo", PlayerLook::Circle}, {"Player 2", PlayerLook::Triangle}}));
}

TEST(MemorySetup, SurpriseMeAlwaysChangesKindSizeOrCategory) {
  std::mt19937 random(7);
  MemorySetup setup;
  setup.Mode = PlayMode::CallItOut;
  setup.LookFirst = false;
  const auto players = setup.Players;
  std::map<std::pair<CardFace, std::string>, int> games;
  std::set<int> sizes;
  for (int draw = 0; draw < 400; ++draw) {
    const MemorySetup before = setup;
    setup.SurpriseMe(random);
    // A new face alone does not count as a change, since kind, size or category must differ from
    // the draw before.
    EXPECT_TRUE(setup.Kind != before.Kind || setup.SetSize != before.SetSize || setup.Pack != before.Pack);
    const auto& categories = MemorySetup::CategoriesFor(setup.Face);
    EXPECT_NE(std::find(categories.begin(), categories.end(), setup.Pack), categories.end());
    ++games[{setup.Face, setup.Pack}];
    sizes.insert(setup.SetSize);
  }
  // Pictures and Words have two categories each and Letters has one, which makes 5 games. The 400
  // draws leave ample room for each to turn up.
  EXPECT_EQ(games.size(), 5u);
  EXPECT_EQ(sizes, (std::set<int>{2, 3, 4, 5}));
  EXPECT_EQ(setup.Mode, PlayMode::CallItOut);
  EXPECT_FALSE(setup.LookFirst);
  EXPECT_TRUE(setup.SurpriseCards);
  EXPECT_EQ(setup.Players, players);
}

}  // namespace
}  // namespace pairfinder
