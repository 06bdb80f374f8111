// The game window's speech: the setting and its row, F9 and F8, and the one
// notice when no speech service answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/HeadlessSpeech.h"
#include "ui/tests/TestWindow.h"

namespace shelltest {
namespace {

using platform::SpeechState;

// The service's answer and the saved settings are both in place before a window is built, so the
// window starts up with them. Tests then run it frame by frame and read the recorded lines.
class SpeechWindowTest : public WindowTest {
 protected:
  // Starts a window with speech on or off as saved, and the recorded service answering so.
  void StartWith(bool speech, SpeechState service = SpeechState::Ready) {
    headless::UseSpeech(service);
    ::Settings settings;
    // Saved as not maximized, so the window keeps the 1600 by 1000 given to Start instead of
    // growing to the monitor's 2560 by 1440.
    settings.Maximized = false;
    settings.Speech = speech;
    SaveSettings(settings);
    window = Start(1600, 1000);
  }
  // Runs frames for the seconds and returns how many of them showed the text.
  int FramesShowing(std::string_view text, float seconds) {
    int showing = 0;
    // The end is set on Gui's own clock, which must move on with the frames or the loop would not
    // finish.
    const float until = window->Gui->Time() + seconds;
    while (window->Gui->Time() < until) {
      window->Frame();
      // A frame adds at most one, however often the text stands in it.
      showing += headless::LastFrame().AllText().find(text) != std::string::npos ? 1 : 0;
    }
    return showing;
  }
  // Copies the text of the whole record and leaves Looked alone, so calling it does not change
  // what Heard returns next.
  std::vector<std::string> Said() const {
    std::vector<std::string> said;
    for (const headless::SpokenLine& line : headless::SpokenLines()) said.push_back(line.Text);
    return said;
  }

  // The lines said since the last look.
  std::vector<std::string> Heard() {
    // With Looked at 1 and three lines on record, the first is dropped, two are returned and
    // Looked becomes 3.
    std::vector<std::string> said = Said();
    // The smaller of the two counts keeps the erase inside the list if the record is shorter than
    // Looked; the result is then empty.
    said.erase(said.begin(), said.begin() + static_cast<long>(std::min(Looked, said.size())));
    Looked += said.size();
    return said;
  }

