// Test support for the Jadestack play screen: the recording host, boards with
// only chosen tiles present (the core tests' board fixtures), and
// a fixture that runs the scene frame by frame on the headless back end with
// the game's real pictures.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "assets/JadestackAssets.h"
#include "jadestack/core/MahjongRound.h"
#include "jadestack/core/TileLayout.h"
#include "jadestack/core/tests/BoardFixtures.h"
#include "jadestack/screens/MahjongScene.h"
#include "platform/Headless.h"
#include "ui/Header.h"
#include "ui/IGameHost.h"
#include "ui/tests/GuiFixture.h"
#include "ui/tests/RecordingHost.h"
#include "ui/tests/ShellTesting.h"
#include "village/VillageState.h"

namespace jadestack::screentest {

using uitest::RecordingHost;

using jadestack::testing::SlotAt;

// A round with 3 hints and 1 shuffle on which only the given tiles are present.
inline MahjongRound RoundWith(const std::map<int, Resource>& present) {
  MahjongRound round;
  round.Board = jadestack::testing::BoardWith(present);
  round.HintsLeft = 3;
  round.ShufflesLeft = 1;
  return round;
}

// The four top-layer tiles, free whenever the layers below are gone.
inline const int TopA = SlotAt(6, 4, 2), TopB = SlotAt(8, 4, 2), TopC = SlotAt(6, 6, 2), TopD = SlotAt(8, 6, 2);

// The middle of a tile's rectangle.
inline Vector2 Middle(int tile) {
  const Rectangle r = MahjongScene::TileRect(tile, TileLayout::Classic());
  return {r.x + r.width / 2, r.y + r.height / 2};
}

class SceneTest : public ::testing::Test {
 protected:
  uitest::TestUi Harness{std::vector<AssetSource>{JadestackAssets()}};
  Gui& gui = *Harness.Ui;
  RecordingHost Host;
  std::mt19937 Random{7};
  int FinishedCalls = 0;
  std::unique_ptr<MahjongScene> Scene;

  // Puts a scene on the round and draws its first frame.
  void Show(MahjongRound round) {
    Scene = std::make_unique<MahjongScene>(Host, std::make_shared<MahjongRound>(std::move(round)), Random,
                                           [this] { ++FinishedCalls; });
    Frame();
  }
  const headless::Frame& Frame() {
    return Harness.RunFrame([this](Gui& g) { Scene->Frame(g); });
  }
  const headless::Frame& Click(Vector2 point) {
    uitest::TestUi::ClickAt(point);
    return Frame();
  }
  const headless::Frame& ClickTile(int tile) { return Click(Middle(tile)); }
  const headless::Frame& Press(int key) {
    headless::PressKey(key);
    return Frame();
  }
  // Clicks the middle of a text the last frame drew.
  const headless::Frame& ClickOn(std::string_view text) {
    EXPECT_TRUE(shelltest::ClickText(text)) << "not drawn: " << text;
    return Frame();
  }
  // Runs frames until the clock has moved on by the seconds.
  void Wait(float seconds) {
    Harness.Wait(seconds, [this](Gui& g) { Scene->Frame(g); });
  }
  // Whether the button with this label was drawn enabled in the frame (a
  // disabled button's label is drawn translucent).
  static bool Enabled(const headless::Frame& frame, std::string_view label) {
    const std::optional<headless::DrawCall> call = shelltest::TextCall(frame, label);
    if (!call) throw std::runtime_error("no button " + std::string(label));
    return call->Tint.a == 255;
  }
  // Whether the button with this label was drawn as the primary one (white label).
  static bool Primary(const headless::Frame& frame, std::string_view label) {
    const std::optional<headless::DrawCall> call = shelltest::TextCall(frame, label);
    if (!call) throw std::runtime_error("no button " + std::string(label));
    return call->Tint.r == 255 && call->Tint.g == 255 && call->Tint.b == 255;
  }
  // The faces of the tile picture drawn in the frame, in drawing order.
  std::vector<headless::DrawCall> TileFaces(const headless::Frame& frame) {
    const unsigned id = gui.Assets().Picture("Images/Jadestack/tile.png").id;
    std::vector<headless::DrawCall> faces;
    for (const headless::DrawCall& call : frame.OfKind(headless::DrawKind::Texture))
      if (call.TextureId == id) faces.push_back(call);
    return faces;
  }
  // The dialog's button labels, top to bottom.
  std::vector<std::string> DialogLabels() const {
    std::vector<std::string> labels;
    for (const DialogButton& button : gui.Dialog().value().Buttons) labels.push_back(button.Label);
    return labels;
  }
};

}  // namespace jadestack::screentest
