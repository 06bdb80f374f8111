// Frames on demand: the loop of the game window on the headless back end with
// a scripted clock and scripted events. A still screen gets no frames; motion
// gets every refresh until it ends; timers, input, window events and a gamepad
// that changed wake the loop at once.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Desktop.h"
#include "platform/Headless.h"
#include "ui/Focus.h"
#include "ui/GuiInternal.h"
#include "ui/Theme.h"
#include "ui/tests/SkippedFrame.h"
#include "ui/tests/TestWindow.h"

namespace shelltest {
namespace {

constexpr double Step = 1.0 / 60;
constexpr double End = 10;  // every script closes the window then

struct LoopCase {
  const char* Name;
  std::function<void(Gui&)> Draw;  // what the scene does every frame
  std::function<void()> Event;     // scripted at EventAt, if any
  std::vector<double> Expected;    // the times frames are presented at
  double EventAt = 4;
  friend void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.Name; }
};

// Frames every refresh from `from` until `until`, the first one at or after it included.
std::vector<double> Every(double from, double until) {
  std::vector<double> times;
  for (int i = 0;; ++i) {
    const double t = from + i * Step;
    times.push_back(t);
    if (t >= until) break;
  }
  return times;
}

std::vector<double> Join(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Loop : public WindowTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loop, PresentsFramesOnlyWhenSomethingCanChange) {
  const LoopCase& c = GetParam();
  auto window = StartPlain();
  window->Village->OnFrame = c.Draw;
  if (c.Event) headless::At(c.EventAt, c.Event);
  headless::At(End, [] { headless::RequestClose(); });
  window->Run();
  const std::vector<double>& presented = headless::PresentTimes();
  ASSERT_EQ(presented.size(), c.Expected.size()) << ::testing::PrintToString(presented);
  for (std::size_t i = 0; i < presented.size(); ++i) EXPECT_NEAR(presented[i], c.Expected[i], 1e-4) << "frame " << i;
}

void Nothing(Gui&) {}
void PressA() { headless::PressKey(KEY_A); }

// The last frame of a motion until 1 s: the first refresh at or after it.
const double LastMotionFrame = Every(0, 1).back();

INSTANTIATE_TEST_SUITE_P(
    FramesOnDemand, Loop,
    ::testing::Values(
        LoopCase{"AStillScreenGetsOneFrame", Nothing, {}, {0}},
        // A key is answered at once, and one more frame shows what it changed.
        LoopCase{"AKeyWakesTheLoopAtOnce", Nothing, PressA, {0, 4, 4 + Step}},
        // Space chooses on the way up: letting go is answered at once too.
        LoopCase{"AKeyLetGoWakesTheLoopAtOnce",
                 Nothing,
                 [] {
                   headless::HoldKey(KEY_SPACE);
                   headless::At(5, [] { headless::ReleaseKey(KEY_SPACE); });
                 },
                 {0, 4, 4 + Step, 5, 5 + Step}},
        LoopCase{"AClickWakesTheLoopAtOnce",
                 Nothing,
                 [] { headless::PressMouseButton(MOUSE_BUTTON_LEFT); },
                 {0, 4, 4 + Step}},
        LoopCase{"TypingWakesTheLoopAtOnce", Nothing, [] { headless::TypeText("a"); }, {0, 4, 4 + Step}},
        LoopCase{"AResizeWakesTheLoop", Nothing, [] { headless::SetScreenSize(1200, 800); }, {0, 4, 4 + Step}},
        LoopCase{"AnExposeOrFocusWakesTheLoop", Nothing, [] { headless::PostWindowEvent(); }, {0, 4, 4 + Step}},
        LoopCase{"ATimerGetsAFrameAtItsTime",
                 [](Gui& gui) {
                   if (gui.Time() < 3) gui.WakeAt(3);
                 },
                 {},
                 {0, 3}},
        LoopCase{"TheEarliestTimerWins",
                 [](Gui& gui) {
                   if (gui.Time() < 2) gui.WakeAt(2);
                   if (gui.Time() < 7) gui.WakeAt(7);
                 },
                 {},
                 {0, 2, 7}},
        LoopCase{"MotionGetsEveryRefreshUntilItEnds", [](Gui& gui) { gui.AnimateUntil(1); }, {}, Every(0, 1)},
        LoopCase{"InputDuringMotionAddsNoFrames", [](Gui& gui) { gui.AnimateUntil(4.5f); }, PressA, Every(0, 4.5)},
        // A key the poll after the motion's last frame picked up is answered at
        // once, not when some later event happens to end the wait.
        LoopCase{"AKeyInTheLastFrameOfMotionIsAnsweredAtOnce", [](Gui& gui) { gui.AnimateUntil(1); }, PressA,
                 Join(Every(0, 1), {LastMotionFrame + Step, LastMotionFrame + 2 * Step}), LastMotionFrame + Step / 2},
        // A notice takes itself away: the frame at its end is asked for.
        LoopCase{"ANoticeGetsTheFrameThatTakesItAway",
                 [](Gui& gui) {
                   if (IsKeyPressed(KEY_A)) gui.ShowNotice("One-button play is on.", gui.Time() + 3);
                 },
                 PressA,
                 {0, 4, 4 + Step, 7}},
        LoopCase{"MotionWithoutEndKeepsFramesComing", [](Gui& gui) { gui.Animate(); }, {}, Every(0, End - 1.5 * Step)},
        LoopCase{"MotionStartedByAKey",
                 [](Gui& gui) {
                   if (IsKeyPressed(KEY_A)) GuiInside::OpenDialog(gui) = ::Dialog{"Moving", "", {}};
                   if (gui.Dialog()) gui.AnimateUntil(5);
                   if (gui.Time() >= 5) gui.DropDialog();
                 },
                 PressA, Join({0}, Every(4, 5))}),
    [](const auto& param) { return std::string(param.param.Name); });

// A gamepad sends no events: the window back end reads it while it waits, and
// only a read that finds it changed wakes the loop. The pad is plugged in at 1 s.
struct PadCase {
  const char* Name;
  std::function<void()> Read;    // what the read at 4 s finds
  std::vector<double> Expected;  // the times frames are presented at
  friend void PrintTo(const PadCase& c, std::ostream* out) { *out << c.Name; }
};

class PadLoop : public WindowTest, public ::testing::WithParamInterface<PadCase> {};

TEST_P(PadLoop, OnlyAChangedGamepadWakesTheLoop) {
  auto window = StartPlain();
  headless::At(1, [] { headless::ConnectGamepad(0, true); });
  headless::At(4, GetParam().Read);
  headless::At(End, [] { headless::RequestClose(); });
  window->Run();
  const std::vector<double>& presented = headless::PresentTimes();
  const std::vector<double>& expected = GetParam().Expected;
  ASSERT_EQ(presented.size(), expected.size()) << ::testing::PrintToString(presented);
  for (std::size_t i = 0; i < presented.size(); ++i) EXPECT_NEAR(presented[i], expected[i], 1e-4) << "frame " << i;
}

const std::vector<double> PluggedIn{0, 1, 1 + Step};

INSTANTIATE_TEST_SUITE_P(
    FramesOnDemand, PadLoop,
    ::testing::Values(
        PadCase{"AReadThatFindsItAsItWasDrawsNothing",
                [] {
                  headless::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false);
                  headless::SetGamepadAxis(0, GAMEPAD_AXIS_LEFT_X, 0.02f);  // a resting stick's noise
                },
                PluggedIn},
        PadCase{"AButtonGoingDownWakesIt", [] { headless::SetGamepadButton(0, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, true); },
                Join(PluggedIn, {4, 4 + Step})},
        // A chooses on the way up: letting go must wake the loop too.
        PadCase{"AButtonLetGoWakesIt",
                [] {
                  headless::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
                  headless::At(4.2, [] { headless::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false); });
                },
                Join(PluggedIn, {4, 4 + Step, 4.2, 4.2 + Step})},
        PadCase{"TheStickLeaningAndComingBackWakesIt",
                [] {
                  headless::SetGamepadAxis(0, GAMEPAD_AXIS_LEFT_Y, 0.9f);
                  headless::At(4.2, [] { headless::SetGamepadAxis(0, GAMEPAD_AXIS_LEFT_Y, 0); });
                },
                Join(PluggedIn, {4, 4 + Step, 4.2, 4.2 + Step})},
        // A stick held over gets a frame at each repeat of the focus move, with no read changed.
        PadCase{"AStickHeldOverGetsAFrameAtEachRepeat",
                [] {
                  headless::SetGamepadAxis(0, GAMEPAD_AXIS_LEFT_X, 0.9f);
                  headless::At(5.1, [] { headless::SetGamepadAxis(0, GAMEPAD_AXIS_LEFT_X, 0); });
                },
                Join(PluggedIn, {4, 4 + Step, 4 + FocusKeys::StickFirstRepeat,
                                 4 + FocusKeys::StickFirstRepeat + FocusKeys::StickRepeat,
                                 4 + FocusKeys::StickFirstRepeat + 2 * FocusKeys::StickRepeat,
                                 4 + FocusKeys::StickFirstRepeat + 3 * FocusKeys::StickRepeat, 5.1, 5.1 + Step})},
        PadCase{"UnpluggingItWakesIt", [] { headless::ConnectGamepad(0, false); }, Join(PluggedIn, {4, 4 + Step})}),
    [](const auto& param) { return std::string(param.param.Name); });

