// The settings dialog: its message, rows that step, wrap and apply at once,
// full screen, and quitting.
#include <algorithm>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "ui/ComfortSettings.h"
#include "ui/SettingsDialog.h"
#include "ui/Theme.h"
#include "ui/tests/RingOrder.h"
#include "ui/tests/TestWindow.h"

namespace shelltest {
namespace {

// Each test gets a window of its own from SetUp, so settings changed in one test don't reach the
// next. The helpers read the live dialog and need one to be open. ChooseRow goes straight to the
// Gui and needs no frame, while tests that press keys run a frame first, so that the rows are
// targets, and one after, so that the press is answered.
class SettingsDialogTest : public WindowTest {
 protected:
  void SetUp() override { window = StartPlain(); }

  // The labels of the open dialog's buttons.
  std::vector<std::string> Labels() const {
    // The strings are copied, so a list taken before a choice stays valid when that choice
    // replaces the dialog.
    std::vector<std::string> labels;
    for (const DialogButton& button : window->Gui->Dialog()->Buttons) labels.push_back(button.Label);
    return labels;
  }
  // Chooses a row of the open dialog as a click would.
  void ChooseRow(int row) { window->Gui->Choose(*window->Gui->Dialog(), row); }
  // The index of the row whose label starts with the text, or -1.
  int Row(std::string_view start) const {
    // The first match wins. "One-button" finds the speed row at 1 before the page row at 3, so
    // callers add ":" or "…" where they mean one of the two. A caller that uses the result as an
    // index must pass a text that is present, since -1 cast to size_t is far out of range.
    const std::vector<std::string> labels = Labels();
    for (std::size_t i = 0; i < labels.size(); ++i)
      if (labels[i].starts_with(start)) return static_cast<int>(i);
    return -1;
  }

  std::unique_ptr<TestWindow> window;
};

TEST_F(SettingsDialogTest, MessageAddsTheOneButtonSentenceOnlyWhenItIsOn) {
  const std::string version = "Version " + SettingsDialog::Version() + ".";
  window->OpenSettings();
  EXPECT_EQ(window->Gui->Dialog()->Title, "Settings");
  EXPECT_EQ(window->Gui->Dialog()->Message, version);
  // The setting is written behind the dialog's back, so the dialog is opened again to have its
  // message built from the new value.
  window->Data().Settings.OneButton = ScanSpeed::Slow;
  window->OpenSettings();
  EXPECT_EQ(window->Gui->Dialog()->Message,
            version + " One-button play: press Space or Enter when the blue ring is on the one you want.");
  // regex_match has to cover the whole string: "1.2.3" passes, while "1.2" and "v1.2.3" fail.
  EXPECT_TRUE(std::regex_match(SettingsDialog::Version(), std::regex(R"(\d+\.\d+\.\d+)")));
}

TEST_F(SettingsDialogTest, ShowsTheRowsInOrderWithCloseAsThePrimaryButton) {
  window->OpenSettings();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Text size: Large", "One-button play: Off", "Scan: One by one",
                                                "One-button play…", "Volume: 4 of 4", "Ring tick: On", "Speech: Off",
                                                "Reduce motion: Off", "Full screen: Off", "Save and quit", "Close"}));
  const auto& buttons = window->Gui->Dialog()->Buttons;
  // With eleven rows only index 10, Close, may be primary. The index is printed so that a failure
  // names its row.
  for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i].Primary, i + 1 == buttons.size()) << i;
}

TEST_F(SettingsDialogTest, ScanRowStepsBetweenOneByOneAndByRows) {
  window->OpenSettings();
  ChooseRow(2);
  EXPECT_EQ(Labels()[2], "Scan: By rows");
  EXPECT_EQ(window->Data().Settings.Scan, ScanMode::ByRows);
  EXPECT_TRUE(window->SaveDue);
  // The row has two values, so a second choice has to come back to where it started.
  ChooseRow(2);
  EXPECT_EQ(Labels()[2], "Scan: One by one");
}

