// The one key (Space, Enter, a gamepad's A): a short press chooses when it is
// let go, a hold chooses nothing, and key repeat never chooses again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/GuiInternal.h"
#include "ui/KeyHold.h"
#include "ui/tests/GuiFixture.h"

namespace {

using Event = KeyHold::Event;

// A fresh KeyHold is fed one frame per beat, and the event of that very call is compared. The
// cases pin the limit from both sides: still held at 1.99 s it reports nothing, at 2 s it reports
// Held, and let go at 1.95 s it reports Chosen. After Held, the release at 5.1 s stays silent,
// while the next press starts afresh and can choose again.
TEST(KeyHold, AShortPressChoosesWhenLetGoAndAHoldOnlyMakesTheGesture) {
  // One frame of a script: its time, the key's state, and what it must report.
  struct Beat {
    float Time;
    bool Down;
    // True in the frame the press arrives, and false while the key merely stays down.
    bool Pressed;
    Event Expected;
  };
  struct Case {
    const char* Name;
    std::vector<Beat> Beats;
  };
  // In the first case the key is up again before the frame sees it, so Pressed comes with Down
  // false. Chosen must come at once, because no later frame will see a release.
  const Case cases[] = {
      {"a tap between two frames", {{0, false, true, Event::Chosen}, {0.1f, false, false, Event::None}}},
      {"a short press",
       {{0, true, true, Event::None}, {1.9f, true, false, Event::None}, {1.95f, false, false, Event::Chosen}}},
      {"key repeat while held",
       {{0, true, true, Event::None},
        {0.5f, true, false, Event::None},
        {0.55f, true, false, Event::None},
        {0.6f, false, false, Event::Chosen},
        {0.7f, false, false, Event::None}}},
      {"a hold",
       {{0, true, true, Event::None},
        {1.99f, true, false, Event::None},
        {2, true, false, Event::Held},
        {5, true, false, Event::None},
        {5.1f, false, false, Event::None}}},
      {"a press after a hold",
       {{0, true, true, Event::None},
        {2, true, false, Event::Held},
        {2.5f, false, false, Event::None},
        {3, true, true, Event::None},
        {3.2f, false, false, Event::Chosen}}},
  };
  for (const Case& c : cases) {
    KeyHold key;
    for (const Beat& beat : c.Beats)
      EXPECT_EQ(key.Update(beat.Down, beat.Pressed, beat.Time), beat.Expected) << c.Name << " at " << beat.Time;
  }
}

// Due() is empty while no press is pending. A press at 3 makes it 3 + Seconds, and the update at 5
// completes the hold and empties it again.
TEST(KeyHold, AsksForTheFrameThatCompletesAHold) {
  KeyHold key;
  EXPECT_FALSE(key.Due().has_value());
  key.Update(true, true, 3);
  EXPECT_EQ(key.Due(), 3 + KeyHold::Seconds);
  key.Update(true, false, 5);
  EXPECT_FALSE(key.Due().has_value()) << "done";
}

class ChooseKey : public GuiFixture {
 protected:
  static constexpr Rectangle First{100, 100, 300, 76};
  static constexpr Rectangle Second{100, 300, 300, 76};

  // The pointer rests right of and below both buttons, so no choice here can come from hovering or
  // clicking.
  ChooseKey() { MoveMouse({1500, 950}); }

  // One frame of two buttons; returns the one chosen, or -1.
  int Frame() {
    int chosen = -1;
    RunFrame([&](Gui& g) {
      if (g.Button(First, "First", false, true)) chosen = 0;
      if (g.Button(Second, "Second", false, true)) chosen = 1;
    });
    return chosen;
  }

