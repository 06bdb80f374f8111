// The player's pace in one-button play: a press just after a step chooses the
// target the ring left, a press shorter than the acceptance delay chooses
// nothing, the hold is as long as set (or off), and a placed ring may stay
// longer on its first target. Presses are scripted on the clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/GuiInternal.h"
#include "ui/tests/GuiFixture.h"
#include "ui/tests/RingOrder.h"

namespace {

constexpr Rectangle Buttons[] = {{100, 100, 300, 76}, {100, 300, 300, 76}, {100, 500, 300, 76}};

class RingPace : public GuiFixture {
 protected:
  RingPace() {
    MoveMouse({1500, 950});
    gui.SetScanSeconds(1);
  }

  // One frame of three buttons; returns the one chosen, or -1.
  int Frame() {
    int chosen = -1;
    RunFrame([&](Gui& g) {
      for (int i = 0; i < 3; ++i)
        if (g.Button(Buttons[i], "Button", false, true)) chosen = i;
    });
    return chosen;
  }

  // Runs frames until the clock reaches the time; returns every choice made meanwhile.
  std::vector<int> FramesUntil(double time) {
    std::vector<int> chosen;
    while (gui.Time() < time)
      if (const int index = Frame(); index >= 0) chosen.push_back(index);
    return chosen;
  }

  // Starts the ring on the first button and returns the time it first steps on.
  double Start() {
    gui.ResetScan();
    Frame();
    return GuiInside::ScanDue(gui);
  }
};

TEST_F(RingPace, APressJustAfterAStepChoosesTheTargetLeftAndAShortOneChoosesNothing) {
  struct Case {
    const char* Name;
    float LateGrace;
    float AcceptDelay;
    double After;  // seconds after the ring stepped from the first button to the second
    double Lasts;  // how long the key stays down
    std::vector<int> Chosen;
  };
  const Case cases[] = {
      {"a late press within the grace", 0.3f, 0, 0.1, 0.1, {0}},
      {"a press past the grace", 0.3f, 0, 0.45, 0.1, {1}},
      {"no grace", 0, 0, 0.1, 0.1, {1}},
      {"a longer grace", 0.8f, 0, 0.6, 0.1, {0}},
      {"a press shorter than the delay", 0, 0.3f, 0.5, 0.1, {}},
      {"a press as long as the delay", 0, 0.3f, 0.4, 0.35, {1}},
      {"late and long enough", 0.3f, 0.2f, 0.1, 0.25, {0}},
  };
  // The one key is Space, Enter or a gamepad's A: the pace is the same for each.
  struct OneKey {
    const char* Name;
    void (*Down)();
    void (*Up)();
  };
  const OneKey keys[] = {
      {"Space", [] { headless::HoldKey(KEY_SPACE); }, [] { headless::ReleaseKey(KEY_SPACE); }},
      {"the gamepad's A", [] { headless::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true); },
       [] { headless::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false); }},
  };
  headless::ConnectGamepad(0, true);
  for (const OneKey& key : keys) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(key.Name) + ", " + c.Name);
      ::RingPace pace = gui.Pace();
      pace.LateGrace = c.LateGrace;
      pace.AcceptDelay = c.AcceptDelay;
      gui.SetPace(pace);
      const double step = Start();
      headless::At(step + c.After, key.Down);
      headless::At(step + c.After + c.Lasts, key.Up);
      EXPECT_EQ(FramesUntil(step + c.After + c.Lasts + 0.1), c.Chosen);
    }
  }
  headless::ConnectGamepad(0, false);
}

TEST_F(RingPace, TheGraceCountsFromWhenTheStepWasShownNotFromWhenItsFrameBegan) {
  ::RingPace pace = gui.Pace();
  pace.LateGrace = 0.3f;
  gui.SetPace(pace);
  const double step = Start();
  headless::SetFrameStep(0.08);  // a slow frame: the step is on screen (and said) 0.08 s after it was made
  FramesUntil(step);
  ASSERT_EQ(gui.ScanIndex(), 1);
  headless::SetFrameStep(1.0 / 60);
  headless::AdvanceClock(0.27);  // the player presses 0.27 s after the ring showed its step
  headless::PressKey(KEY_SPACE);
  EXPECT_EQ(Frame(), 0) << "the press is within the grace of what the player saw";
}

TEST_F(RingPace, TheGraceGoesBackOverTheClocksStepOnlyNotOverAPlacingOrATab) {
  ::RingPace pace = gui.Pace();
  pace.LateGrace = 0.3f;
  gui.SetPace(pace);
  const double step = Start();
  FramesUntil(step + 0.05);
  gui.MoveScan(Buttons[2], 2);  // a screen sends the ring on
  headless::PressKey(KEY_SPACE);
  EXPECT_EQ(Frame(), 2) << "the press means where the screen put it";

  Start();
  headless::PressKey(KEY_TAB);  // the second switch steps at once
  Frame();
  ASSERT_EQ(gui.ScanIndex(), 1);
  headless::PressKey(KEY_SPACE);
  EXPECT_EQ(Frame(), 1) << "a step asked for is meant";
}