// Off would stop the ring for a player who is steering with it, so under the scan key the row goes
// from Fast straight to Slow. Chosen by a click, the same row does pass through Off, as
// OneButtonRowStepsWrapsAndAppliesAtOnce expects.
TEST_F(SettingsDialogTest, OneButtonRowUnderTheScanKeyNeverReachesOff) {
  window->Data().Settings.OneButton = ScanSpeed::Medium;
  // Writing to Data alone doesn't start the ring, so the Gui is given the matching step by hand.
  window->Gui->SetScanSeconds(Theme::ScanSeconds(ScanSpeed::Medium));
  window->OpenSettings();
  window->Frame();  // registers the rows as targets
  for (const char* label : {"One-button play: Fast", "One-button play: Slow", "One-button play: Medium"}) {
    // Index 1 is the one-button row. The ring is put back there on each pass, so that Space
    // chooses this row wherever the ring went after the last choice.
    window->Gui->MoveScan(std::nullopt, 1);
    headless::PressKey(KEY_SPACE);
    window->Frame();
    ASSERT_TRUE(window->Gui->Dialog().has_value());
    EXPECT_EQ(Labels()[1], label);
    EXPECT_GT(window->Gui->ScanSeconds(), 0);
    window->Frame();  // the reopened dialog registers its rows
  }
  EXPECT_EQ(window->Data().Settings.OneButtonLast, ScanSpeed::Medium);
}

TEST_F(SettingsDialogTest, TextSizeRowStepsWrapsAndAppliesAtOnce) {
  // The window starts at Large, so three choices go once round all the sizes, and the last one,
  // back at 1.15, shows the wrap.
  const std::pair<const char*, float> steps[] = {
      {"Text size: Extra large", 1.3f}, {"Text size: Normal", 1.0f}, {"Text size: Large", 1.15f}};
  window->OpenSettings();
  for (const auto& [label, scale] : steps) {
    // Cleared on each pass, since otherwise the flag left by the first choice would hide a later
    // one that asked for no save.
    window->SaveDue = false;
    ChooseRow(0);
    ASSERT_TRUE(window->Gui->Dialog().has_value()) << "the dialog stays up";
    EXPECT_EQ(Labels()[0], label);
    EXPECT_FLOAT_EQ(window->Gui->Scale(), scale);
    EXPECT_TRUE(window->SaveDue);
  }
}

TEST_F(SettingsDialogTest, OneButtonRowStepsWrapsAndAppliesAtOnce) {
  // The steps start from Off and end there again. A step of 0 seconds means that the ring doesn't
  // move by itself.
  const std::pair<const char*, float> steps[] = {{"One-button play: Slow", 2.5f},
                                                 {"One-button play: Medium", 1.6f},
                                                 {"One-button play: Fast", 1.0f},
                                                 {"One-button play: Off", 0.0f}};
  window->OpenSettings();
  for (const auto& [label, seconds] : steps) {
    window->SaveDue = false;
    ChooseRow(1);
    EXPECT_EQ(Labels()[1], label);
    EXPECT_FLOAT_EQ(window->Gui->ScanSeconds(), seconds);
    EXPECT_TRUE(window->SaveDue);
  }
}

TEST_F(SettingsDialogTest, FullScreenRowTogglesTheWindowAndReadsOn) {
  window->OpenSettings();
  // The prefix stops before the value, and the index is kept, so the same row can be read after
  // its label turns from Off to On.
  const int row = Row("Full screen: ");
  ChooseRow(row);
  EXPECT_TRUE(window->Data().Settings.Fullscreen);
  // Full screen shows here as a window without its frame decoration.
  EXPECT_FALSE(headless::Window().Decorated);
  EXPECT_EQ(Labels()[static_cast<std::size_t>(row)], "Full screen: On");
  EXPECT_TRUE(window->SaveDue);
}

TEST_F(SettingsDialogTest, SaveAndQuitEndsTheLoopAndCloseChangesNothing) {
  // A copy taken by value, so that any change made by opening or closing the dialog would show in
  // the comparison.
  const ::Settings before = window->Data().Settings;
  window->OpenSettings();
  ChooseRow(Row("Close"));
  EXPECT_FALSE(window->Gui->Dialog().has_value());
  EXPECT_EQ(window->Data().Settings, before);
  EXPECT_FALSE(window->QuitRequested);

  window->OpenSettings();
  ChooseRow(Row("Save and quit"));
  EXPECT_FALSE(window->Gui->Dialog().has_value()) << "a click quits at once";
  EXPECT_TRUE(window->QuitRequested);
}

