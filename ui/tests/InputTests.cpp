/*
 * Checks how a Gui turns raw mouse and keyboard input into canvas positions, clicks and edited
 * text. Each test queues input on the headless platform and then runs a frame, which takes it in.
 * Several tests run a further frame to show that input is not used twice or that a state has
 * ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/tests/GuiFixture.h"

namespace {

class Input : public GuiFixture {};

TEST_F(Input, WideWindowIsLetterboxedAndMarginsLieOutsideTheCanvas) {
  // The scale is the smaller of 2000/1600 and 1000/1000, so 1. The canvas leaves 400 units of
  // width, 200 on each side, and screen x 100 becomes -100.
  headless::SetScreenSize(2000, 1000);  // twice as wide as tall: scaled by height
  struct Case {
    float ScreenX;
    float CanvasX;
  };
  for (Case c : {Case{100, -100}, Case{200, 0}, Case{1000, 800}, Case{1900, 1700}}) {
    headless::SetMousePosition({c.ScreenX, 500});
    RunFrame([](Gui&) {});
    EXPECT_FLOAT_EQ(gui.Mouse().x, c.CanvasX) << c.ScreenX;
    EXPECT_FLOAT_EQ(gui.Mouse().y, 500);
  }
  EXPECT_FLOAT_EQ(gui.Camera().zoom, 1);
  EXPECT_FLOAT_EQ(gui.Camera().offset.x, 200);
  EXPECT_FLOAT_EQ(gui.Camera().offset.y, 0);

  // Here 800/1600 = 0.5 is the smaller scale. The canvas is 500 high, leaving 250 above, so screen
  // y 100 becomes (100 - 250) / 0.5 = -300.
  headless::SetScreenSize(800, 1000);  // tall and narrow: scaled by width, margins above and below
  headless::SetMousePosition({400, 100});
  RunFrame([](Gui&) {});
  EXPECT_FLOAT_EQ(gui.Camera().zoom, 0.5f);
  EXPECT_FLOAT_EQ(gui.Camera().offset.y, 250);
  EXPECT_FLOAT_EQ(gui.Mouse().x, 800);
  EXPECT_FLOAT_EQ(gui.Mouse().y, -300);
}

TEST_F(Input, ClickGoesToTheFirstAreaUnderTheMouseAndBothPoint) {
  ClickAt({150, 150});
  bool first = false, second = false, elsewhere = false;
  const headless::Frame& frame = RunFrame([&](Gui& g) {
    // Call order decides who gets the click. This area is asked first but does not hold the point;
    // the next two both do, and the earlier one takes it.
    elsewhere = g.Clickable({500, 500, 50, 50}, false, true);
    first = g.Clickable({100, 100, 100, 100}, false, true);
    second = g.Clickable({120, 120, 100, 100}, false, true);
  });
  EXPECT_FALSE(elsewhere);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(frame.Cursor, MOUSE_CURSOR_POINTING_HAND);

  RunFrame([&](Gui& g) { first = g.Clickable({100, 100, 100, 100}, false, true); });
  EXPECT_FALSE(first) << "a click lasts one frame";

  MoveMouse({900, 900});
  EXPECT_EQ(RunFrame([&](Gui& g) { g.Clickable({100, 100, 100, 100}, false, true); }).Cursor, MOUSE_CURSOR_DEFAULT);
}

TEST_F(Input, AreaThatDoesNotAskForTheMouseLeavesTheClick) {
  ClickAt({150, 150});
  bool keyboardOnly = true, below = false;
  RunFrame([&](Gui& g) {
    // Both calls use the same rectangle and differ only in the last argument, which asks for the
    // mouse, so the first must not use up the click.
    keyboardOnly = g.Clickable({100, 100, 100, 100}, true, false);
    below = g.Clickable({100, 100, 100, 100}, true, true);
  });
  EXPECT_FALSE(keyboardOnly);
  EXPECT_TRUE(below);
}

TEST_F(Input, TypingKeepsTheLimitAndDropsWhatTheFontCannotDraw) {
  std::string text = "Ab";
  headless::TypeText("é\xE4\xB8\x80?xyz");  // é, U+4E00 (no glyph), ?, x, y, z
  // Two of five places are taken, so é, ? and x fit while y and z are dropped. The character
  // without a glyph takes no place.
  RunFrame([&](Gui& g) { g.Type(text, 5); });
  EXPECT_EQ(text, "Abé?x") << "limit counted in characters, not bytes";

  headless::TypeText("q");
  RunFrame([&](Gui& g) { g.Type(text, 5); });
  EXPECT_EQ(text, "Abé?x");
}

TEST_F(Input, BackspaceRemovesOneCharacterPerFrame) {
  std::string text = "Aé";
  // A press and a repeat in the same frame together remove one character, not two.
  headless::PressKey(KEY_BACKSPACE);
  headless::RepeatKey(KEY_BACKSPACE);
  RunFrame([&](Gui& g) { g.Type(text, 10); });
  EXPECT_EQ(text, "A") << "the whole two-byte character, and only it";

  headless::RepeatKey(KEY_BACKSPACE);
  RunFrame([&](Gui& g) { g.Type(text, 10); });
  EXPECT_EQ(text, "");

  headless::PressKey(KEY_BACKSPACE);
  RunFrame([&](Gui& g) { g.Type(text, 10); });
  EXPECT_EQ(text, "");
}

TEST_F(Input, TypeReportsEnterAndEscape) {
  std::string text;
  for (int key : {KEY_ENTER, KEY_ESCAPE}) {
    headless::PressKey(key);
    bool done = false;
    RunFrame([&](Gui& g) { done = g.Type(text, 10); });
    EXPECT_TRUE(done) << key;
  }
  // Starts as true so that the false expected below has to come from Type.
  bool done = true;
  headless::PressKey(KEY_A);
  RunFrame([&](Gui& g) { done = g.Type(text, 10); });
  EXPECT_FALSE(done);
}

TEST_F(Input, NothingIsTypedBehindAnOpenDialog) {
  std::string text = "Ab";
  // The dialog is already open when the frame runs, so Type must ignore both the letters and
  // Backspace.
  gui.ShowDialog("Wait", "", {});
  headless::TypeText("cd");
  headless::PressKey(KEY_BACKSPACE);
  bool done = true;
  RunFrame([&](Gui& g) { done = g.Type(text, 10); });
  EXPECT_EQ(text, "Ab");
  EXPECT_FALSE(done);
}

}  // namespace