TEST_F(RingPace, TheFirstTargetAfterAPlacingMayGetOneMoreStep) {
  for (const bool extra : {false, true}) {
    SCOPED_TRACE(extra);
    ::RingPace pace = gui.Pace();
    pace.FirstTargetExtra = extra;
    gui.SetPace(pace);
    const double start = gui.Time();
    const double first = Start();
    EXPECT_NEAR(first - start, extra ? 2 : 1, 0.05) << "the first target";
    FramesUntil(first + 0.05);
    EXPECT_EQ(gui.ScanIndex(), 1);
    EXPECT_NEAR(GuiInside::ScanDue(gui) - first, 1, 0.05) << "the ring's own steps keep the plain time";
  }
}

// A dialog of buttons by label; the irreversible one's label ends in "!".
std::vector<DialogButton> Choices(const std::vector<std::string>& labels, std::vector<std::string>* log = nullptr) {
  std::vector<DialogButton> buttons;
  for (const std::string& label : labels) {
    const bool irreversible = label.ends_with('!');
    buttons.push_back({.Label = irreversible ? label.substr(0, label.size() - 1) : label,
                       .OnClick =
                           [log, label] {
                             if (log) log->push_back(label);
                           },
                       .Primary = buttons.empty(),
                       .Irreversible = irreversible});
  }
  return buttons;
}

TEST_F(RingPace, ADialogWithAnIrreversibleChoiceRestsTwoStepsOnEachOtherAndOneOnIt) {
  struct Case {
    const char* Name;
    std::vector<std::string> Buttons;
    bool FirstTargetExtra;
    std::vector<std::string> Steps;  // the button under the ring in each step of the clock
  };
  const Case cases[] = {
      {"a confirmation",
       {"Keep it", "Remove it!"},
       false,
       {"Keep it", "Keep it", "Remove it", "Keep it", "Keep it", "Remove it", "Keep it"}},
      {"more time on the first target",
       {"Keep it", "Remove it!"},
       true,
       {"Keep it", "Keep it", "Keep it", "Remove it", "Keep it", "Keep it", "Remove it"}},
      {"three choices",
       {"Shuffle", "Undo", "End!"},
       false,
       {"Shuffle", "Shuffle", "Undo", "Undo", "End", "Shuffle", "Shuffle"}},
      {"nothing irreversible",
       {"Play again", "Visit"},
       false,
       {"Play again", "Visit", "Play again", "Visit", "Play again", "Visit", "Play again"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ::RingPace pace = gui.Pace();
    pace.FirstTargetExtra = c.FirstTargetExtra;
    gui.SetPace(pace);
    Frame();
    gui.ShowDialog("Question", "", Choices(c.Buttons));
    EXPECT_EQ(uitest::DialogSteps(
                  gui, [&] { Frame(); }, 7),
              c.Steps);
    gui.DropDialog();
  }
}

TEST_F(RingPace, ALatePressInADialogChoosesTheButtonJustLeftEitherWay) {
  struct Case {
    const char* Name;
    double After;  // seconds after the dialog opened
    std::vector<std::string> Chosen;
  };
  const Case cases[] = {
      {"just after the ring left Keep it", 2.1, {"Keep it"}},
      {"just after it left Remove it", 3.1, {"Remove it!"}},
      {"on Keep it's second step", 1.5, {"Keep it"}},
  };
  ::RingPace pace = gui.Pace();
  pace.LateGrace = 0.3f;
  gui.SetPace(pace);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> log;
    Frame();
    gui.ShowDialog("Question", "", Choices({"Keep it", "Remove it!"}, &log));
    const double opened = gui.Time();
    headless::At(opened + c.After, [] { headless::HoldKey(KEY_SPACE); });
    headless::At(opened + c.After + 0.1, [] { headless::ReleaseKey(KEY_SPACE); });
    FramesUntil(opened + c.After + 0.2);
    EXPECT_EQ(log, c.Chosen);
    EXPECT_FALSE(gui.Dialog().has_value());
    gui.DropDialog();
  }
}

TEST(KeyHoldPace, TheHoldIsAsLongAsSetOrOff) {
  struct Case {
    float Hold;
    float HeldFor;
    KeyHold::Event AtTheEnd;  // while still down
    KeyHold::Event LetGo;
  };
  const Case cases[] = {
      {2, 2.1f, KeyHold::Event::Held, KeyHold::Event::None},
      {5, 2.1f, KeyHold::Event::None, KeyHold::Event::Chosen},  // a press that naturally lasts 2 s
      {5, 5.1f, KeyHold::Event::Held, KeyHold::Event::None},
      {0, 9, KeyHold::Event::None, KeyHold::Event::Chosen},  // off: a switch that stays down still chooses
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Hold);
    KeyHold key;
    key.HoldSeconds = c.Hold;
    EXPECT_EQ(key.Update(true, true, 0), KeyHold::Event::None);
    EXPECT_EQ(key.Update(true, false, c.HeldFor), c.AtTheEnd);
    EXPECT_EQ(key.Update(false, false, c.HeldFor + 0.1f), c.LetGo);
    EXPECT_EQ(key.Due().has_value(), false);
  }
  KeyHold off;
  off.HoldSeconds = 0;
  off.Update(true, true, 0);
  EXPECT_FALSE(off.Due().has_value()) << "no frame is asked for a hold that never comes";
}

}  // namespace