TEST_F(SettingsDialogTest, SaveAndQuitByARingAsksAgainOnTheSafeChoiceFirst) {
  struct Case {
    const char* Name;
    float ScanSeconds;  // one-button play's step, 0 for the keyboard focus
  };
  // Both ways of choosing by a ring must lead to the question. The second case leaves the step at
  // 2.5 s, so the part after the loop runs under one-button play.
  for (const Case c : {Case{"the keyboard focus", 0}, Case{"one-button play", 2.5f}}) {
    SCOPED_TRACE(c.Name);
    window->Gui->SetScanSeconds(c.ScanSeconds);
    window->OpenSettings();
    window->Frame();
    if (c.ScanSeconds == 0) {
      headless::PressKey(KEY_TAB);  // the focus shows
      window->Frame();
    }
    window->Gui->MoveScan(std::nullopt, Row("Save and quit"));
    headless::PressKey(KEY_ENTER);
    window->Frame();
    EXPECT_FALSE(window->QuitRequested) << "one more question";
    ASSERT_TRUE(window->Gui->Dialog().has_value());
    EXPECT_EQ(window->Gui->Dialog()->Title, "Save and quit?");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Keep playing", "Save and quit"})) << "quitting is the last step";
    EXPECT_EQ(window->Gui->ScanIndex(), 0) << "the ring starts on Keep playing";
    if (c.ScanSeconds > 0) {
      // The first choice is listed twice because the ring stays there for an extra step before it
      // moves to Save and quit. The fourth step brings it round to Keep playing again, which the
      // Enter below then chooses.
      EXPECT_EQ(uitest::DialogSteps(
                    *window->Gui, [&] { window->Frame(); }, 4),
                (std::vector<std::string>{"Keep playing", "Keep playing", "Save and quit", "Keep playing"}))
          << "the ring rests on Keep playing";
    }
    window->Frame();
    headless::PressKey(KEY_ENTER);
    window->Frame();
    EXPECT_FALSE(window->QuitRequested);
    EXPECT_FALSE(window->Gui->Dialog().has_value()) << "Keep playing closes the question";
  }
  window->OpenSettings();
  window->Frame();
  window->Gui->MoveScan(std::nullopt, Row("Save and quit"));
  headless::PressKey(KEY_SPACE);
  // The first frame answers the press and puts up the question, and the second registers its two
  // buttons. Only then can the ring be moved to index 1, Save and quit.
  window->Frame();
  window->Frame();
  window->Gui->MoveScan(std::nullopt, 1);
  headless::PressKey(KEY_SPACE);
  window->Frame();
  EXPECT_TRUE(window->QuitRequested) << "asked twice, it quits";
}

