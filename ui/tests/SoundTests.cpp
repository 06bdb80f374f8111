// The sounds on the headless recorder: what the toolkit itself plays (a
// button, the ring's step), how the cues of one frame are played, the Sound
// setting in the dialog and the save file, and a start without a device. The
// games' and the village's own cues are tested beside their screens.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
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

  gui.SetScanSeconds(1);
  ButtonFrame();
  heard.Take();  // the ring may have stepped onto the button
  headless::PressKey(KEY_SPACE);
  EXPECT_TRUE(ButtonFrame());
  EXPECT_EQ(heard.Take(), Heard{"ButtonChosen"});
}

TEST_F(SoundTest, ADialogsButtonChosenWithEnterSoundsAsWhenClicked) {
  gui.ShowDialog("Question", "", {{"Yes", [] {}, true}, {"No", [] {}, false}});
  RunFrame([](Gui&) {});
  heard.Take();
  headless::PressKey(KEY_ENTER);
  RunFrame([](Gui&) {});
  EXPECT_FALSE(gui.Dialog().has_value()) << "Enter chose the primary button";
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

  gui.SetScanSeconds(1);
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
      // News comes one at a time: the frame's most important alone.
      {{{Cue::SetFound, 0}, {Cue::SeasonEnded, 0}}, {"SeasonEnded"}},
      {{{Cue::PairTaken, 2}, {Cue::PairTaken, 3}}, {"PairTaken3"}},
      {{{Cue::PairTaken, 1}, {Cue::BoardCleared, 0}, {Cue::SeasonEnded, 0}}, {"BoardCleared"}},
      {{{Cue::SeasonEnded, 0}, {Cue::PairTaken, 4}}, {"SeasonEnded"}},
      {{{Cue::BuildingPlaced, 0}, {Cue::RankReached, 0}}, {"RankReached"}},
      {{{Cue::LinePays, 0}, {Cue::SeasonEnded, 0}, {Cue::ButtonChosen, 0}}, {"SeasonEnded"}},
      // Touches are no news: they play beside each other and beside news.
      {{{Cue::Mismatch, 0}, {Cue::Undo, 0}}, {"Mismatch", "Undo"}},
      {{{Cue::Shuffle, 0}, {Cue::PairTaken, 1}}, {"Shuffle", "PairTaken1"}},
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

// Sounds a second long each, for news that follows news.
class LongSoundsTest : public GuiFixture {
 protected:
  LongSoundsTest() {
    for (const std::string& path : Sounds::Paths()) Files.Add(path, uitest::MakeWave(22050, 22050));
    headless::UseAudio();
    Played = std::make_unique<Sounds>(AssetFiles{Files.Source()});
  }
  // Asks for the cue in a frame of its own, the clock moved on by the seconds first.
  void AskAfter(double seconds, Cue cue) {
    headless::AdvanceClock(seconds);
    Played->Ask(cue);
    Played->Flush();
  }
  uitest::PictureSet Files;
  std::unique_ptr<Sounds> Played;
};

TEST_F(LongSoundsTest, NewsOfTheSameMomentWaitsForTheSoundBeforeItOrIsLeftOut) {
  struct Case {
    const char* What;
    Cue First, Then;
    double After;       // seconds between the two
    int Heard;          // how many of the two play
    double StartsLate;  // how long after the first the second starts
  };
  const Case cases[] = {
      {"a rank two frames after its building", Cue::BuildingPlaced, Cue::RankReached, 0.032, 2, 1.0},
      {"a lesser news just after", Cue::SeasonEnded, Cue::PairTaken, 0.032, 1, 0},
      {"news a while later overlaps", Cue::BuildingPlaced, Cue::RankReached, 0.5, 2, 0.5},
      {"a touch never waits", Cue::SetFound, Cue::CardTurned, 0.032, 2, 0.032},
  };
  for (const Case& c : cases) {
    headless::AdvanceClock(5);  // the case before is long over
    const std::size_t before = headless::PlayedSounds().size();
    AskAfter(0, c.First);
    AskAfter(c.After, c.Then);
    const auto& played = headless::PlayedSounds();
    ASSERT_EQ(played.size() - before, static_cast<std::size_t>(c.Heard)) << c.What;
    if (c.Heard == 2) {
      EXPECT_EQ(played.back().Id, Played->Of(c.Then).id) << c.What;
      EXPECT_NEAR(played.back().Time - played[before].Time, c.StartsLate, 1e-6) << c.What;
    } else {
      EXPECT_EQ(played.back().Id, Played->Of(c.First).id) << c.What;
    }
  }
}

TEST_F(LongSoundsTest, TheFrequentTouchesVaryALittleAndNothingElseDoes) {
  const float level = Sounds::Level(Played->Volume);
  const float cents = Sounds::PitchVarietyCents, db = Sounds::GainVarietyDb;
  for (const Cue cue : {Cue::TileSelected, Cue::CardPlaced, Cue::CardTurned}) {
    const std::size_t from = headless::PlayedSounds().size();
    for (int play = 0; play < 400; ++play) AskAfter(0.02, cue);
    float lowPitch = 10, highPitch = 0, lowGain = 10, highGain = 0;
    for (std::size_t i = from; i < headless::PlayedSounds().size(); ++i) {
      const headless::PlayedSound& played = headless::PlayedSounds()[i];
      const float offCents = 1200 * std::log2(played.Pitch), offDb = 20 * std::log10(played.Gain / level);
      // A fifth of a semitone at most stays on the note of the scale.
      ASSERT_LE(std::abs(offCents), cents + 1e-3f) << CueName(cue);
      ASSERT_LE(std::abs(offDb), db + 1e-3f) << CueName(cue);
      lowPitch = std::min(lowPitch, offCents), highPitch = std::max(highPitch, offCents);
      lowGain = std::min(lowGain, offDb), highGain = std::max(highGain, offDb);
    }
    EXPECT_EQ(headless::PlayedSounds().size() - from, 400u);
    // Spread over most of the range, both ways.
    EXPECT_LT(lowPitch, -0.8f * cents) << CueName(cue);
    EXPECT_GT(highPitch, 0.8f * cents) << CueName(cue);
    EXPECT_LT(lowGain, -0.8f * db) << CueName(cue);
    EXPECT_GT(highGain, 0.8f * db) << CueName(cue);
  }
  for (const Cue cue : {Cue::ButtonChosen, Cue::SetFound, Cue::Mismatch, Cue::Hint}) {
    for (int play = 0; play < 20; ++play) {
      AskAfter(2, cue);
      EXPECT_EQ(headless::PlayedSounds().back().Pitch, 1.0f) << CueName(cue);
      EXPECT_FLOAT_EQ(headless::PlayedSounds().back().Gain, level) << CueName(cue);
    }
  }
  // The pair's streak keeps its steps: each its own sound, unvaried.
  for (int step = 1; step <= Sounds::StreakSteps; ++step) {
    headless::AdvanceClock(2);
    Played->Ask(Cue::PairTaken, step);
    Played->Flush();
    EXPECT_EQ(headless::PlayedSounds().back().Id, Played->Of(Cue::PairTaken, step).id);
    EXPECT_EQ(headless::PlayedSounds().back().Pitch, 1.0f);
  }
}

TEST_F(LongSoundsTest, ClosingFadesOutWhatStillSoundsAndDropsWhatWaits) {
  AskAfter(0, Cue::BuildingPlaced);
  AskAfter(0.032, Cue::RankReached);  // waits for the building's sound to end
  headless::AdvanceClock(0.1);
  const double closed = GetTime();
  Played.reset();
  const std::vector<float> mix = headless::MixPlayed(44100);
  const double end = static_cast<double>(mix.size()) / 44100;
  EXPECT_LE(end - closed, 0.020) << "silent within 20 ms of the close, the rank waiting for its turn left out";
  EXPECT_GT(end - closed, 0.005) << "faded, not cut";
  // The loudest the mix is over a span of time (seconds).
  const auto peak = [&](double from, double to) {
    float most = 0;
    for (auto i = static_cast<std::size_t>(from * 44100); i < std::min(mix.size(), std::size_t(to * 44100)); ++i)
      most = std::max(most, std::abs(mix[i]));
    return most;
  };
  const float sounding = peak(closed - 0.003, closed);
  EXPECT_GT(sounding, 0.5f * Sounds::Level(Settings::LoudestVolume) * 1000 / 32767)
      << "the building sounded until the close";
  EXPECT_LT(peak(closed + 0.008, closed + 0.010), 0.6f * sounding) << "on its way down";
  EXPECT_LT(peak(end - 0.001, end), 0.1f * sounding) << "down to silence at the end";
}

TEST_F(SoundTest, SoundOffPlaysNothingAndASoundAsksForNoFrame) {
  heard.Played.Volume = 0;
  ClickAt({200, 140});
  ButtonFrame();
  RunFrame([](Gui& g) { g.Play(Cue::RankReached); });
  EXPECT_EQ(heard.Take(), Heard{});

  heard.Played.Volume = 1;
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

// The dialog row's index by the start of its label, or -1.
int Row(const shelltest::TestWindow& window, std::string_view start) {
  const auto& buttons = window.Gui->Dialog()->Buttons;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].Label.starts_with(start)) return static_cast<int>(i);
  return -1;
}

