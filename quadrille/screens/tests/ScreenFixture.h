// Test support for Quadrille's screens: a host that keeps a real village state
// and records every message, and a fixture with a headless window, the game's
// real pictures and helpers to run the table frame by frame.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Headless.h"
#include "quadrille/core/CardRound.h"
#include "quadrille/screens/CardTable.h"
#include "quadrille/screens/GridScene.h"
#include "ui/IGameHost.h"
#include "ui/tests/GuiFixture.h"
#include "ui/tests/RecordingHost.h"
#include "village/VillageState.h"

namespace quadrille::testing {

using TestHost = uitest::RecordingHost;

// The text calls of a frame whose string is exactly the text.
std::vector<headless::DrawCall> TextCalls(const headless::Frame& frame, std::string_view text);
// Whether two colours are the same.
bool Same(Color a, Color b);

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest();

  uitest::TestUi Harness;
  Gui& gui = *Harness.Ui;
  TestHost host;
  std::mt19937 random{20240601};
  std::shared_ptr<CardTable> table;

  // A table continuing this round.
  void Continue(CardRound round);
  // The grid screen the table shows (fails the test when it shows another).
  GridScene& Grid();
  // Runs one frame of the table.
  const headless::Frame& Frame();
  // Clicks the centre of a rectangle and runs one frame.
  const headless::Frame& Click(Rectangle area);
  // Clicks a place of the grid shown and runs one frame.
  const headless::Frame& ClickPlace(std::int32_t place);
  // Presses a key and runs one frame.
  const headless::Frame& Press(int key);
  // The messages sent since the last call, and forgets them.
  std::vector<GameMessage> TakeMessages();
};

}  // namespace quadrille::testing
