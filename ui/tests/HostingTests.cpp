// The window as a game's host: opening a game with its board, the messages,
// the remembered choices and keeping the board in the save.
#include <gtest/gtest.h>

#include "ui/tests/TestWindow.h"
#include "village/SaveFormat.h"

namespace shelltest {
namespace {

using json = nlohmann::ordered_json;

// Gives each test a newly started window and one fake game, whose default key is "pairfinder"; the
// stored boards and choices below are looked up under that key.
class Hosting : public WindowTest {
 protected:
  void SetUp() override { window = StartPlain(); }
  std::unique_ptr<TestWindow> window;
  FakeGame game;
};

TEST_F(Hosting, PlayOpensTheGameWithItsSavedBoard) {
  const json board = {{"Cards", {1, 2, 3}}};
  window->Data().Games["pairfinder"] = board;
  EXPECT_TRUE(window->HasUnfinishedRound(game));
  window->Play(game);
  EXPECT_EQ(window->Game, &game);
  EXPECT_EQ(window->Scene, game.Scene);
  EXPECT_EQ(game.Host, window.get());
  EXPECT_EQ(game.OpenedWith, board);
  EXPECT_TRUE(window->SaveDue);

  // A game with another key finds no stored board, so it opens with none even though pairfinder's
  // is in the same data.
  FakeGame fresh("quadrille", "Quadrille", "Images/Quadrille/clubhouse.png");
  EXPECT_FALSE(window->HasUnfinishedRound(fresh));
  window->Play(fresh);
  EXPECT_FALSE(fresh.OpenedWith.has_value());
}

struct SendCase {
  const char* Name;
  GameMessage Message;
  bool Refused;
  int BambooAfter;  // the store holds 2 Bamboo before
  // gtest finds this by argument-dependent lookup and prints the case's name in place of its raw
  // bytes.
  friend void PrintTo(const SendCase& c, std::ostream* out) { *out << c.Name; }
};

// Adds the parameter to the Hosting fixture, so each case starts with its own window and game.
class Sending : public Hosting, public ::testing::WithParamInterface<SendCase> {};

TEST_P(Sending, AppliedMessagesMarkTheSaveAndRefusedOnesChangeNothing) {
  const SendCase& c = GetParam();
  window->Data().Village.Resources.Add(Resource::Bamboo, 2);
  window->Play(game);
  // Play has already marked the save as due; clearing the flag lets the check below see the effect
  // of Send alone.
  window->SaveDue = false;
  const int seasons = window->Data().Village.SeasonsPlayed;
  // Accepts is asked before Send because Send changes the store: taking back 2 of 2 Bamboo is
  // accepted now, but would not be covered afterwards.
  EXPECT_EQ(window->Accepts(c.Message), !c.Refused);
  EXPECT_EQ(window->Send(c.Message), c.Refused ? Delivery::Refused : Delivery::Applied);
  EXPECT_EQ(window->SaveDue, !c.Refused);
  // A resource may have no entry at all, and at() would throw for it, so a missing one counts as
  // 0.
  EXPECT_EQ(window->Store().contains(Resource::Bamboo) ? window->Store().at(Resource::Bamboo) : 0, c.BambooAfter);
  if (c.Refused) {
    EXPECT_EQ(window->Data().Village.SeasonsPlayed, seasons);
  }
}

ResourceBag Bamboo(int n) { return ResourceBag::Of({{Resource::Bamboo, n}}); }

// Each case starts from 2 Bamboo: earning 3 gives 5, taking back 2 gives 0, and taking back 3 is
// refused and leaves 2. The default GameMessage holds its first alternative, which carries no
// message and is refused.
INSTANTIATE_TEST_SUITE_P(Messages, Sending,
                         ::testing::Values(SendCase{"Earned", Earned{Bamboo(3)}, false, 5},
                                           SendCase{"TakenBackCovered", TakenBack{Bamboo(2)}, false, 0},
                                           SendCase{"TakenBackTooLarge", TakenBack{Bamboo(3)}, true, 2},
                                           SendCase{"BoardChanged", BoardChanged{}, false, 2},
                                           SendCase{"RoundFinished", RoundFinished{Bamboo(1)}, false, 3},
                                           SendCase{"NoMessage", GameMessage{}, true, 2}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(Hosting, ChoicesAreRememberedPerGameAndForgottenWithNone) {
  window->Play(game);
  EXPECT_FALSE(window->Choices().has_value());
  window->SaveDue = false;
  window->Choices(json{{"Players", 3}});
  EXPECT_TRUE(window->SaveDue);
  EXPECT_EQ(window->Choices(), json({{"Players", 3}}));

  FakeGame other("quadrille", "Quadrille", "Images/Quadrille/clubhouse.png");
  window->Play(other);
  EXPECT_FALSE(window->Choices().has_value());

  window->Play(game);
  // No value removes the game's entry instead of storing an empty one, which is why the saved file
  // is read back and checked for the key.
  window->Choices(std::nullopt);
  window->Save();
  std::optional<SaveData> saved = SaveFormat::Read(ReadText(SavePath));
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->Choices.contains("pairfinder"));
}

TEST_F(Hosting, EverySaveKeepsOrDropsTheCurrentGamesBoard) {
  window->Play(game);
  game.Board = json{{"Turn", 4}};
  window->Frame();  // Play marked the save as due
  std::optional<SaveData> saved = SaveFormat::Read(ReadText(SavePath));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->Games["pairfinder"], json({{"Turn", 4}}));

  // A game without a board must lose its old entry at the next save; otherwise the finished round,
  // {"Turn", 4}, would still count as unfinished.
  game.Board.reset();
  EXPECT_EQ(window->Send(BoardChanged{}), Delivery::Applied);
  window->Frame();
  saved = SaveFormat::Read(ReadText(SavePath));
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->Games.contains("pairfinder"));
  EXPECT_FALSE(window->HasUnfinishedRound(game));
}

// With no game open there is no board to copy and no key to drop, so entries of other games must
// survive.
TEST_F(Hosting, KeepBoardWithoutAGameLeavesTheStoredBoards) {
  window->Data().Games["jadestack"] = json{{"Board", 1}};
  window->KeepBoard();
  EXPECT_TRUE(window->Data().Games.contains("jadestack"));
}

// Leave copies the board into the data in memory but does not itself ask for a save.
TEST_F(Hosting, LeavingKeepsTheBoardAndMarksNothing) {
  window->Play(game);
  window->SaveDue = false;
  game.Board = json{{"Turn", 1}};
  window->Leave();
  EXPECT_EQ(window->Data().Games["pairfinder"], json({{"Turn", 1}}));
  EXPECT_FALSE(window->SaveDue);
}

TEST_F(Hosting, ADialogOfAScreenReplacedInTheSameFrameIsDropped) {
  window->Play(game);
  bool chosen = false;
  // The scene leaves in the middle of its own frame and only then asks for a dialog, which would
  // otherwise appear over the screen that replaced it.
  game.Scene->OnFrame = [&](Gui& gui) {
    window->Leave();
    gui.ShowDialog("Remove it?", "", {{"Remove it", [&] { chosen = true; }, true}});
  };
  window->Frame();
  EXPECT_FALSE(window->Gui->Dialog().has_value());
  // Enter would pick the dialog's choice if it were still waiting, so a second frame shows that
  // its action is gone too.
  headless::PressKey(KEY_ENTER);
  window->Frame();
  EXPECT_FALSE(chosen);
}

}  // namespace
}  // namespace shelltest