std::string Label(const shelltest::TestWindow& window, int row) {
  return window.Gui->Dialog()->Buttons.at(static_cast<std::size_t>(row)).Label;
}

TEST_F(SoundWindowTest, TheVolumeRowStepsFromOffToTheLoudestEachStepTickingAtItsLevelAndIsSaved) {
  auto window = StartPlain();
  headless::UseAudio();
  window->OpenSettings();
  const int volume = Row(*window, "Volume: ");
  ASSERT_GT(volume, Row(*window, "Scan: "));
  ASSERT_LT(volume, Row(*window, "Full screen: "));
  EXPECT_EQ(Label(*window, volume), "Volume: 4 of 4") << "a new save plays at the loudest step";
  EXPECT_EQ(Row(*window, "Sound"), -1) << "the volume's Off takes the place of the old switch";

  struct Step {
    const char* Label;
    int Volume;
  };
  const Step steps[] = {
      {"Volume: Off", 0}, {"Volume: 1 of 4", 1}, {"Volume: 2 of 4", 2}, {"Volume: 3 of 4", 3}, {"Volume: 4 of 4", 4}};
  float last = 0;
  for (const Step& step : steps) {
    // As a click on the row: the button's tick, then its choice, in one frame.
    window->Gui->Play(Cue::ButtonChosen);
    window->Gui->Choose(*window->Gui->Dialog(), volume);
    window->Frame();
    EXPECT_EQ(Label(*window, volume), step.Label);
    EXPECT_EQ(SaveStore(SavePath).Load().Settings.Volume, step.Volume) << step.Label;
    const auto& played = headless::PlayedSounds();
    if (step.Volume == 0) {
      EXPECT_EQ(Take(*window), Heard{}) << "Off plays nothing, not even its own tick";
      continue;
    }
    ASSERT_EQ(Take(*window), Heard{"ButtonChosen"}) << step.Label;
    EXPECT_FLOAT_EQ(played.back().Gain, Sounds::Level(step.Volume)) << "the tick sounds at the new step";
    EXPECT_GT(played.back().Gain, last) << step.Label;
    last = played.back().Gain;
  }
}