  // Runs frames for the seconds; returns every choice made meanwhile.
  std::vector<int> FramesFor(float seconds) {
    // Frames without a choice are dropped, so an empty result means nothing was chosen. The loop
    // relies on RunFrame moving gui.Time() on.
    std::vector<int> chosen;
    const float until = gui.Time() + seconds;
    while (gui.Time() < until)
      if (const int index = Frame(); index >= 0) chosen.push_back(index);
    return chosen;
  }
};

TEST_F(ChooseKey, FocusChoosesOnTheWayUpOnceAndAHoldChoosesNothing) {
  // Draws the buttons once, so that Tab finds targets to focus.
  Frame();
  headless::PressKey(KEY_TAB);  // shows the focus on the first button
  Frame();
  for (int key : {KEY_ENTER, KEY_SPACE, KEY_KP_ENTER}) {
    headless::HoldKey(key);
    EXPECT_EQ(Frame(), -1) << key << ": nothing on the way down";
    headless::RepeatKey(key);
    EXPECT_EQ(Frame(), -1) << key << ": nor on a repeat";
    headless::RepeatKey(key);
    EXPECT_EQ(Frame(), -1);
    headless::ReleaseKey(key);
    EXPECT_EQ(Frame(), 0) << key << ": let go, it chooses";
    // A second frame after the release shows that the choice is not repeated.
    EXPECT_EQ(Frame(), -1) << key << ": once";
  }

  headless::HoldKey(KEY_SPACE);
  bool held = false;
  std::vector<int> chosen;
  // Runs 0.2 s past the hold limit, so the frame that completes the hold falls inside the loop.
  const float until = gui.Time() + KeyHold::Seconds + 0.2f;
  while (gui.Time() < until) {
    if (const int index = Frame(); index >= 0) chosen.push_back(index);
    // Latched, so a KeyHeld() that is true for a single frame still counts.
    held = held || gui.KeyHeld();
  }
  EXPECT_TRUE(held) << "the hold is the gesture";
  headless::ReleaseKey(KEY_SPACE);
  if (const int index = Frame(); index >= 0) chosen.push_back(index);
  EXPECT_TRUE(chosen.empty()) << "a hold chooses nothing, down, held or let go";
}

// The 1.5 s hold lies between two limits: longer than the 1 s step, so an unpaused ring would have
// moved on, and shorter than the 2 s hold, so letting go still chooses.
TEST_F(ChooseKey, InOneButtonPlayTheRingWaitsWhileTheKeyIsDown) {
  gui.SetScanSeconds(1);
  gui.ResetScan();
  Frame();
  headless::HoldKey(KEY_SPACE);
  EXPECT_TRUE(FramesFor(1.5f).empty());
  EXPECT_EQ(gui.ScanIndex(), 0) << "no step under a held key";
  headless::ReleaseKey(KEY_SPACE);
  EXPECT_EQ(Frame(), 0) << "the choice is what the ring was on when the key went down";
  EXPECT_TRUE(gui.ChosenByScanKey());
  EXPECT_NEAR(GuiInside::ScanDue(gui), gui.Time() + 1, 0.05f) << "then a full step";
}

TEST_F(ChooseKey, EnterThatEndsATextChoosesNothingWhenLetGo) {
  std::string name = "Mei";
  bool typing = true;
  int chosen = 0;
  const auto frame = [&] {
    RunFrame([&](Gui& g) {
      // Once Enter ends the text, Type is no longer called. The release then reaches a frame with
      // just the button in it, which is where a stray choice would show.
      if (typing && g.Type(name, 12)) typing = false;
      if (g.Button(First, "First", false, true)) ++chosen;
    });
  };
  // Shows the focus. With it hidden, Enter would choose nothing anyway and the test would prove
  // nothing.
  headless::PressKey(KEY_TAB);
  frame();
  headless::HoldKey(KEY_ENTER);
  frame();
  EXPECT_FALSE(typing) << "Enter ends the text on the way down";
  headless::ReleaseKey(KEY_ENTER);
  frame();
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(name, "Mei");
}

// No navigation key is pressed, so the focus stays hidden and Enter belongs to the button flagged
// true, "Leave", although "Stay" comes first.
TEST_F(ChooseKey, ADialogsPrimaryButtonAnswersEnterOnTheWayUp) {
  std::vector<std::string> log;
  gui.ShowDialog("Leave?", "",
                 {{"Stay", [&] { log.push_back("Stay"); }, false}, {"Leave", [&] { log.push_back("Leave"); }, true}});
  RunFrame([](Gui&) {});
  headless::HoldKey(KEY_ENTER);
  RunFrame([](Gui&) {});
  EXPECT_TRUE(log.empty());
  headless::ReleaseKey(KEY_ENTER);
  RunFrame([](Gui&) {});
  EXPECT_EQ(log, (std::vector<std::string>{"Leave"}));
}

}  // namespace