// The mouse moving, with nothing else happening: a frame only when it crosses
// the edge of an area that the last frame drew differently under the pointer,
// and one frame then (it shows the new hover), not the two that a key gets.
struct MoveCase {
  const char* Name;
  std::function<void(Gui&)> Draw;
  std::vector<std::pair<double, Vector2>> Moves;  // where the mouse goes (canvas units) and when
  std::vector<double> Expected;                   // the times frames are presented at
  std::function<void()> AtThree;                  // scripted at 3 s, if any
  friend void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.Name; }
};

class MoveLoop : public WindowTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveLoop, OnlyAMoveThatCanChangeTheFrameDrawsOne) {
  const MoveCase& c = GetParam();
  auto window = StartPlain();
  window->Village->OnFrame = c.Draw;
  if (c.AtThree) headless::At(3, c.AtThree);
  for (const auto& [time, point] : c.Moves)
    headless::At(time,
                 [&window, point] { headless::SetMousePosition(GetWorldToScreen2D(point, window->Gui->Camera())); });
  headless::At(End, [] { headless::RequestClose(); });
  window->Run();
  const std::vector<double>& presented = headless::PresentTimes();
  ASSERT_EQ(presented.size(), c.Expected.size()) << ::testing::PrintToString(presented);
  for (std::size_t i = 0; i < presented.size(); ++i) EXPECT_NEAR(presented[i], c.Expected[i], 1e-4) << "frame " << i;
}

