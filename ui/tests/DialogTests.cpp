#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ui/tests/GuiFixture.h"

namespace {

using headless::DrawCall;
using headless::DrawKind;

constexpr Rectangle Behind{40, 40, 300, 76};  // a screen button outside the dialog's card

class Dialogs : public GuiFixture {
 protected:
  // One frame of a screen with one button; returns whether it answered.
  bool Screen() {
    bool clicked = false;
    last = &RunFrame([&](Gui& g) { clicked = g.Button(Behind, "Behind", true, true); });
    return clicked;
  }

  void Ask(std::vector<std::string>& log) {
    gui.ShowDialog(
        "Leave the round?", "It is kept for later.",
        {{"Stay", [&log] { log.push_back("Stay"); }, false}, {"Leave", [&log] { log.push_back("Leave"); }, true}});
  }

  const headless::Frame* last = nullptr;
};

TEST_F(Dialogs, BlockTheScreenBehind) {
  gui.SetScanSeconds(1);
  std::vector<std::string> log;
  Ask(log);
  ClickAt({Behind.x + 10, Behind.y + 10});
  EXPECT_FALSE(Screen());
  EXPECT_EQ(last->Cursor, MOUSE_CURSOR_DEFAULT) << "nothing behind is hovered";
  EXPECT_EQ(gui.Targets().size(), 2u) << "only the dialog's buttons are targets";
  EXPECT_TRUE(log.empty());
  ASSERT_TRUE(gui.Dialog());

  // The veil covers the canvas; the screen's button keeps its resting face.
  std::vector<DrawCall> rects = last->OfKind(DrawKind::Rectangle);
  ASSERT_FALSE(rects.empty());
  EXPECT_TRUE(Gui::SameArea(rects[0].Design, {0, 0, 1600, 1000}));
  EXPECT_FLOAT_EQ(last->OfKind(DrawKind::RoundedRectangle)[1].Design.y, Behind.y);
}

TEST_F(Dialogs, OpenedDuringTheFrameBlocksTheRestOfIt) {
  ClickAt({Behind.x + 10, Behind.y + 10});
  bool clicked = true;
  RunFrame([&](Gui& g) {
    g.ShowDialog("Rank reached", "Your hamlet is a village now.", {{"Close", {}, true}});
    clicked = g.Button(Behind, "Behind", true, true);
  });
  EXPECT_FALSE(clicked);
}

TEST_F(Dialogs, EnterChoosesThePrimaryButtonOnlyWithOneButtonPlayOff) {
  struct Case {
    float ScanSeconds;
    const char* Chosen;
  };
  for (Case c : {Case{0, "Leave"}, Case{1.6f, "Stay"}}) {  // on: the button under the ring, the first
    SCOPED_TRACE(c.ScanSeconds);
    gui.SetScanSeconds(c.ScanSeconds);
    std::vector<std::string> log;
    Ask(log);
    Screen();
    headless::PressKey(KEY_ENTER);
    Screen();
    EXPECT_EQ(log, std::vector<std::string>{c.Chosen});
    EXPECT_FALSE(gui.Dialog());
  }
}

TEST_F(Dialogs, EnterIsIgnoredWithoutAPrimaryButton) {
  gui.ShowDialog("Note", "Only a way out.", {{"Fine", {}, false}});
  Screen();
  headless::PressKey(KEY_ENTER);
  Screen();
  EXPECT_TRUE(gui.Dialog());
}

TEST_F(Dialogs, EscapeClosesWithoutACallbackInBothModes) {
  for (float scanSeconds : {0.0f, 1.0f}) {
    gui.SetScanSeconds(scanSeconds);
    std::vector<std::string> log;
    Ask(log);
    Screen();
    headless::PressKey(KEY_ESCAPE);
    Screen();
    EXPECT_FALSE(gui.Dialog());
    EXPECT_TRUE(log.empty());
  }
}

TEST_F(Dialogs, ClickingAButtonRunsItOnceAndCloses) {
  std::vector<std::string> log;
  Ask(log);
  Screen();
  // The dialog's buttons: at the bottom of the card, 90 apart; click the second.
  std::vector<DrawCall> labels = last->OfKind(DrawKind::Text);
  const DrawCall& leave = labels.back();
  ASSERT_EQ(leave.Text, "Leave");
  ClickAt({leave.Design.x + 5, leave.Design.y + 5});
  Screen();
  EXPECT_EQ(log, std::vector<std::string>{"Leave"});
  EXPECT_FALSE(gui.Dialog());
  ClickAt({leave.Design.x + 5, leave.Design.y + 5});
  Screen();
  EXPECT_EQ(log.size(), 1u);
}

// The settings pattern: a row reopens the dialog with the same title.
class SettingsLikeDialog : public Dialogs {
 protected:
  void Open(const std::string& title) {
    ++openings;
    gui.ShowDialog(title, "Version " + std::to_string(openings) + ".",
                   {{"Close", {}, true},
                    {"Text size", [this] { Open("Settings"); }, false},
                    {"Something else", [this] { Open("Another question"); }, false}});
  }

