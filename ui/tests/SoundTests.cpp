// The sounds on the headless recorder: what the toolkit itself plays (a
// button, the ring's step), how the cues of one frame are played, the Sound
// setting in the dialog and the save file, and a start without a device. The
// games' and the village's own cues are tested beside their screens.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/ShellAssets.h"
#include "platform/Audio.h"
#include "platform/HeadlessAudio.h"
#include "platform/WaveFile.h"
#include "ui/tests/HeardSounds.h"
#include "ui/tests/TestWindow.h"

namespace {

using Heard = std::vector<std::string>;

class SoundTest : public GuiFixture {
 protected:
  uitest::HeardSounds heard{gui};
  // One frame with a button at (100, 100, 300, 80); true when it answered.
  bool ButtonFrame(bool enabled = true) {
    bool chosen = false;
    RunFrame([&](Gui& g) { chosen = g.Button({100, 100, 300, 80}, "Go", false, enabled); });
    return chosen;
  }
};

TEST_F(SoundTest, AButtonChosenByClickOrRingSoundsAndADisabledOneDoesNot) {
  ClickAt({200, 140});
  EXPECT_TRUE(ButtonFrame());
  EXPECT_EQ(heard.Take(), Heard{"ButtonChosen"});
  ClickAt({200, 140});
  EXPECT_FALSE(ButtonFrame(false));
  ButtonFrame();  // the mouse resting on the button is no choice
  EXPECT_EQ(heard.Take(), Heard{});

  gui.ScanSeconds = 1;
  ButtonFrame();
  heard.Take();  // the ring may have stepped onto the button
  headless::PressKey(KEY_SPACE);
  EXPECT_TRUE(ButtonFrame());
  EXPECT_EQ(heard.Take(), Heard{"ButtonChosen"});
}

TEST_F(SoundTest, TheRingStepsWithItsOwnSoundOnlyWhileOneButtonPlayIsOn) {
  const auto twoButtons = [](Gui& g) {
    g.Button({100, 100, 300, 80}, "One", false, true);
    g.Button({100, 300, 300, 80}, "Two", false, true);
  };
  RunFrame(twoButtons);
  Harness.Wait(3, twoButtons);
  EXPECT_EQ(heard.Take(), Heard{}) << "one-button play is off";

  gui.ScanSeconds = 1;
  gui.MoveScan(std::nullopt, 0);
  RunFrame(twoButtons);
  Harness.Wait(2.1f, twoButtons);
  EXPECT_EQ(heard.Take(), (Heard{"RingStep", "RingStep"}));
}

TEST_F(SoundTest, EachCueOfAFramePlaysOnceAndTheNewsDrownsTheButtonAndTheRing) {
  struct Case {
    std::vector<std::pair<Cue, int>> Asked;
    Heard Played;
  };
  const std::vector<Case> cases = {
      {{{Cue::ButtonChosen, 0}, {Cue::BuildingPlaced, 0}}, {"BuildingPlaced"}},
      {{{Cue::RingStep, 0}, {Cue::ButtonChosen, 0}}, {"ButtonChosen"}},
      {{{Cue::RingStep, 0}}, {"RingStep"}},
      {{{Cue::SetFound, 0}, {Cue::SetFound, 0}}, {"SetFound"}},
      {{{Cue::SetFound, 0}, {Cue::SeasonEnded, 0}}, {"SetFound", "SeasonEnded"}},
      {{{Cue::PairTaken, 2}, {Cue::PairTaken, 3}}, {"PairTaken2", "PairTaken3"}},
      // A streak longer than the scale stays on its top note; a step below 1 is the first.
      {{{Cue::PairTaken, 9}}, {"PairTaken5"}},
      {{{Cue::PairTaken, 0}}, {"PairTaken1"}},
  };
  for (const Case& c : cases) {
    RunFrame([&](Gui& g) {
      for (const auto& [cue, step] : c.Asked) g.Play(cue, step);
    });
    EXPECT_EQ(heard.Take(), c.Played) << c.Played.front();
  }
}

TEST_F(SoundTest, SoundOffPlaysNothingAndASoundAsksForNoFrame) {
  heard.Played.On = false;
  ClickAt({200, 140});
  ButtonFrame();
  RunFrame([](Gui& g) { g.Play(Cue::RankReached); });
  EXPECT_EQ(heard.Take(), Heard{});

  heard.Played.On = true;
  RunFrame([](Gui& g) { g.Play(Cue::RankReached); });
  EXPECT_EQ(heard.Take(), Heard{"RankReached"});
  // The device's own thread plays the sound to its end: no frame is wanted for it.
  EXPECT_EQ(gui.NextWake(), std::nullopt);
}

TEST_F(SoundTest, WithoutADeviceNothingIsHeardUntilItComesBack) {
  headless::SetAudioDevice(false);
  EXPECT_FALSE(IsAudioDeviceReady());
  RunFrame([](Gui& g) { g.Play(Cue::SetFound); });
  EXPECT_EQ(heard.Take(), Heard{});
  headless::SetAudioDevice(true);
  EXPECT_TRUE(IsAudioDeviceReady());
  RunFrame([](Gui& g) { g.Play(Cue::SetFound); });
  EXPECT_EQ(heard.Take(), Heard{"SetFound"});
}

class SoundWindowTest : public shelltest::WindowTest {
 protected:
  // The cues heard since the last call, for the window's sounds.
  Heard Take(const shelltest::TestWindow& window) { return uitest::HeardSince(*window.Sounds, Mark); }
  std::size_t Mark = 0;
};

TEST_F(SoundWindowTest, TheSoundRowTurnsSoundOffAndOnAndIsSaved) {
  auto window = StartPlain();
  headless::UseAudio();
  window->OpenSettings();
  const auto row = [&](std::string_view start) {
    const auto& buttons = window->Gui->Dialog->Buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i].Label.starts_with(start)) return static_cast<int>(i);
    return -1;
  };
  const int sound = row("Sound: ");
  ASSERT_EQ(sound, row("One-button play…") + 1) << "just after the one-button rows";
  EXPECT_EQ(window->Gui->Dialog->Buttons[static_cast<std::size_t>(sound)].Label, "Sound: On");

  window->Gui->Choose(*window->Gui->Dialog, sound);
  EXPECT_EQ(window->Gui->Dialog->Buttons[static_cast<std::size_t>(sound)].Label, "Sound: Off");
  EXPECT_FALSE(window->Data.Settings.Sound);
  EXPECT_TRUE(window->SaveDue);
  window->Frame();
  EXPECT_FALSE(SaveStore(SavePath).Load().Settings.Sound);
  window->Gui->Play(Cue::SetFound);
  window->Frame();
  EXPECT_EQ(Take(*window), Heard{});

  window->Gui->Choose(*window->Gui->Dialog, sound);
  EXPECT_TRUE(window->Data.Settings.Sound);
  window->Gui->Play(Cue::SetFound);
  window->Frame();
  EXPECT_EQ(Take(*window), Heard{"SetFound"});
}