TEST(SoundLevels, TheLoudestStepIsTheGentleLevelAndEachStepBelowIsSofterByFiveDecibels) {
  EXPECT_FLOAT_EQ(Sounds::Level(Settings::LoudestVolume), 0.6f);
  EXPECT_EQ(Sounds::Level(0), 0.0f);
  for (int volume = 1; volume < Settings::LoudestVolume; ++volume)
    EXPECT_NEAR(20 * std::log10(Sounds::Level(volume + 1) / Sounds::Level(volume)), 5.0, 1e-4) << volume;
}

TEST_F(SoundTest, TheRingTickSoundsOnItsOwnSwitchWhateverTheVolume) {
  struct Case {
    int Volume;
    bool RingTick;
    Heard Ring, News;
    float RingGain;
  };
  const Case cases[] = {
      {0, true, {"RingStep"}, {}, Sounds::Level(Settings::LoudestVolume)},
      {Settings::LoudestVolume, false, {}, {"SetFound"}, 0},
      {2, true, {"RingStep"}, {"SetFound"}, Sounds::Level(2)},
      {0, false, {}, {}, 0},
  };
  for (const Case& c : cases) {
    heard.Played.Volume = c.Volume;
    heard.Played.RingTick = c.RingTick;
    RunFrame([](Gui& g) { g.Play(Cue::RingStep); });
    EXPECT_EQ(heard.Take(), c.Ring) << c.Volume << " " << c.RingTick;
    if (!c.Ring.empty()) {
      EXPECT_FLOAT_EQ(headless::PlayedSounds().back().Gain, c.RingGain);
    }
    RunFrame([](Gui& g) { g.Play(Cue::SetFound); });
    EXPECT_EQ(heard.Take(), c.News) << c.Volume << " " << c.RingTick;
    // A button under the ring's step: with the volume Off the button is silent, and the tick stays.
    RunFrame([](Gui& g) {
      g.Play(Cue::RingStep);
      g.Play(Cue::ButtonChosen);
    });
    EXPECT_EQ(heard.Take(), c.Volume > 0 ? Heard{"ButtonChosen"} : c.Ring) << c.Volume << " " << c.RingTick;
  }
}

