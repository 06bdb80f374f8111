// Test support for Pairfinder's screens: a headless window with the real fonts
// and the game's baked pictures, the recording host over a real village,
// and helpers that click drawn labels and press keys for one frame.
#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "pairfinder/core/MemoryRound.h"
#include "pairfinder/core/MemorySetup.h"
#include "platform/Headless.h"
#include "ui/IGameHost.h"
#include "ui/IScene.h"
#include "ui/tests/GuiFixture.h"
#include "ui/tests/RecordingHost.h"

namespace pairfindertest {

using uitest::KindOf;
using uitest::RecordingHost;

// A setup for a plain round: no look first and no surprises, so that flips
// behave the same from the first one.
pairfinder::MemorySetup PlainSetup(pairfinder::PlayMode mode = pairfinder::PlayMode::Alone, int setSize = 2);

// The cards of each set on the table, grouped by what makes them one set.
std::vector<std::vector<int>> SetsOnTable(const pairfinder::MemoryRound& round);

// Two cards that do not make a set together, both face down.
std::pair<int, int> TwoStrangers(const pairfinder::MemoryRound& round);

class PairfinderFixture : public ::testing::Test {
 protected:
  PairfinderFixture();

  uitest::TestUi Harness;
  Gui& gui = *Harness.Ui;
  RecordingHost Host;
  std::mt19937 Random{7};

  // Runs one frame of the scene.
  const headless::Frame& Frame(IScene& scene);
  // Runs frames of the scene for the seconds.
  void Wait(IScene& scene, float seconds);
  // Clicks the centre of the area in one frame of the scene.
  const headless::Frame& Click(IScene& scene, Rectangle area);
  // Draws one frame, then clicks the last text drawn exactly so in it (a
  // button's or a dialog's label) in the next frame. Fails when it is not shown.
  const headless::Frame& ClickLabel(IScene& scene, std::string_view label);
  // Presses the key in one frame of the scene.
  const headless::Frame& Press(IScene& scene, int key);
  // Types the text in one frame of the scene.
  const headless::Frame& Type(IScene& scene, const char* text);
  // Whether the text was drawn exactly so (as one text call) in the frame.
  static bool Shows(const headless::Frame& frame, std::string_view text);
  // Whether some text drawn in the frame contains the part.
  static bool ShowsPart(const headless::Frame& frame, std::string_view part);
  // The title of the open dialog, or the empty text.
  std::string DialogTitle() const;
};

}  // namespace pairfindertest
