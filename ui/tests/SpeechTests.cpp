// What the interface says while speech is on: the target the ring or focus
// moves to, by its name; dialogs, notices and message lines as events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/tests/GuiFixture.h"
#include "ui/tests/HeardSpeech.h"
#include "ui/tests/LatePress.h"

namespace {

using Lines = std::vector<std::string>;

// A row of two buttons, a named plot, an unnamed target and a disabled button
// followed by a named one: the name of a target never leaks to the next.
class SpokenRing : public GuiFixture {
 protected:
  SpokenRing() { MoveMouse({1500, 950}); }

  void Frame() {
    RunFrame([&](Gui& g) {
      g.Button({100, 100, 200, 80}, "Play", true, true);
      g.Button({320, 100, 200, 80}, "Rules", false, true);
      g.Name("Plot 7, " + plot);
      g.Clickable({540, 100, 120, 120}, true, true);
      g.Clickable({680, 100, 120, 120}, true, true);
      g.Name([] { return "Well, 2 Water"; });
      g.Clickable({680, 300, 120, 120}, true, true);
      g.Name("never said");
      g.Button({820, 100, 200, 80}, "Spend", false, false);
      g.Button({1040, 100, 200, 80}, "Hint", false, true);
    });
  }
  void Press(int key) {
    headless::PressKey(key);
    Frame();
  }