TEST_F(SoundWindowTest, TheRingTickRowTurnsTheTickOverAndIsSaved) {
  auto window = StartPlain();
  window->OpenSettings();
  const int tick = Row(*window, "Ring tick: ");
  ASSERT_EQ(tick, Row(*window, "Volume: ") + 1) << "just after the volume";
  EXPECT_EQ(Label(*window, tick), "Ring tick: On");
  window->Gui->Choose(*window->Gui->Dialog(), tick);
  EXPECT_EQ(Label(*window, tick), "Ring tick: Off");
  EXPECT_FALSE(window->Sounds->RingTick);
  window->Frame();
  EXPECT_FALSE(SaveStore(SavePath).Load().Settings.RingTick);
  window->Gui->Choose(*window->Gui->Dialog(), tick);
  EXPECT_TRUE(window->Sounds->RingTick);
}

TEST_F(SoundWindowTest, TheSettingsAreReadBackAndOlderSavesKeepTheirSound) {
  struct Case {
    const char* Settings;
    int Volume;
    bool RingTick;
  };
  const Case cases[] = {
      {R"({"TextSize": "Normal"})", Settings::LoudestVolume, true},
      {R"({"Sound": false})", 0, false},
      {R"({"Sound": true, "Fullscreen": false})", Settings::LoudestVolume, true},
      {R"({"Sound": false, "Volume": 2, "RingTick": true})", 2, true},
      {R"({"Sound": true, "Volume": 0, "RingTick": true})", 0, true},
      {R"({"Volume": 3, "RingTick": false})", 3, false},
      {R"({"Volume": 9})", Settings::LoudestVolume, true},
      {R"({"Volume": -2})", 0, true},
  };
  for (const Case& c : cases) {
    std::ofstream(SavePath) << R"({"Version": 1, "Settings": )" << c.Settings << "}";
    const SaveData data = SaveStore(SavePath).Load();
    EXPECT_EQ(data.Settings.Volume, c.Volume) << c.Settings;
    EXPECT_EQ(data.Settings.RingTick, c.RingTick) << c.Settings;
    ASSERT_TRUE(SaveStore(SavePath).Save(data));
    const std::string text = (std::ostringstream() << std::ifstream(SavePath).rdbuf()).str();
    EXPECT_NE(text.find(c.Volume > 0 ? "\"Sound\": true" : "\"Sound\": false"), std::string::npos)
        << "older copies read the volume's Off as sound off: " << c.Settings;
    const Settings back = SaveStore(SavePath).Load().Settings;
    EXPECT_EQ(back.Volume, c.Volume) << "written back: " << c.Settings;
    EXPECT_EQ(back.RingTick, c.RingTick) << "written back: " << c.Settings;
  }
  EXPECT_FALSE(std::filesystem::exists(SavePath.string() + ".broken"));

  ::Settings quiet;
  quiet.Volume = 2;
  quiet.RingTick = false;
  quiet.Maximized = false;
  SaveSettings(quiet);
  auto window = Start(1600, 1000);
  EXPECT_EQ(window->Sounds->Volume, 2) << "a window opens with sound as saved";
  EXPECT_FALSE(window->Sounds->RingTick);
}

TEST_F(SoundWindowTest, TheGameStartsAndPlaysWithoutADeviceAndTheSeasonsEndSounds) {
  headless::UseAudio();
  headless::SetAudioDevice(false);
  auto window = StartPlain();
  EXPECT_FALSE(IsAudioDeviceReady());
  EXPECT_FALSE(window->Gui->Dialog().has_value()) << "no device is no error";
  EXPECT_EQ(window->Send(RoundFinished{}), Delivery::Applied);
  window->Frame();
  EXPECT_EQ(Take(*window), Heard{});

  headless::SetAudioDevice(true);
  EXPECT_EQ(window->Send(RoundFinished{}), Delivery::Applied);
  window->Frame();
  EXPECT_EQ(Take(*window), Heard{"SeasonEnded"});
  EXPECT_EQ(window->Send(GameMessage{TakenBack{ResourceBag::Of({{Resource::Stone, 5}})}}),
            Delivery::Refused);  // no stone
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
