// Help lines say "click" to a mouse player and "choose" to a player on keys,
// a switch or a gamepad.
#include <gtest/gtest.h>

#include <string>

#include "ui/tests/GuiFixture.h"

namespace {

class HelpWording : public GuiFixture {
 protected:
  // One frame with one button; the mouse rests far from it.
  void Frame() {
    RunFrame([](Gui& g) { g.Button({100, 100, 300, 76}, "Button", false, true); });
  }
};

TEST_F(HelpWording, ClickBecomesChooseOnlyWhenKeysAreInUse) {
  struct Case {
    const char* Text;
    const char* WithKeys;
  };
  const Case cases[] = {
      {"Click two matching free tiles.", "Choose two matching free tiles."},
      {"Now click an empty spot for the Fence. Click the card again to cancel.",
       "Now choose an empty spot for the Fence. Choose the card again to cancel."},
      {"The host clicks it, or types B and then 3.", "The host chooses it, or types B and then 3."},
      {"Nothing to change here.", "Nothing to change here."},
  };
  MoveMouse({1500, 950});
  Frame();
  for (const Case& c : cases) EXPECT_EQ(gui.Worded(c.Text), c.Text) << "the mouse: as written";

  headless::PressKey(KEY_TAB);  // the keyboard focus shows
  Frame();
  for (const Case& c : cases) EXPECT_EQ(gui.Worded(c.Text), c.WithKeys);

  MoveMouse({1400, 900});  // the mouse moves: the focus hides
  Frame();
  EXPECT_EQ(gui.Worded(cases[0].Text), cases[0].Text);

  gui.SetScanSeconds(2.5f);  // one-button play
  Frame();
  EXPECT_EQ(gui.Worded(cases[0].Text), cases[0].WithKeys);
}

}  // namespace