TEST_F(SettingsDialogTest, PacePageRowsStepApplyAndSave) {
  struct Case {
    const char* Row;    // the start of the row's label
    int Presses;        // times it is chosen
    const char* Label;  // the row afterwards
  };
  // The two ring rows stop at their ends: nine presses of Slower stay at 8 s and twenty of Faster
  // at 0.8 s. The rows for short presses, the hold and late presses go round through Off instead.
  const Case cases[] = {
      {"Slower ring", 1, "Slower ring: 3 s on each"},     // from Slow's 2.5 s
      {"Slower ring", 9, "Slower ring: 8 s on each"},     // and no further
      {"Faster ring", 20, "Faster ring: 0.8 s on each"},  // nor past the fastest
      {"More time on the first", 1, "More time on the first: On"},
      {"Ignore presses shorter than", 2, "Ignore presses shorter than: 0.2 s"},
      {"Ignore presses shorter than", 6, "Ignore presses shorter than: Off"},
      {"Hold to turn on or off", 1, "Hold to turn on or off: 3 s"},
      {"Hold to turn on or off", 3, "Hold to turn on or off: Off"},
      {"Times round each row", 1, "Times round each row: 2"},
      {"A late press counts for", 1, "A late press counts for: 0.5 s"},
      {"A late press counts for", 3, "A late press counts for: Off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Row) + " x" + std::to_string(c.Presses));
    // A fresh Settings puts every field not named here back to its default, so presses from one
    // case don't add to the next. ApplyPace then brings the Gui into line with the values written
    // directly.
    window->Data().Settings = ::Settings{.OneButton = ScanSpeed::Slow};
    window->ApplyPace();
    window->OpenSettings();
    ChooseRow(Row("One-button play…"));
    ASSERT_EQ(window->Gui->Dialog()->Title, "One-button play");
    for (int i = 0; i < c.Presses; ++i) ChooseRow(Row(c.Row));
    EXPECT_EQ(Labels()[static_cast<std::size_t>(Row(c.Row))], c.Label);
    EXPECT_TRUE(window->SaveDue);
  }
  // Applied at once: the ring's step and the one key's reading follow the page.
  window->Data().Settings = ::Settings{.OneButton = ScanSpeed::Slow};
  window->ApplyPace();
  window->OpenSettings();
  ChooseRow(Row("One-button play…"));
  ChooseRow(Row("Slower ring"));
  ChooseRow(Row("Ignore presses shorter than"));
  ChooseRow(Row("Hold to turn on or off"));
  // One press on each row: the ring goes from Slow's 2.5 s to 3 s, the shortest press counted from
  // off to 0.1 s, and the hold from 2 s to 3 s.
  EXPECT_FLOAT_EQ(window->Gui->ScanSeconds(), 3);
  EXPECT_FLOAT_EQ(window->Gui->Pace().AcceptDelay, 0.1f);
  EXPECT_FLOAT_EQ(window->Gui->Pace().ToggleHold, 3);
  ChooseRow(Row("Back to Settings"));
  EXPECT_EQ(window->Gui->Dialog()->Title, "Settings");
  EXPECT_EQ(Labels()[1], "One-button play: 3 s") << "the time set, in place of the speed";
  EXPECT_EQ(window->Gui->ScanIndex(), Row("One-button play…")) << "back on the row that opened the page";
  // The colon picks the speed row, not the row that opens the page. The speed underneath is still
  // Slow, so one choice gives Medium, and the 3 s set by hand gives way to Medium's own time.
  ChooseRow(Row("One-button play:"));
  EXPECT_EQ(window->Data().Settings.Dwell, 0) << "a speed chosen sets the time again";
  EXPECT_FLOAT_EQ(window->Gui->ScanSeconds(), Theme::ScanSeconds(ScanSpeed::Medium));
}

TEST_F(SettingsDialogTest, BothPagesKeepTwoColumnsAndWholeLabelsAtEveryTextSize) {
  // The longest labels each row can show.
  window->Data().Settings = ::Settings{.TextSize = TextSize::ExtraLarge,
                                       .OneButton = ScanSpeed::Medium,
                                       .Dwell = 2.5f,
                                       .FirstTargetExtra = true,
                                       .AcceptDelay = 0.5f,
                                       .LateGrace = 0.8f};
  for (TextSize size : AllMembers<TextSize>()) {
    // Only the Gui's scale changes. The stored size stays Extra large, so the longest text size
    // label is measured at each scale.
    window->Gui->SetScale(Theme::Scale(size));
    for (const bool pace : {false, true}) {
      SCOPED_TRACE(std::string(MemberName(size)) + (pace ? ", the pace page" : ", the first page"));
      if (pace)
        window->OpenPaceSettings();
      else
        window->OpenSettings();
      window->Frame();
      const std::vector<Rectangle>& rows = window->Gui->Targets();
      const std::vector<std::string> labels = Labels();
      // Target i has to belong to label i, because the checks below use one index for both lists.
      ASSERT_EQ(rows.size(), labels.size());
      // Counts the distinct left edges, so rows of one column must share exactly the same x.
      std::set<float> columns;
      for (const Rectangle& row : rows) columns.insert(row.x);
      EXPECT_EQ(columns.size(), 2u) << "two columns, on both pages at every size";
      const std::vector<headless::DrawCall> texts = headless::LastFrame().OfKind(headless::DrawKind::Text);
      for (std::size_t i = 0; i < labels.size(); ++i) {
        // The match is on the whole text, so a label that was shortened or broken over two lines
        // would not be found.
        const auto label = std::find_if(texts.begin(), texts.end(),
                                        [&](const headless::DrawCall& text) { return text.Text == labels[i]; });
        ASSERT_NE(label, texts.end()) << labels[i];
        // At Large, for example, the size has to be 26 * 1.15 = 29.9. A smaller one means that the
        // text was shrunk to fit its row.
        EXPECT_FLOAT_EQ(label->Size, 26 * Theme::Scale(size)) << labels[i] << " is drawn smaller to fit";
        EXPECT_GE(label->Design.x, rows[i].x) << labels[i];
        EXPECT_LE(label->Design.x + label->Design.width, rows[i].x + rows[i].width) << labels[i];
      }
      window->Gui->DropDialog();
    }
  }
}

TEST_F(SettingsDialogTest, F11WithSettingsOpenShowsTheNewStateOnTheSameRow) {
  window->OpenSettings();
  window->Frame();
  const int row = Row("Full screen: ");
  window->Gui->MoveScan(std::nullopt, row);
  headless::PressKey(KEY_F11);
  window->Frame();
  ASSERT_TRUE(window->Gui->Dialog().has_value());
  EXPECT_EQ(Labels()[static_cast<std::size_t>(row)], "Full screen: On");
  // Showing the new state must not send the ring back to the first row.
  EXPECT_EQ(window->Gui->ScanIndex(), row);
}

TEST_F(SettingsDialogTest, ReduceMotionRowTurnsItOverAtOnce) {
  window->OpenSettings();
  ChooseRow(Row("Reduce motion"));
  EXPECT_EQ(Labels()[static_cast<std::size_t>(Row("Reduce motion"))], "Reduce motion: On");
  EXPECT_TRUE(window->Data().Settings.ReduceMotion);
  // The stored setting and the Gui's own flag are separate, so both are checked.
  EXPECT_TRUE(window->Gui->ReduceMotion());
}

class OneButtonHoldTest : public SettingsDialogTest {
 protected:
  // Runs frames until the clock has moved on by the seconds; returns the last frame's text.
  std::string RunFor(float seconds) {
    // The loop can pass the mark by up to one frame, so callers stay about 0.1 s clear of a limit:
    // 1.9 s and then 0.2 s more takes a hold across two seconds.
    const float until = window->Gui->Time() + seconds;
    while (window->Gui->Time() < until) window->Frame();
    return headless::LastFrame().AllText();
  }
};

TEST_F(OneButtonHoldTest, HoldingSpaceOrEnterTwoSecondsTogglesItAtTheLastSpeed) {
  headless::HoldKey(KEY_SPACE);
  RunFor(1.9f);
  EXPECT_EQ(window->Data().Settings.OneButton, ScanSpeed::Off) << "not before two seconds";
  const std::string text = RunFor(0.2f);
  EXPECT_EQ(window->Data().Settings.OneButton, ScanSpeed::Slow) << "Slow the first time";
  EXPECT_FLOAT_EQ(window->Gui->ScanSeconds(), Theme::ScanSeconds(ScanSpeed::Slow));
  EXPECT_NE(text.find("Hold Space or Enter for 2 seconds"), std::string::npos) << "the notice names the gesture";
  // The frames run so far may already have written the save, which clears the need for one, so
  // either state is accepted.
  EXPECT_TRUE(window->SaveDue || window->Data().Settings.OneButton == SaveStore(SavePath).Load().Settings.OneButton);
  // The key has now been down for about 5.1 s, long enough for a second toggle if the hold counted
  // again without a release.
  RunFor(3);
  EXPECT_EQ(window->Data().Settings.OneButton, ScanSpeed::Slow) << "one toggle per hold";
  headless::ReleaseKey(KEY_SPACE);
  // A frame has to see the key up, or the next hold would run on from this one.
  window->Frame();

  // One-button play is on at Slow here. The next hold turns it off, and the one after must take
  // its speed from OneButtonLast, not from the speed that was just running.
  window->Data().Settings.OneButtonLast = ScanSpeed::Fast;
  headless::HoldKey(KEY_ENTER);
  RunFor(2.1f);
  EXPECT_EQ(window->Data().Settings.OneButton, ScanSpeed::Off);
  EXPECT_FLOAT_EQ(window->Gui->ScanSeconds(), 0);
  headless::ReleaseKey(KEY_ENTER);
  window->Frame();
  headless::HoldKey(KEY_ENTER);
  RunFor(2.1f);
  EXPECT_EQ(window->Data().Settings.OneButton, ScanSpeed::Fast) << "back on at the speed last used";
  headless::ReleaseKey(KEY_ENTER);
  EXPECT_FALSE(RunFor(7).find("Hold Space") != std::string::npos) << "the notice goes away";
}

TEST_F(OneButtonHoldTest, AHoldOnSaveAndQuitTogglesWithoutQuittingAndTheOpenRowShowsIt) {
  window->OpenSettings();
  window->Frame();
  headless::PressKey(KEY_TAB);  // the focus shows
  window->Frame();
  const int quit = Row("Save and quit");
  window->Gui->MoveScan(std::nullopt, quit);
  headless::HoldKey(KEY_ENTER);
  RunFor(KeyHold::Seconds + 0.2f);
  // A press on a row can't take effect as soon as the key goes down, because it may still become a
  // hold. Here neither the completed hold nor its release may choose Save and quit.
  EXPECT_FALSE(window->QuitRequested) << "the hold chose nothing";
  EXPECT_EQ(window->Data().Settings.OneButton, ScanSpeed::Slow);
  ASSERT_TRUE(window->Gui->Dialog().has_value());
  EXPECT_EQ(Labels()[static_cast<std::size_t>(Row("One-button"))], "One-button play: Slow") << "shown at once";
  EXPECT_NE(window->Gui->Dialog()->Message.find("One-button play: press Space"), std::string::npos);
  EXPECT_EQ(window->Gui->ScanIndex(), quit) << "the ring stays on its row";
  // Read back from the file, so this shows that the change was written and not just marked as due.
  EXPECT_EQ(SaveStore(SavePath).Load().Settings.OneButton, ScanSpeed::Slow) << "saved like any change";
  headless::ReleaseKey(KEY_ENTER);
  window->Frame();
  EXPECT_FALSE(window->QuitRequested) << "nor does letting go of it";

  headless::PressKey(KEY_ENTER);
  window->Frame();
  ASSERT_TRUE(window->Gui->Dialog().has_value());
  EXPECT_EQ(window->Gui->Dialog()->Title, "Save and quit?") << "a short press chooses, and is asked again";
}

TEST_F(OneButtonHoldTest, TheNoticeNamesTheButtonHeldAndTheHoldAsSet) {
  headless::ConnectGamepad(0, true);
  headless::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
  // One-button play starts off, so this hold turns it on and the notice tells how to turn it off.
  // The hold with Space further down does the reverse.
  EXPECT_NE(RunFor(2.1f).find("Hold the gamepad's A for 2 seconds to turn it off."), std::string::npos);
  headless::SetGamepadButton(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN, false);
  window->Frame();
  window->Data().Settings.ToggleHold = 5;
  window->ApplyPace();
  headless::HoldKey(KEY_SPACE);
  // Held for 4.9 s of the 5 set, nothing may happen yet. The 0.2 s that follow bring it to 5.1 s.
  EXPECT_EQ(RunFor(4.9f).find("One-button play is off"), std::string::npos) << "not before the hold set";
  EXPECT_NE(RunFor(0.2f).find("Hold Space or Enter for 5 seconds to turn it on."), std::string::npos);
  headless::ReleaseKey(KEY_SPACE);
  window->Frame();
}

TEST_F(OneButtonHoldTest, AHoldUnderWayAsksForTheFrameThatCompletesIt) {
  headless::HoldKey(KEY_SPACE);
  window->Frame();
  // The loop sleeps until an event or the time asked for here. A key that is simply held brings no
  // new event, so without this wake the toggle would come late.
  ASSERT_TRUE(window->Gui->NextWake().has_value());
  EXPECT_LE(*window->Gui->NextWake(), window->Gui->Time() + KeyHold::Seconds);
  headless::ReleaseKey(KEY_SPACE);
}

TEST_F(SettingsDialogTest, GamepadStartOpensTheSettings) {
  headless::ConnectGamepad(1, true);
  // A frame with the gamepad connected and the button still up comes first, so that the next one
  // sees the button go down.
  window->Frame();
  headless::SetGamepadButton(1, GAMEPAD_BUTTON_MIDDLE_RIGHT, true);
  window->Frame();
  ASSERT_TRUE(window->Gui->Dialog().has_value());
  EXPECT_EQ(window->Gui->Dialog()->Title, "Settings");
}

TEST(SettingsNext, NonMembersStepToTheFirstMember) {
  // 7 and -1 name no member, so there is no next one to step to, and the result is the first
  // member of the type.
  EXPECT_EQ(SettingsDialog::Next(static_cast<TextSize>(7)), TextSize::Normal);
  EXPECT_EQ(SettingsDialog::Next(static_cast<ScanSpeed>(-1)), ScanSpeed::Off);
  EXPECT_EQ(SettingsDialog::NextOn(ScanSpeed::Off), ScanSpeed::Slow);
  // Fast is the last speed. Next would wrap to Off from there, but NextOn passes over it to Slow.
  EXPECT_EQ(SettingsDialog::NextOn(ScanSpeed::Fast), ScanSpeed::Slow);
}

}  // namespace
}  // namespace shelltest