  std::string plot = "empty";
  uitest::HeardSpeech heard{gui};
};

TEST_F(SpokenRing, EachFocusMoveSaysTheTargetItLandsOnOnce) {
  struct Case {
    int Key;
    Lines Said;  // the moves said after the key
  };
  const Case cases[] = {
      {KEY_TAB, {"Play"}},  // the first key shows the ring where it is
      {KEY_TAB, {"Rules"}},         {KEY_TAB, {"Plot 7, empty"}},
      {KEY_TAB, {"Target 4 of 6"}},                       // an unnamed target says its place
      {KEY_TAB, {"Well, 2 Water"}}, {KEY_TAB, {"Hint"}},  // the disabled button is no target, and its name went with it
      {KEY_TAB, {"Play"}},          {KEY_LEFT, {}},  // nothing lies that way: the ring stays and says nothing again
      {KEY_RIGHT, {"Rules"}},
  };
  Frame();
  EXPECT_EQ(heard.Take(), Lines{}) << "the hidden focus says nothing";
  for (const Case& c : cases) {
    Press(c.Key);
    EXPECT_EQ(heard.Take(), c.Said) << "after key " << c.Key;
  }
  Frame();
  EXPECT_EQ(heard.Take(), Lines{}) << "a still ring is said once";
}

TEST_F(SpokenRing, ANewStateInPlaceIsSaidAgainAndTheMouseSaysNothing) {
  Frame();
  for (int i = 0; i < 3; ++i) Press(KEY_TAB);
  EXPECT_EQ(heard.Moves(), (Lines{"Play", "Rules", "Plot 7, empty"}));
  plot = "Tea house";
  Frame();
  EXPECT_EQ(heard.Moves(), Lines{"Plot 7, Tea house"});
  MoveMouse({400, 140});
  Frame();
  Frame();
  EXPECT_EQ(heard.Take(), Lines{}) << "the mouse hides the ring";
  Press(KEY_TAB);
  EXPECT_EQ(heard.Moves(), Lines{"Plot 7, Tea house"}) << "shown again, it is said again";
}

TEST_F(SpokenRing, TheOneButtonRingSaysEachStepAndARowByItsFirstTarget) {
  gui.SetScanSeconds(1);
  Frame();
  EXPECT_EQ(heard.Moves(), Lines{"Play"});
  // Each step is said once, in the ring's order (the unnamed target by its place).
  Harness.Wait(3.5f, [&](Gui&) { Frame(); });
  const Lines cycle{"Rules", "Plot 7, empty", "Target 4 of 6", "Well, 2 Water", "Hint", "Play"};
  const Lines moves = heard.Moves();
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(moves, Lines(cycle.begin(), cycle.begin() + static_cast<long>(moves.size())));

  gui.SetScanByRows(true);
  gui.ResetScan();
  for (int frame = 0; frame < 2; ++frame)
    RunFrame([&](Gui& g) {
      ScanGrid grid(g);
      grid.Row(0);
      g.Button({100, 100, 200, 80}, "Bamboo 3", false, true);
      g.Button({320, 100, 200, 80}, "Dot 5", false, true);
      grid.Row(1);
      g.Button({100, 300, 200, 80}, "Wind east", false, true);
    });
  EXPECT_EQ(heard.Moves(), Lines{"Row of 2, from Bamboo 3"});
}

TEST_F(GuiFixture, ARingPutBackOnANewScreensStartSaysOnlyTheNewScreensFirstMove) {
  uitest::HeardSpeech heard(gui);
  MoveMouse({1500, 950});
  const auto going = [](Gui& g) {
    g.Button({100, 100, 200, 80}, "Records", false, true);
    g.Button({320, 100, 200, 80}, "Play", true, true);
  };
  RunFrame(going);
  for (int i = 0; i < 2; ++i) {
    headless::PressKey(KEY_TAB);
    RunFrame(going);
  }
  EXPECT_EQ(heard.Moves(), (Lines{"Records", "Play"}));
  // "Play" replaces the screen in the middle of its frame.
  RunFrame([&](Gui& g) {
    going(g);
    g.ResetScan();
  });
  EXPECT_EQ(heard.Moves(), Lines{}) << "not the going screen's first target";
  ASSERT_TRUE(gui.NextWake().has_value()) << "the frame that says the new screen's";
  RunFrame([](Gui& g) {
    g.Button({100, 100, 200, 80}, "Records", false, true);
    g.FirstMove({540, 300, 120, 120});
    g.Name("Bamboo tile");
    g.Clickable({540, 300, 120, 120}, true, true);
  });
  EXPECT_EQ(heard.Moves(), Lines{"Bamboo tile"});
}

TEST_F(GuiFixture, ADialogSaysItsTitleAndMessageThenItsFirstButton) {
  uitest::HeardSpeech heard(gui);
  MoveMouse({1500, 950});
  const auto play = [](Gui& g) { g.Button({100, 100, 200, 80}, "Play", true, true); };
  RunFrame(play);
  headless::PressKey(KEY_TAB);
  RunFrame(play);
  EXPECT_EQ(heard.Take(), Lines{"Play"});
  RunFrame([](Gui& g) {
    g.ShowDialog("Leave?", "The round is kept.", {{"Leave", [] {}, false}, {"Stay", [] {}, true}});
  });
  RunFrame([](Gui&) {});
  EXPECT_EQ(heard.Take(), (Lines{"Leave? The round is kept.", "Leave"}));
  // The same question with new contents says only what changed.
  gui.ShowDialog("Leave?", "The round is kept.", {{"Leave now", [] {}, false}, {"Stay", [] {}, true}});
  RunFrame([](Gui&) {});
  EXPECT_EQ(heard.Take(), Lines{"Leave now"});
}

TEST_F(GuiFixture, ALoneDialogButtonIsSaidAgainAtEachStepOfTheClockOnly) {
  struct Case {
    float ScanSeconds;  // 0: one-button play off, the focus ring shown by Tab
    std::vector<DialogButton> Buttons;
    Lines Said;  // the moves said from the dialog's opening through 3.5 seconds
  };
  const std::vector<DialogButton> one{{"Visit the village", [] {}, true}};
  const std::vector<DialogButton> two{{"Leave", [] {}, false}, {"Stay", [] {}, true}};
  const Case cases[] = {
      {1, one, {"Visit the village", "Visit the village", "Visit the village", "Visit the village"}},
      {1, two, {"Leave", "Stay", "Leave", "Stay"}},
      {0, one, {"Visit the village"}},
      {0, two, {"Leave"}},
  };
  const auto board = [](Gui& g) { g.Button({100, 100, 200, 80}, "Shuffle", false, true); };
  MoveMouse({1500, 950});
  for (const Case& c : cases) {
    uitest::HeardSpeech heard(gui);
    gui.SetScanSeconds(c.ScanSeconds);
    gui.ResetScan();
    RunFrame(board);
    headless::PressKey(KEY_TAB);
    RunFrame(board);
    gui.ShowDialog("Board cleared", "Every tile is matched.", c.Buttons);
    heard.Take();
    Harness.Wait(3.5f, board);
    EXPECT_EQ(heard.Moves(), c.Said) << c.Buttons.size() << " button(s), scan seconds " << c.ScanSeconds;
    gui.DropDialog();
    RunFrame(board);
  }
}

TEST_F(GuiFixture, ARingSentBackToTheTargetALatePressTookItOffIsSaidAgain) {
  // A late press takes the step from "Bamboo" back to "Dot"; choosing "Dot"
  // sends the ring on to "Bamboo" in the same frame (a match moving on to the
  // tile the ring had stepped onto): the player last heard "Bamboo" before the
  // press and must hear where the ring is now.
  uitest::HeardSpeech heard(gui);
  MoveMouse({1500, 950});
  gui.SetScanSeconds(1);
  gui.ResetScan();
  constexpr Rectangle dot{100, 100, 200, 80}, bamboo{320, 100, 200, 80};
  const auto board = [&] {
    RunFrame([&](Gui& g) {
      if (g.Button(dot, "Dot", false, true)) g.MoveScan(bamboo, 1);
      g.Button(bamboo, "Bamboo", false, true);
      g.Button({540, 100, 200, 80}, "Wind", false, true);
    });
  };
  board();
  ASSERT_TRUE(uitest::ChooseLate(gui, board, dot, 0.1f));
  ASSERT_TRUE(gui.ScanArea() && Gui::SameArea(*gui.ScanArea(), bamboo));
  const Lines moves = heard.Moves();
  ASSERT_GE(moves.size(), 3u);
  EXPECT_EQ(Lines(moves.end() - 3, moves.end()), (Lines{"Dot", "Bamboo", "Bamboo"}))
      << "said when the clock stepped onto it, and again when the choice sent the ring back to it";
}

TEST_F(GuiFixture, NoticesAndChangedMessageLinesAreEventsSaidOnce) {
  uitest::HeardSpeech heard(gui);
  std::string line = "Choose two tiles that match.";
  const auto frame = [&] { RunFrame([&](Gui& g) { g.SayLine(line); }); };
  frame();
  frame();
  line = "+2 Water";
  frame();
  gui.ShowNotice("Speech is on.", 10);
  frame();
  EXPECT_EQ(heard.Events(), (Lines{"Choose two tiles that match.", "+2 Water", "Speech is on."}));
}

TEST_F(GuiFixture, TheMessageLineIsSaidWordedForTheInputAndNotAgainForTheWordingAlone) {
  uitest::HeardSpeech heard(gui);
  MoveMouse({1500, 950});
  std::string line = "Click two tiles that match.";
  const auto frame = [&] {
    RunFrame([&](Gui& g) {
      g.Button({100, 100, 200, 80}, "Play", true, true);
      g.SayLine(line);
    });
  };
  frame();
  EXPECT_EQ(heard.Events(), Lines{"Click two tiles that match."}) << "the mouse: as written";
  headless::PressKey(KEY_TAB);
  frame();
  frame();
  EXPECT_EQ(heard.Events(), Lines{}) << "only the wording changed: not said again";
  line = "Click a plot to build there.";
  frame();
  EXPECT_EQ(heard.Events(), Lines{"Choose a plot to build there."}) << "keys in use: as the screen words it";
}

TEST_F(GuiFixture, SpeechOffNamesNothingAndSaysNothing) {
  MoveMouse({1500, 950});
  headless::UseSpeech();
  bool built = false;
  for (int key : {KEY_TAB, KEY_TAB}) {
    headless::PressKey(key);
    RunFrame([&](Gui& g) {
      g.Name([&] {
        built = true;
        return "Plot 1, empty";
      });
      g.Clickable({540, 100, 120, 120}, true, true);
      g.SayLine("A line");
      g.Say("An event");
    });
  }
  EXPECT_FALSE(built) << "a name is not even built";
  EXPECT_TRUE(headless::SpokenLines().empty());
}

}  // namespace