TEST_F(SoundWindowTest, TheSettingIsReadBackAndASaveWithoutItReadsAsOn) {
  struct Case {
    const char* Settings;
    bool Sound;
  };
  const Case cases[] = {
      {R"({"TextSize": "Normal"})", true},
      {R"({"Sound": false})", false},
      {R"({"Sound": true, "Fullscreen": false})", true},
  };
  for (const Case& c : cases) {
    std::ofstream(SavePath) << R"({"Version": 1, "Settings": )" << c.Settings << "}";
    const SaveData data = SaveStore(SavePath).Load();
    EXPECT_EQ(data.Settings.Sound, c.Sound) << c.Settings;
    ASSERT_TRUE(SaveStore(SavePath).Save(data));
    EXPECT_EQ(SaveStore(SavePath).Load().Settings.Sound, c.Sound) << "written back: " << c.Settings;
  }
  EXPECT_FALSE(std::filesystem::exists(SavePath.string() + ".broken"));

  ::Settings off;
  off.Sound = false;
  off.Maximized = false;
  SaveSettings(off);
  auto window = Start(1600, 1000);
  EXPECT_FALSE(window->Sounds->On) << "a window opens with sound as saved";
}

TEST_F(SoundWindowTest, TheGameStartsAndPlaysWithoutADeviceAndTheSeasonsEndSounds) {
  headless::UseAudio();
  headless::SetAudioDevice(false);
  auto window = StartPlain();
  EXPECT_FALSE(IsAudioDeviceReady());
  EXPECT_FALSE(window->Gui->Dialog.has_value()) << "no device is no error";
  EXPECT_FALSE(window->Send(RoundFinished{}));
  window->Frame();
  EXPECT_EQ(Take(*window), Heard{});

  headless::SetAudioDevice(true);
  EXPECT_FALSE(window->Send(RoundFinished{}));
  window->Frame();
  EXPECT_EQ(Take(*window), Heard{"SeasonEnded"});
  EXPECT_TRUE(window->Send(GameMessage{TakenBack{ResourceBag::Of({{Resource::Stone, 5}})}}));  // refused: no stone
  window->Frame();
  EXPECT_EQ(Take(*window), Heard{});
}

// The sounds the program ships: one for every cue, each a WAV the platform reads, none over 2 s.
TEST(PackagedSounds, EveryCueHasAShortSoundInTheShellsFiles) {
  const AssetFiles files{ShellAssets()};
  for (const std::string& path : Sounds::Paths()) {
    const auto wave = platform::ReadWaveFile(files.Read(path));
    ASSERT_TRUE(wave.has_value()) << path;
    const double seconds = static_cast<double>(wave->Samples.size()) / wave->Channels / wave->SampleRate;
    EXPECT_GT(seconds, 0.1) << path;
    EXPECT_LE(seconds, 2.0) << path;
  }
}

TEST(WaveFile, ReadsSixteenBitPcmAndRefusesEverythingElse) {
  std::vector<unsigned char> good = uitest::MakeWave(10, 22050);
  const auto read = platform::ReadWaveFile(good);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->SampleRate, 22050u);
  EXPECT_EQ(read->Channels, 1u);
  EXPECT_EQ(read->Samples.size(), 10u);

  struct Case {
    const char* What;
    std::size_t At;  // byte to change, or the length to cut to when Value < 0
    int Value;
  };
  const Case cases[] = {
      {"cut inside the header", 30, -1},
      {"cut inside the samples", 50, -1},
      {"not RIFF", 0, 'X'},
      {"not PCM", 20, 3},
      {"three channels", 22, 3},
      {"8-bit", 34, 8},
      {"a chunk longer than the file", 40, 0xFF},
      {"no samples", 40, 0},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bad = good;
    if (c.Value < 0)
      bad.resize(c.At);
    else
      bad[c.At] = static_cast<unsigned char>(c.Value);
    if (std::string_view(c.What) == "a chunk longer than the file") bad[41] = bad[42] = bad[43] = 0xFF;
    EXPECT_FALSE(platform::ReadWaveFile(bad).has_value()) << c.What;
  }
  // An odd-length last chunk, padded past the end of the file: read to its end and no further.
  const std::vector<unsigned char> odd{'R', 'I', 'F', 'F', 13,  0, 0, 0, 'W', 'A', 'V',
                                       'E', 'j', 'u', 'n', 'k', 1, 0, 0, 0,   'Z'};
  EXPECT_FALSE(platform::ReadWaveFile(odd).has_value());
}

}  // namespace
