/*
 * Tests the game as its host uses it: opened with an optional stored board, asked for the board to
 * save, and played through the table it owns. Game.Open takes the host's stored setup and the
 * board and gives back a scene, while the tests look at the inner scene behind it to see whether
 * the menu or the cards came up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "pairfinder/core/MemorySave.h"
#include "pairfinder/screens/MemoryScene.h"
#include "pairfinder/screens/MenuScene.h"
#include "pairfinder/screens/PairfinderGame.h"
#include "pairfinder/screens/tests/PairfinderFixture.h"

namespace {

using namespace pairfinder;
using pairfindertest::PlainSetup;
using pairfindertest::TwoStrangers;

class GameAdapter : public pairfindertest::PairfinderFixture {
 protected:
  // Uses the fixture's random source, which is ready because the base class is built first.
  PairfinderGame Game{Random};

  // The tests here call Game.Open before they use this, as that call is what hands the game its
  // host.
  MemoryTable& Table() { return *Game.Table; }
};

TEST_F(GameAdapter, NamesItselfForTheShell) {
  EXPECT_EQ(Game.Key(), "pairfinder");
  EXPECT_EQ(Game.Title(), "Pairfinder");
  EXPECT_EQ(Game.House(), "Images/Pairfinder/house.png");
}

TEST_F(GameAdapter, WithoutAReadableBoardItOpensOnTheMenuWithTheRememberedSetup) {
  MemorySetup setup = PlainSetup(PlayMode::CallItOut, 3);
  Host.Stored = MemorySave::Write(setup);
  // Shown face up for looking, its cards would ask for a picture the program does not have.
  MemoryRound looking = MemoryRound::Start(setup, {}, Random);
  looking.IsLooking = true;
  nlohmann::ordered_json unknownCards = MemorySave::Write(looking);
  // Keeps the board well formed and changes only the card names, so that it is refused for its
  // unknown cards and not for its shape.
  for (auto& set : unknownCards["Sets"])
    for (auto& card : set["Cards"]) card = "Xyzzy";
  // No board, one of the wrong shape, and one with unknown cards must all lead to the menu and
  // keep the stored setup.
  for (const std::optional<nlohmann::ordered_json>& board :
       {std::optional<nlohmann::ordered_json>(),
        std::optional<nlohmann::ordered_json>(nlohmann::ordered_json{{"Cards", 3}}),
        std::optional<nlohmann::ordered_json>(unknownCards)}) {
    std::shared_ptr<IScene> scene = Game.Open(Host, board);
    Frame(*scene);
    EXPECT_NE(dynamic_cast<MenuScene*>(Table().Scene.get()), nullptr);
    EXPECT_EQ(Table().Setup, setup);
    EXPECT_FALSE(Game.SaveBoard());
  }
  Host.Stored = nlohmann::ordered_json("not a setup");
  Game.Open(Host, std::nullopt);
  EXPECT_EQ(Table().Setup, MemorySetup{}) << "unreadable choices give a new setup";
}

TEST_F(GameAdapter, AStoredBoardOpensOnItsCardsAsTheyWere) {
  MemoryRound round = MemoryRound::Start(PlainSetup(PlayMode::TakingTurns), {}, Random);
  // Two cards of different sets, so that turning both gives a miss that is still showing when the
  // round is saved.
  const auto [a, b] = TwoStrangers(round);
  (void)round.Flip(a, {});
  (void)round.Flip(b, {});
  ASSERT_TRUE(round.IsMissShowing());

  std::shared_ptr<IScene> scene = Game.Open(Host, MemorySave::Write(round));
  Frame(*scene);
  auto* play = dynamic_cast<MemoryScene*>(Table().Scene.get());
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(*play->Round, round);
  EXPECT_FLOAT_EQ(play->Progress[static_cast<std::size_t>(a)], 1.0f) << "open cards show without turning";
  EXPECT_EQ(play->Message, "Not a set this time. Look as long as you like.");
  // Opening and saving again must give the same data, so nothing is lost or changed by a restart.
  EXPECT_EQ(Game.SaveBoard(), MemorySave::Write(round));
}

TEST_F(GameAdapter, AFinishedRoundLeavesNoBoardToSave) {
  Host.Stored = MemorySave::Write(PlainSetup());
  std::shared_ptr<IScene> scene = Game.Open(Host, std::nullopt);
  Table().StartRound();
  EXPECT_TRUE(Game.SaveBoard());
  Frame(*scene);
  // The cast to a reference throws if the play screen is not in front, so a wrong scene fails the
  // test here.
  dynamic_cast<MemoryScene&>(*Table().Scene).Finish(gui);
  EXPECT_EQ(DialogTitle(), "Game over");
  EXPECT_FALSE(Game.SaveBoard());
}

TEST_F(GameAdapter, SurpriseMeStoresTheDrawnChoicesBeforeDealing) {
  Host.Stored = MemorySave::Write(PlainSetup());
  Game.Open(Host, std::nullopt);
  const MemorySetup before = Table().Setup;
  // Leaves only the calls made by SurpriseMe in the log, whose order is checked below: the choices
  // first, then the board.
  Host.Log.clear();
  Table().SurpriseMe();
  EXPECT_NE(Table().Setup, before);
  EXPECT_EQ(MemorySave::ReadSetup(Host.Stored), Table().Setup);
  EXPECT_EQ(Host.Log, (std::vector<std::string>{"Choices", "BoardChanged"}));
  ASSERT_NE(Table().Round, nullptr);
  EXPECT_EQ(Table().Round->SetSize, Table().Setup.SetSize);
}

TEST_F(GameAdapter, EveryNewInnerScreenStartsTheRingOnItsFirstTarget) {
  // Cards shown first for looking (the default) cannot be turned: the first move is "I'm ready".
  for (const bool lookFirst : {false, true}) {
    SCOPED_TRACE(lookFirst ? "look first" : "no look");
    gui.SetScanSeconds(100);
    MemorySetup setup = PlainSetup();
    setup.LookFirst = lookFirst;
    Host.Stored = MemorySave::Write(setup);
    std::shared_ptr<IScene> scene = Game.Open(Host, std::nullopt);
    Frame(*scene);
    ClickLabel(*scene, "Play");
    // Puts the ring on another button before the play screen's first frame, to show that the new
    // screen places it itself.
    gui.MoveScan(MemoryScene::EndArea, 0);
    Frame(*scene);
    ASSERT_TRUE(gui.ScanArea().has_value()) << "placed anew when the play screen came";
    // Shows that the back button is among the targets, so the next check means that the ring
    // passed it over.
    EXPECT_TRUE(std::ranges::any_of(gui.Targets(),
                                    [](Rectangle target) { return Gui::SameArea(target, MemoryScene::BackArea); }));
    EXPECT_FALSE(Gui::SameArea(*gui.ScanArea(), MemoryScene::BackArea)) << "a press at once never leaves the round";
    const auto* memory = dynamic_cast<const MemoryScene*>(Table().Scene.get());
    ASSERT_NE(memory, nullptr);
    // With the look first the ring starts on the button that ends the looking, otherwise on the
    // first card.
    EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), lookFirst ? MemoryScene::CarryOnArea : memory->CardRect(0)));
  }
}

}  // namespace