  std::unique_ptr<TestWindow> window;
  std::size_t Looked = 0;
};

TEST_F(SpeechWindowTest, OffOpensNoServiceAndSaysNothing) {
  StartWith(false);
  // The button gives Tab something to land on, so the silence comes from the setting and not from
  // an empty screen.
  window->Village->OnFrame = [](Gui& gui) { gui.Button({100, 100, 200, 80}, "Play", true, true); };
  for (int key : {KEY_TAB, KEY_TAB, KEY_F8}) {
    headless::PressKey(key);
    window->Frame();
  }
  EXPECT_EQ(headless::SpeechOpened(), 0);
  EXPECT_FALSE(window->Gui->Speaking());
  EXPECT_TRUE(headless::SpokenLines().empty());
}

TEST_F(SpeechWindowTest, F9TurnsItOnAndOffFromAnywhereAndIsSaved) {
  StartWith(false);
  window->Frame();
  window->OpenSettings();  // even over a dialog
  headless::PressKey(KEY_F9);
  window->Frame();
  EXPECT_TRUE(window->Data().Settings.Speech);
  // A second store reads the file afresh, which proves that the change reached the disk within the
  // same frame and not just the window's data.
  EXPECT_TRUE(SaveStore(SavePath).Load().Settings.Speech);
  EXPECT_EQ(headless::SpeechOpened(), 1);
  // The whole list is compared, so the open dialog must add no line of its own.
  EXPECT_EQ(Said(), std::vector<std::string>{"Speech is on. F9 turns it off, F8 says where you are."});
  const std::vector<DialogButton>& rows = window->Gui->Dialog()->Buttons;
  EXPECT_NE(std::find_if(rows.begin(), rows.end(), [](const DialogButton& b) { return b.Label == "Speech: On"; }),
            rows.end())
      << "the open settings show it at once";
  headless::PressKey(KEY_F9);
  window->Frame();
  EXPECT_FALSE(SaveStore(SavePath).Load().Settings.Speech);
  EXPECT_FALSE(window->Gui->Speaking());
}

TEST_F(SpeechWindowTest, TheSettingsRowTogglesItWithTheRingStaying) {
  StartWith(false);
  window->OpenSettings();
  window->Frame();
  const std::vector<DialogButton>& rows = window->Gui->Dialog()->Buttons;
  // The search has no end check: it relies on the row being there, labelled Off because StartWith
  // saved speech as off.
  int row = 0;
  while (rows[static_cast<std::size_t>(row)].Label != "Speech: Off") ++row;
  window->Gui->Choose(*window->Gui->Dialog(), row);
  EXPECT_TRUE(window->Data().Settings.Speech);
  // The dialog is fetched again because choosing a row may rebuild its buttons, and the earlier
  // reference would then be stale.
  EXPECT_EQ(window->Gui->Dialog()->Buttons[static_cast<std::size_t>(row)].Label, "Speech: On");
  EXPECT_EQ(window->Gui->ScanIndex(), row);
}

TEST_F(SpeechWindowTest, F8SaysTheScreenTheSeasonAndTheStore) {
  StartWith(true);
  window->Data().Village.Resources.Add(std::map<Resource, int>{{Resource::Bamboo, 4}, {Resource::Stone, 2}});
  window->Frame();
  headless::PressKey(KEY_F8);
  window->Frame();
  // One line in all: starting with speech already on announces nothing, and only the kinds in
  // store are named.
  EXPECT_EQ(Said(), std::vector<std::string>{"Village. Spring, year 1. In store: 4 Bamboo, 2 Stone."});
}

TEST_F(SpeechWindowTest, WithoutAServiceOneNoticeAndSilence) {
  StartWith(true, SpeechState::Missing);
  const int showing = FramesShowing("no speech service answered", 20);
  EXPECT_GT(showing, 0);
  // A wake time already past calls for a frame at once; the notice must still stay away although
  // the service is still missing.
  window->Gui->WakeAt(0);
  EXPECT_EQ(FramesShowing("no speech service answered", 20), 0) << "told once, not again";
  EXPECT_FALSE(window->Gui->Speaking()) << "silent from then on";
}

TEST_F(SpeechWindowTest, AServiceStillOpeningAsksForFramesAndTellsNothingYet) {
  StartWith(true, SpeechState::Opening);
  window->Frame();
  ASSERT_TRUE(window->Gui->NextWake().has_value()) << "the frame that looks again";
  // The next look is due within half a second, so a service that becomes ready is noticed without
  // any input.
  EXPECT_LE(*window->Gui->NextWake(), window->Gui->Time() + 0.5f);
  EXPECT_EQ(FramesShowing("no speech service answered", 2), 0);
}

TEST_F(SpeechWindowTest, AFailedSaveIsHeardOnceAndSoIsTheSaveThatWorksAgain) {
  StartWith(true);
  window->Frame();
  EXPECT_EQ(Heard(), std::vector<std::string>{}) << "a save read well: nothing to tell";
  const std::string blocked = SaveNotice::ForSave(SaveFailure::InTheWay);
  struct Case {
    bool Blocked;                   // a folder stands where the save file goes
    std::vector<std::string> Said;  // what the save then says
  };
  const Case cases[] = {
      {true, {blocked}},
      {true, {}},  // failing again the same way: the line under the screen is as it was
      {false, {SaveNotice::SavedAgain}},
      {false, {}},  // saving as usual says nothing
      {true, {blocked}},
  };
  // The cases share one window and build on each other: the last one shows that a save that worked
  // makes the same failure worth telling again.
  for (const Case& c : cases) {
    std::filesystem::remove_all(SavePath);
    // SavePath itself becomes a folder, and the folder inside keeps it from being empty, so a file
    // cannot simply take its place.
    if (c.Blocked) std::filesystem::create_directories(SavePath / "in the way");
    window->SaveDue = true;
    window->Frame();
    EXPECT_EQ(Heard(), c.Said) << (c.Blocked ? "blocked" : "free");
  }
}

TEST_F(SpeechWindowTest, TheStartsNoticeIsSaidOnceTheServiceAnswersAndWithF8) {
  headless::UseSpeech(SpeechState::Ready);
  // Written by hand because SaveSettings cannot produce a file with a newer version number.
  std::ofstream(SavePath) << R"({"Version": 99, "Settings": {"Speech": true, "Maximized": false}})";
  window = Start(1600, 1000);
  const std::string told = SaveNotice::ForStart(LoadOutcome::ReadFromNewer, SavePath);
  // Checked before any frame runs: the notice is there from construction, and speech only picks it
  // up later.
  ASSERT_EQ(window->Notice.Text(), told);
  window->Frame();
  window->Frame();
  EXPECT_EQ(Heard(), std::vector<std::string>{told});
  headless::PressKey(KEY_F8);
  window->Frame();
  const std::vector<std::string> where = Heard();
  ASSERT_EQ(where.size(), 1u);
  EXPECT_TRUE(where[0].starts_with("Village. ")) << where[0];
  EXPECT_TRUE(where[0].ends_with(" " + told)) << where[0];
}

}  // namespace
}  // namespace shelltest