void OneButton(Gui& gui) { gui.Button({100, 100, 300, 80}, "One", true, true); }
constexpr Vector2 OnTheButton{200, 140}, ElsewhereOnIt{390, 175}, AwayFromIt{800, 500}, FurtherAway{1200, 900};

INSTANTIATE_TEST_SUITE_P(
    FramesOnDemand, MoveLoop,
    ::testing::Values(MoveCase{"OverNothingDrawsNothing", Nothing, {{4, AwayFromIt}, {5, FurtherAway}}, {0}, {}},
                      MoveCase{"BesideAButtonDrawsNothing", OneButton, {{4, AwayFromIt}, {5, FurtherAway}}, {0}, {}},
                      MoveCase{"OntoAButtonDrawsIt", OneButton, {{4, OnTheButton}}, {0, 4}, {}},
                      MoveCase{
                          "WithinAButtonDrawsNothing", OneButton, {{4, OnTheButton}, {5, ElsewhereOnIt}}, {0, 4}, {}},
                      MoveCase{"OffAButtonDrawsIt", OneButton, {{4, OnTheButton}, {5, AwayFromIt}}, {0, 4, 5}, {}},
                      // An area asked about directly, as a board asks about its tiles.
                      MoveCase{"OntoAnAreaAskedAboutDrawsIt",
                               [](Gui& gui) {
                                 if (gui.PointerIn({700, 400, 200, 200}))
                                   DrawRectangleRec({700, 400, 200, 200}, Theme::Accent);
                               },
                               {{4, FurtherAway}, {5, AwayFromIt}},
                               {0, 5},
                               {}},
                      MoveCase{"OverAScreenWatchingThePointerDrawsIt",
                               [](Gui& gui) { gui.WatchPointer(); },
                               {{4, AwayFromIt}},
                               {0, 4},
                               {}},
                      // The mouse in use hides the keyboard focus that Tab showed.
                      MoveCase{"WhileTheFocusShowsDrawsIt",
                               OneButton,
                               {{4, AwayFromIt}},
                               {0, 3, 3 + Step, 4},
                               [] { headless::PressKey(KEY_TAB); }}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(WindowTest, TheScanRingWakesTheLoopForEachStepOnly) {
  auto window = StartPlain();
  window->Gui->SetScanSeconds(1.6f);
  window->Village->OnFrame = [](Gui& gui) {
    gui.Button({100, 100, 300, 80}, "One", true, true);
    gui.Button({100, 300, 300, 80}, "Two", true, true);
  };
  headless::At(End, [] { headless::RequestClose(); });
  window->Run();
  const std::vector<double>& presented = headless::PresentTimes();
  // The first frame finds no targets yet and the second puts the ring on one;
  // then one frame a step.
  ASSERT_EQ(presented.size(), 8u) << ::testing::PrintToString(presented);
  for (std::size_t i = 2; i < presented.size(); ++i) EXPECT_NEAR(presented[i] - presented[i - 1], 1.6, 1e-3);
}

TEST_F(WindowTest, TheCaretGetsAFrameAtEachBlinkOnly) {
  auto window = StartPlain();
  window->Village->OnFrame = [](Gui& gui) { gui.TextBox({100, 100, 400, 80}, "Mira", true); };
  headless::At(3.1, [] { headless::RequestClose(); });
  window->Run();
  // The caret shows from each whole second and hides at 0.6 s past it; a blink
  // may take one frame more where the float clock rounds down.
  const std::vector<double> blinks{0, 0.6, 1, 1.6, 2, 2.6, 3};
  const std::vector<double>& presented = headless::PresentTimes();
  const auto near = [](double t, double blink) { return t >= blink - 1e-4 && t <= blink + Step + 1e-4; };
  for (double t : presented)
    EXPECT_TRUE(std::any_of(blinks.begin(), blinks.end(), [&](double b) { return near(t, b); })) << "a frame at " << t;
  for (double b : blinks)
    EXPECT_TRUE(std::any_of(presented.begin(), presented.end(), [&](double t) { return near(t, b); }))
        << "no frame at " << b;
}

TEST_F(WindowTest, AfterALongWaitTheFrameTimeIsAnOrdinaryStep) {
  auto window = StartPlain();
  std::vector<float> steps;
  window->Village->OnFrame = [&](Gui&) { steps.push_back(GetFrameTime()); };
  headless::At(600, PressA);
  headless::At(600.5, [] { headless::RequestClose(); });
  window->Run();
  ASSERT_EQ(steps.size(), 3u);
  for (float step : steps) EXPECT_LE(step, Step + 1e-6);
}

TEST_F(WindowTest, TheWindowIsShownWithItsFirstFrame) {
  auto window = StartPlain();
  EXPECT_FALSE(headless::Window().Visible);
  window->Frame();
  EXPECT_TRUE(headless::Window().Visible);
}

TEST_F(WindowTest, TheSkippedFrameCheckCatchesMotionThatDidNotAsk) {
  auto window = StartPlain();
  bool ask = false;
  window->Village->OnFrame = [&](Gui& gui) {
    // A dot that slides for two seconds.
    const float t = std::min(gui.Time(), 2.0f);
    DrawCircleV({100 + 200 * t, 100}, 20, Theme::Accent);
    if (ask) gui.AnimateUntil(2);
  };
  const auto frame = [&] { window->Frame(); };
  window->Frame();
  EXPECT_NE(uitest::SkippedFrameChange(*window->Gui, frame), "") << "a forgotten animation";
  ask = true;
  window->Frame();
  EXPECT_EQ(uitest::SkippedFrameChange(*window->Gui, frame), "") << "frames keep coming: nothing is skipped";
  headless::AdvanceClock(3);
  window->Frame();
  EXPECT_EQ(uitest::SkippedFrameChange(*window->Gui, frame), "") << "the motion is over";
}

}  // namespace
}  // namespace shelltest