  // One frame of a screen whose second button opens the dialog; `extraFirst`
  // adds a new button before the others. Returns the index chosen, or -1.
  int Frame(bool extraFirst = false) {
    int chosen = -1;
    last = &RunFrame([&](Gui& g) {
      if (extraFirst) g.Button({400, 40, 100, 50}, "New", false, true);
      if (g.Button({40, 40, 300, 76}, "One", false, true)) chosen = 0;
      if (g.Button({40, 140, 300, 76}, "Two", false, true)) {
        chosen = 1;
        Open("Settings");
      }
      if (g.Button({40, 240, 300, 76}, "Three", false, true)) chosen = 2;
    });
    return chosen;
  }

  // Runs frames until the ring is on the index.
  void RingTo(int index) {
    for (int frame = 0; frame < 600 && gui.ScanIndex() != index; ++frame) Frame();
    ASSERT_EQ(gui.ScanIndex(), index);
  }

  // A one-second ring whose presses come the moment it arrives, the pointer off every target.
  void StartRingWithoutGrace() {
    gui.SetScanSeconds(1);
    RingPace pace = gui.Pace();
    pace.LateGrace = 0;
    gui.SetPace(pace);
    gui.ResetScan();
    MoveMouse({1500, 950});
    Frame();
  }

  int openings = 0;
};

TEST_F(SettingsLikeDialog, SameTitleKeepsTheRowAndClosingRestoresTheRing) {
  StartRingWithoutGrace();
  RingTo(1);
  headless::PressKey(KEY_SPACE);
  EXPECT_EQ(Frame(), 1) << "the screen's second button opens the dialog";
  ASSERT_TRUE(gui.Dialog());
  EXPECT_EQ(gui.ScanIndex(), 0) << "the ring starts on the dialog's first button";

  RingTo(1);
  headless::PressKey(KEY_SPACE);  // "Text size": the same title again
  Frame();
  ASSERT_TRUE(gui.Dialog());
  EXPECT_EQ(gui.Dialog()->Message, "Version 2.");
  EXPECT_EQ(gui.ScanIndex(), 1) << "on the row just used";
  Frame();
  EXPECT_EQ(gui.ScanIndex(), 1) << "still there a frame later";

  RingTo(2);
  headless::PressKey(KEY_SPACE);  // a different title: the first row
  Frame();
  EXPECT_EQ(gui.Dialog()->Title, "Another question");
  EXPECT_EQ(gui.ScanIndex(), 0);

  headless::PressKey(KEY_ESCAPE);
  Frame();  // closes; the ring goes back to where it was before the first dialog
  EXPECT_FALSE(gui.Dialog());
  Frame();
  EXPECT_EQ(gui.ScanIndex(), 1);
  Frame(true);  // a new button came first: the ring follows "Two" by its area
  EXPECT_EQ(gui.ScanIndex(), 2);
}

TEST_F(SettingsLikeDialog, AChoiceThatSendsTheRingOnLeavesItThereOnClosing) {
  StartRingWithoutGrace();
  RingTo(1);
  // As a stuck board's "Shuffle" sends the ring to a tile that can be matched.
  gui.ShowDialog("No more matches", "",
                 {{"Keep", {}, true},
                  {"Shuffle",
                   [this] {
                     gui.MoveScan(Rectangle{40, 240, 300, 76}, 2);
                   },
                   false}});
  Frame();
  RingTo(1);
  headless::PressKey(KEY_SPACE);
  Frame();
  ASSERT_FALSE(gui.Dialog());
  Frame();
  EXPECT_EQ(gui.ScanIndex(), 2) << "where the choice sent it, not where it was before the dialog";
}

TEST_F(Dialogs, ManyButtonsGoInTwoColumnsThatFitTheCanvasReadDownTheFirstColumnFirst) {
  // Seven buttons take two columns even where one would fit: the shape is the same at every size.
  for (const int count : {7, 9})
    for (const float scale : {1.0f, 1.15f, 1.3f}) {
      SCOPED_TRACE(std::to_string(count) + " buttons at " + std::to_string(scale));
      gui.SetScale(scale);
      std::vector<DialogButton> buttons;
      for (int i = 0; i < count; ++i) buttons.push_back({"Row " + std::to_string(i), {}, i + 1 == count});
      gui.ShowDialog("Settings", "Version 2.", std::move(buttons));
      Screen();
      const std::vector<Rectangle>& targets = gui.Targets();
      ASSERT_EQ(targets.size(), static_cast<std::size_t>(count));
      for (const Rectangle& target : targets) {
        EXPECT_GE(target.y, 0);
        EXPECT_LE(target.y + target.height, 1000) << "on the canvas";
      }
      const std::size_t bottom = static_cast<std::size_t>(count - 1) / 2;  // the first column's last
      EXPECT_LT(targets[bottom].x, targets[bottom + 1].x) << "down the first column, then the second";
      EXPECT_FLOAT_EQ(targets[0].x, targets[bottom].x);
      EXPECT_FLOAT_EQ(targets[0].y, targets[bottom + 1].y);
      gui.DropDialog();
    }
  gui.SetScale(1);
  for (const int count : {2, 6}) {
    std::vector<DialogButton> buttons;
    for (int i = 0; i < count; ++i) buttons.push_back({"Row " + std::to_string(i), {}, i + 1 == count});
    gui.ShowDialog("A few", "", std::move(buttons));
    Screen();
    EXPECT_FLOAT_EQ(gui.Targets().front().x, gui.Targets().back().x) << count << ": a few stay in one column";
    gui.DropDialog();
  }
}

TEST_F(Dialogs, GrowsWithItsTextAndFitsItsTitle) {
  const std::string title = "A title that goes on and on far past the width of the dialog card";
  std::string message;
  for (int i = 0; i < 60; ++i) message += "Line\n";
  gui.ShowDialog(title, message, {{"Close", {}, true}});
  Screen();
  std::vector<DrawCall> cards = last->OfKind(DrawKind::RoundedRectangle);
  const DrawCall& card = cards.at(cards.size() - 3);  // card face, then the button's shadow and face
  EXPECT_LT(card.Design.y, 0) << "not clipped: it runs past the top";
  EXPECT_GT(card.Design.y + card.Design.height, 1000);
  EXPECT_FLOAT_EQ(card.Design.height, gui.ParagraphHeight(message, 26, 680) + 32 * 1.3f + 80 + 12 + 28 + 90 - 14);
  std::vector<DrawCall> texts = last->OfKind(DrawKind::Text);
  auto drawnTitle = std::find_if(texts.begin(), texts.end(), [&](const DrawCall& t) { return t.Text == title; });
  ASSERT_NE(drawnTitle, texts.end());
  EXPECT_LT(drawnTitle->Size, 32);
  EXPECT_LE(drawnTitle->Design.width, 680.01f);
}

TEST_F(Dialogs, ANoticeOverATallDialogHidesNeitherItsTitleNorItsMessage) {
  // As tall as the settings at large text: seven rows under a two-line message.
  gui.SetScale(1.15f);
  std::vector<DialogButton> rows(7, DialogButton{"Row", {}, false});
  gui.ShowDialog("Settings", "Version 1.2.3. One-button play: press Space or Enter when the blue ring is on the one.",
                 rows);
  gui.ShowNotice("One-button play is on. Hold Space or Enter for 2 seconds to turn it off.", 100);
  Screen();
  std::optional<Rectangle> notice;
  std::vector<Rectangle> dialogText;
  for (const DrawCall& call : last->OfKind(DrawKind::Text)) {
    if (call.Text.starts_with("One-button play is on"))
      notice = call.Design;
    else if (call.Text.starts_with("Settings") || call.Text.starts_with("Version") || call.Text.starts_with("the"))
      dialogText.push_back(call.Design);
  }
  ASSERT_TRUE(notice.has_value());
  ASSERT_GE(dialogText.size(), 2u);
  const auto overlap = [](Rectangle a, Rectangle b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (Rectangle text : dialogText) EXPECT_FALSE(overlap(*notice, text)) << text.x << ", " << text.y;
}

}  // namespace
