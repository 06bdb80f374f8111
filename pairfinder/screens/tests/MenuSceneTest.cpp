/*
 * Drives the setup menu through whole frames and checks three things: the text it draws, the
 * choices it writes into the table's setup, and what arrives in the host's storage. Open builds a
 * table and draws it once, then the tests click labels or areas and press keys through the
 * fixture, whose helpers run a frame each time, so that the result can be read straight
 * afterwards. Chosen reads the live setup and Stored parses the saved one, and comparing the two
 * shows that a choice was saved. Later tests cover the dialog, the focus ring and mouse moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "pairfinder/core/MemorySave.h"
#include "pairfinder/screens/MemoryScene.h"
#include "pairfinder/screens/MemoryTable.h"
#include "pairfinder/screens/MenuScene.h"
#include "pairfinder/screens/tests/PairfinderFixture.h"
#include "ui/Focus.h"
#include "ui/tests/RingOrder.h"
#include "ui/tests/SkippedFrame.h"

namespace {

using namespace pairfinder;
using pairfindertest::PlainSetup;

// Table is built on the base fixture's Host and Random. As a member of the derived class it is
// destroyed before them, and that order must stay.
class SetupMenu : public pairfindertest::PairfinderFixture {
 protected:
  // A table on the menu for the setup, with a round in progress when asked.
  void Open(MemorySetup setup, bool withRound = false) {
    // Stays empty without withRound, and the table then has no round to continue.
    std::optional<MemoryRound> round;
    if (withRound) round = MemoryRound::Start(setup, {}, Random);
    Table = std::make_unique<MemoryTable>(Host, setup, round, Random);
    // Puts the menu in front by hand, so that a test starts there even though a round is waiting.
    if (withRound) Table->Scene = std::make_shared<MenuScene>(*Table);
    // The first frame gives the menu its targets and its ring, which some tests read right after
    // Open.
    Frame(*Table);
  }
  // Null when another screen is in front, which tests use to tell whether the menu is still there.
  // Look it up again after a click, since the click may have replaced the scene.
  MenuScene* Menu() { return dynamic_cast<MenuScene*>(Table->Scene.get()); }
  MemorySetup& Chosen() { return Table->Setup; }
  // Parses the host's saved data anew on each call, so it shows a change only once the menu has
  // saved it.
  MemorySetup Stored() const { return MemorySave::ReadSetup(Host.Stored); }
  // The text box of player i.
  static Rectangle NameBox(int player) {
    // Leaves out a square of the row's height at both ends and a gap of 10 beside each. A row 568
    // wide and 60 high gives a box that starts 70 in and is 428 wide.
    const Rectangle row = MenuScene::PlayerRow(player);
    return {row.x + row.height + 10, row.y, row.width - 2 * row.height - 20, row.height};
  }
  // Backspace over the eight characters of a "Player N" name being typed.
  void EraseName() {
    for (int i = 0; i < 8; ++i) Press(*Table, KEY_BACKSPACE);
  }
  // Draws a new frame and counts the texts equal to the whole label, so "X" is not found inside a
  // longer word.
  int Count(std::string_view label) {
    int n = 0;
    for (const auto& c : Frame(*Table).OfKind(headless::DrawKind::Text)) n += c.Text == label;
    return n;
  }

  std::unique_ptr<MemoryTable> Table;
};

TEST_F(SetupMenu, TheLettersFaceLeavesOnlyItsCategoryAndFiveToASetMakesTenCards) {
  Open(PlainSetup());
  ClickLabel(*Table, "Letters");
  EXPECT_EQ(Chosen().Pack, "Letters");
  const headless::Frame& letters = Frame(*Table);
  EXPECT_FALSE(Shows(letters, "Nature"));
  EXPECT_EQ(Count("Letters"), 2) << "one answer under Cards show and one under Category";
  EXPECT_TRUE(Shows(letters, "12 cards: 6 sets of 2."));

  // Two sets of 5 make 10 cards, as many full sets as fit into the 12 of before; a third would
  // need 15.
  ClickLabel(*Table, "5");
  EXPECT_TRUE(Shows(Frame(*Table), "10 cards: 2 sets of 5."));

  ClickLabel(*Table, "Words");
  EXPECT_EQ(Chosen().Pack, "Nature") << "another face again leaves the letters";
}

TEST_F(SetupMenu, EveryAnswerTabBadgeAndModeIsStoredAtOnce) {
  // One click and the sign in the setup or on the menu that it worked. The steps share one menu
  // and run in order, so a later step may need an earlier one.
  struct Step {
    const char* Name;
    std::function<void()> Click;
    std::function<bool(const MemorySetup&)> Done;
  };
  // Starts alone, with sets of 2, no look first and no surprises, so that the checks for these
  // choices cannot hold before their clicks.
  Open(PlainSetup());
  const std::vector<Step> steps{
      {"mode card", [&] { Click(*Table, MenuScene::ModeArea(1)); },
       [](const MemorySetup& s) { return s.Mode == PlayMode::TakingTurns; }},
      {"kind", [&] { ClickLabel(*Table, "Are the same"); },
       [](const MemorySetup& s) { return s.Kind == SetKind::SamePicture; }},
      {"category", [&] { ClickLabel(*Table, "Food"); }, [](const MemorySetup& s) { return s.Pack == "Food"; }},
      {"set size", [&] { ClickLabel(*Table, "4"); }, [](const MemorySetup& s) { return s.SetSize == 4; }},
      {"badge",
       [&] {
         // Clicked by place, at the centre (1009, 467). The check asks only that the look is no
         // longer the circle, not which one follows.
         Click(*Table, {976, 434, 66, 66});
       },
       [](const MemorySetup& s) { return s.Players[0].Look != PlayerLook::Circle; }},
      {"add a player", [&] { ClickLabel(*Table, "Add a player"); },
       [](const MemorySetup& s) { return s.Players.size() == 3; }},
      {"tab", [&] { ClickLabel(*Table, "More options"); }, [&](const MemorySetup&) { return Menu()->ShowMore; }},
      {"second question", [&] { ClickLabel(*Table, "Yes"); }, [](const MemorySetup& s) { return s.SurpriseCards; }},
      {"first question",
       [&] {
         // ClickLabel would take the last "Yes" drawn, the one that sets SurpriseCards, so this
         // answer is clicked by its place.
         Click(*Table, {976, 462, 278, 54});
       },
       [](const MemorySetup& s) { return s.LookFirst; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Name);
    step.Click();
    EXPECT_TRUE(step.Done(Chosen()));
    // Compares the whole setup after each click, so a choice that is not saved fails at its own
    // step and is not hidden by a later save.
    EXPECT_EQ(Stored(), Chosen());
  }
}

TEST_F(SetupMenu, TheAddButtonGoesAtSixPlayersAndTheRemoveButtonsAtTwo) {
  MemorySetup setup = PlainSetup(PlayMode::TakingTurns);
  Open(setup);
  EXPECT_TRUE(Shows(Frame(*Table), "Add a player"));
  EXPECT_EQ(Count("X"), 0);

  // A new setup has two players, so four more reach the limit of six.
  for (int i = 0; i < 4; ++i) ClickLabel(*Table, "Add a player");
  EXPECT_EQ(Chosen().Players.size(), 6u);
  EXPECT_FALSE(Shows(Frame(*Table), "Add a player"));
  EXPECT_EQ(Count("X"), 6);

  // The remove button of the first row, 66 wide at the right end of a row 568 wide. The players
  // behind move up and keep their names, so "Player 2" is then first.
  Click(*Table, {MenuScene::PlayerRow(0).x + 568 - 66, MenuScene::PlayerRow(0).y + 2, 66, 58});
  EXPECT_EQ(Chosen().Players.size(), 5u);
  EXPECT_EQ(Chosen().Players[0].Name, "Player 2");
}

TEST_F(SetupMenu, OtherModesShowTheInstructionsWithExampleCards) {
  Open(PlainSetup(PlayMode::CallItOut));
  const headless::Frame& frame = Frame(*Table);
  EXPECT_TRUE(Shows(frame, "How to play"));
  EXPECT_TRUE(Shows(frame, "People call out a card, such as B3."));
  EXPECT_TRUE(Shows(frame, "At the pond")) << "the example set's name as footer";
  EXPECT_EQ(frame.OfKind(headless::DrawKind::Texture).size(), 9u + 8u + 3u)
      << "the table with its mirrored margins, the symbols, three pictures";
}

TEST_F(SetupMenu, AClearedNameBecomesPlayerNOnEnterOrOnAnyOtherClick) {
  // One way to stop typing. Each runs on a freshly opened menu, so that the name starts as "Player
  // 2" again.
  struct Ending {
    const char* Name;
    std::function<void()> End;
  };
  const std::vector<Ending> endings{
      {"Enter", [&] { Press(*Table, KEY_ENTER); }},
      {"a click on a tab", [&] { ClickLabel(*Table, "More options"); }},
      {"a click on another name", [&] { Click(*Table, NameBox(0)); }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.Name);
    Open(PlainSetup(PlayMode::TakingTurns));
    Click(*Table, NameBox(1));
    ASSERT_EQ(Menu()->Typing, 1u);
    EraseName();
    Type(*Table, "  ");
    // Text is kept just as typed while typing goes on, even if it is only spaces. The default name
    // comes in when typing ends.
    EXPECT_EQ(Chosen().Players[1].Name, "  ");
    ending.End();
    EXPECT_EQ(Chosen().Players[1].Name, "Player 2");
    EXPECT_EQ(Stored().Players[1].Name, "Player 2");
  }
}

TEST_F(SetupMenu, TypedNamesAreTrimmedAndKeptToTwelveCharacters) {
  Open(PlainSetup(PlayMode::TakingTurns));
  Click(*Table, NameBox(0));
  EraseName();
  Type(*Table, " Åsa ");
  Press(*Table, KEY_ENTER);
  EXPECT_EQ(Chosen().Players[0].Name, "Åsa");

  Click(*Table, NameBox(1));
  // Typed behind the eight characters of "Player 2" without erasing, so only the first four,
  // "-lon", still fit into twelve.
  Type(*Table, "-long name here");
  Press(*Table, KEY_ENTER);
  EXPECT_EQ(Chosen().Players[1].Name, "Player 2-lon");
}

TEST_F(SetupMenu, AKeyboardPlayerTypesANameIntoTheFocusedBoxAsWithTheMouse) {
  Open(PlainSetup(PlayMode::TakingTurns));
  // Sends the ring to the second player's box, so that Enter starts typing there without a click.
  gui.MoveScan(NameBox(1), gui.ScanIndex());
  Press(*Table, KEY_TAB);  // shows the focus ring where it was sent
  Press(*Table, KEY_ENTER);
  ASSERT_EQ(Menu()->Typing, 1u);
  EraseName();
  // Only queues the key. Type then runs the frame, so the space key and the text arrive together,
  // as they do from a keyboard.
  headless::PressKey(KEY_SPACE);  // a space typed into the name chooses nothing
  Type(*Table, "Jo Jo");
  EXPECT_EQ(Menu()->Typing, 1u);
  Press(*Table, KEY_ENTER);
  EXPECT_FALSE(Menu()->Typing) << "Enter ends typing and does not start it again";
  EXPECT_EQ(Chosen().Players[1].Name, "Jo Jo");
  Press(*Table, KEY_DOWN);
  // With two players, row 2 is the one below the last name. The ring may stand on its name box or
  // on the whole row.
  EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), NameBox(2)) || Gui::SameArea(*gui.ScanArea(), MenuScene::PlayerRow(2)))
      << "the arrows go on to the next row";
}

TEST_F(SetupMenu, EscapeEndsTypingFirstAndThenLeavesForTheVillage) {
  Open(PlainSetup(PlayMode::TakingTurns));
  Click(*Table, NameBox(0));
  Press(*Table, KEY_ESCAPE);
  EXPECT_FALSE(Menu()->Typing);
  EXPECT_EQ(Host.Leaves, 0);
  Press(*Table, KEY_ESCAPE);
  EXPECT_EQ(Host.Leaves, 1);
}

TEST_F(SetupMenu, ContinuingAsksNothingWhileANewGameAsksFirst) {
  Open(PlainSetup(), true);
  // Kept to compare addresses: going back and continuing must leave this very round in place, not
  // an equal copy.
  const MemoryRound* round = Table->Round.get();
  gui.SetScanSeconds(1);
  // Both buttons would end the round in progress, so both must ask the same question first.
  for (const char* label : {"New game", "Surprise me"}) {
    SCOPED_TRACE(label);
    ClickLabel(*Table, label);
    EXPECT_EQ(DialogTitle(), "Start a new game?");
    ASSERT_EQ(gui.Dialog()->Buttons.size(), 2u);
    EXPECT_EQ(gui.Dialog()->Buttons.back().Label, "Start a new game") << "ending the old game is the last step";
    EXPECT_TRUE(gui.Dialog()->Buttons.front().Primary) << "the ring and Enter start on Go back";
    EXPECT_EQ(gui.ScanIndex(), 0);
    // Go back is read twice before the ring moves on, so it stays there a step longer than on the
    // button that ends the game.
    EXPECT_EQ(uitest::DialogSteps(
                  gui, [&] { Frame(*Table); }, 4),
              (std::vector<std::string>{"Go back", "Go back", "Start a new game", "Go back"}))
        << "the ring rests on Go back";
    ClickLabel(*Table, "Go back");
    EXPECT_EQ(DialogTitle(), "");
    EXPECT_EQ(Table->Round.get(), round);
    EXPECT_NE(Menu(), nullptr);
  }
  ClickLabel(*Table, "Continue playing");
  EXPECT_EQ(DialogTitle(), "");
  auto* play = dynamic_cast<MemoryScene*>(Table->Scene.get());
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->Round.get(), round);
}

TEST_F(SetupMenu, ConfirmingANewGameDealsOneAndWithoutARoundPlayStartsAtOnce) {
  Open(PlainSetup(), true);
  const MemoryRound* round = Table->Round.get();
  ClickLabel(*Table, "New game");
  // The dialog's title ends in a question mark, so this exact label matches the button and not the
  // title.
  ClickLabel(*Table, "Start a new game");
  ASSERT_NE(Table->Round, nullptr);
  EXPECT_NE(Table->Round.get(), round);
  EXPECT_NE(dynamic_cast<MemoryScene*>(Table->Scene.get()), nullptr);

  // A second table without a round: there is nothing to lose, so Play deals without a dialog.
  Open(PlainSetup());
  EXPECT_FALSE(Shows(Frame(*Table), "Continue playing"));
  ClickLabel(*Table, "Play");
  EXPECT_EQ(DialogTitle(), "");
  EXPECT_NE(dynamic_cast<MemoryScene*>(Table->Scene.get()), nullptr);
}

TEST_F(SetupMenu, TheRingStartsOnTheMainButton) {
  gui.SetScanSeconds(100);
  for (bool withRound : {false, true}) {
    SCOPED_TRACE(withRound);
    Open(PlainSetup(), withRound);
    // Open has drawn just one frame, so this is where the ring stands when the menu first appears.
    ASSERT_TRUE(gui.ScanArea());
    EXPECT_TRUE(Gui::SameArea(*gui.ScanArea(), withRound ? MenuScene::ContinueArea : MenuScene::PlayArea));
  }
}

TEST_F(SetupMenu, TheHeaderShowsTheStoreAndOpensTheRecordsTheSettingsAndTheVillage) {
  // Set before the menu is drawn. Shows compares whole texts, so the count must be drawn as a text
  // of its own.
  Host.Village.Resources.Counts[Resource::Water] = 17;
  Open(PlainSetup());
  EXPECT_TRUE(Shows(Frame(*Table), "17"));
  ClickLabel(*Table, "Records");
  EXPECT_EQ(Host.RecordsOpened, 1);
  ClickLabel(*Table, "Settings");
  EXPECT_EQ(Host.SettingsOpened, 1);
  ClickLabel(*Table, "Village");
  EXPECT_EQ(Host.Leaves, 1);
}

TEST_F(SetupMenu, ArrowsGoAlongARowOrAColumnBeforeAnother) {
  Open(PlainSetup());
  // Must be in the order of gui.Targets(), because the positions found in this list are used as
  // target indexes below.
  const std::vector<std::string> names = uitest::TargetNames(gui, Frame(*Table));
  struct Case {
    const char* From;
    FocusMove Move;
    const char* To;
  };
  // Each case asks for the neighbour of a named target without moving the ring, so no case depends
  // on the one before.
  const Case cases[] = {
      {"On my own", FocusMove::Right, "Taking turns"},  // not down to "Belong together", nearer on the diagonal
      {"Taking turns", FocusMove::Right, "Call it out"},
      {"Taking turns", FocusMove::Left, "On my own"},
      {"On my own", FocusMove::Down, "Belong together"},
      {"Belong together", FocusMove::Right, "Are the same"},
      {"Pictures", FocusMove::Right, "Words"},
      {"Letters", FocusMove::Left, "Words"},
      {"Nature", FocusMove::Up, "Pictures"},
      {"2", FocusMove::Right, "3"},
      {"5", FocusMove::Left, "4"},
      {"Play", FocusMove::Right, "Surprise me"},
      {"Records", FocusMove::Right, "Settings"},
      {"Settings", FocusMove::Right, "Village"},
      {"Call it out", FocusMove::Up, "Settings"},
  };
  const auto index = [&](std::string_view name) {
    const auto at = std::find(names.begin(), names.end(), name);
    EXPECT_NE(at, names.end()) << name;
    return static_cast<int>(at - names.begin());
  };
  for (const Case& c : cases) {
    const int to = Focus::Neighbour(gui.Targets(), index(c.From), c.Move);
    // An index outside the list, a negative one included, makes at() throw, which fails the test
    // instead of reading past the names.
    EXPECT_EQ(names.at(static_cast<std::size_t>(to)), c.To) << c.From << " " << static_cast<int>(c.Move);
  }
}

// A mouse move over the menu that the loop draws no frame for leaves it as it
// was, and one it draws a frame for shows all it changes in that frame, with
// the mouse in a corner and on a player's name.
TEST_F(SetupMenu, AMouseMoveNeedsNoFrameBeyondTheOneItGets) {
  Open(PlainSetup());
  const auto frame = [&] { Frame(*Table); };
  const Rectangle name = NameBox(0);
  for (const Vector2 from : {Vector2{3, 3}, Vector2{name.x + name.width / 2, name.y + name.height / 2}}) {
    // The mouse is set in window pixels while the menu's areas are in the camera's world units, so
    // the point is converted first.
    headless::SetMousePosition(GetWorldToScreen2D(from, gui.Camera()));
    // Two frames let the menu settle under the mouse before the moves are compared; an empty
    // result means that no difference was found.
    frame();
    frame();
    EXPECT_EQ(uitest::PointerMoveChange(gui, frame, uitest::CanvasGrid(20)), "") << from.x << ", " << from.y;
  }
}

}  // namespace
