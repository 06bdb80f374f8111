// The settings dialog: its message, rows that step, wrap and apply at once,
// full screen, and quitting.
#include <regex>

#include <gtest/gtest.h>

#include "ui/SettingsDialog.h"
#include "ui/tests/TestWindow.h"

namespace shelltest {
namespace {

class SettingsDialogTest : public WindowTest {
 protected:
  void SetUp() override { window = StartPlain(); }

  // The labels of the open dialog's buttons.
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const DialogButton& button : window->Gui->Dialog->Buttons) labels.push_back(button.Label);
    return labels;
  }
  // Chooses a row of the open dialog as a click would.
  void ChooseRow(int row) { window->Gui->Choose(*window->Gui->Dialog, row); }
  // The index of the row whose label starts with the text, or -1.
  int Row(std::string_view start) const {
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
  EXPECT_EQ(window->Gui->Dialog->Title, "Settings");
  EXPECT_EQ(window->Gui->Dialog->Message, version);
  window->Data.Settings.OneButton = ScanSpeed::Slow;
  window->OpenSettings();
  EXPECT_EQ(window->Gui->Dialog->Message,
            version + " One-button play: press Space or Enter when the blue ring is on the one you want.");
  EXPECT_TRUE(std::regex_match(SettingsDialog::Version(), std::regex(R"(\d+\.\d+\.\d+)")));
}

TEST_F(SettingsDialogTest, ShowsTheSixRowsWithCloseAsThePrimaryButton) {
  window->OpenSettings();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Text size: Large", "One-button play: Off", "Sound: On",
                                                "Full screen: Off", "Save and quit", "Close"}));
  const auto& buttons = window->Gui->Dialog->Buttons;
  for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i].Primary, i + 1 == buttons.size()) << i;
}

TEST_F(SettingsDialogTest, TextSizeRowStepsWrapsAndAppliesAtOnce) {
  const std::pair<const char*, float> steps[] = {{"Text size: Extra large", 1.3f}, {"Text size: Normal", 1.0f},
                                                 {"Text size: Large", 1.15f}};
  window->OpenSettings();
  for (const auto& [label, scale] : steps) {
    window->SaveDue = false;
    ChooseRow(0);
    ASSERT_TRUE(window->Gui->Dialog.has_value()) << "the dialog stays up";
    EXPECT_EQ(Labels()[0], label);
    EXPECT_FLOAT_EQ(window->Gui->Scale, scale);
    EXPECT_TRUE(window->SaveDue);
  }
}

TEST_F(SettingsDialogTest, OneButtonRowStepsWrapsAndAppliesAtOnce) {
  const std::pair<const char*, float> steps[] = {{"One-button play: Slow", 2.5f}, {"One-button play: Medium", 1.6f},
                                                 {"One-button play: Fast", 1.0f}, {"One-button play: Off", 0.0f}};
  window->OpenSettings();
  for (const auto& [label, seconds] : steps) {
    window->SaveDue = false;
    ChooseRow(1);
    EXPECT_EQ(Labels()[1], label);
    EXPECT_FLOAT_EQ(window->Gui->ScanSeconds, seconds);
    EXPECT_TRUE(window->SaveDue);
  }
}

TEST_F(SettingsDialogTest, FullScreenRowTogglesTheWindowAndReadsOn) {
  window->OpenSettings();
  const int row = Row("Full screen: ");
  ChooseRow(row);
  EXPECT_TRUE(window->Data.Settings.Fullscreen);
  EXPECT_FALSE(headless::Window().Decorated);
  EXPECT_EQ(Labels()[static_cast<std::size_t>(row)], "Full screen: On");
  EXPECT_TRUE(window->SaveDue);
}

TEST_F(SettingsDialogTest, SaveAndQuitEndsTheLoopAndCloseChangesNothing) {
  const ::Settings before = window->Data.Settings;
  window->OpenSettings();
  ChooseRow(Row("Close"));
  EXPECT_FALSE(window->Gui->Dialog.has_value());
  EXPECT_EQ(window->Data.Settings, before);
  EXPECT_FALSE(window->QuitRequested);

  window->OpenSettings();
  ChooseRow(Row("Save and quit"));
  EXPECT_FALSE(window->Gui->Dialog.has_value());
  EXPECT_TRUE(window->QuitRequested);
}

TEST(SettingsNext, NonMembersStepToTheFirstMember) {
  EXPECT_EQ(SettingsDialog::Next(static_cast<TextSize>(7)), TextSize::Normal);
  EXPECT_EQ(SettingsDialog::Next(static_cast<ScanSpeed>(-1)), ScanSpeed::Off);
}

}  // namespace
}  // namespace shelltest
