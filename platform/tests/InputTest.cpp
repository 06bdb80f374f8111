/*
 * Checks how raylib's input calls report the events that the headless window is fed. Presses,
 * repeats and typed characters arrive before BeginDrawing, can be read during the frame and are
 * gone after EndDrawing, while the mouse position carries over. Closing is tested outside any
 * frame, through the exit key and an explicit request.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "platform/raylib.h"

namespace {

class Input : public fixtures::HeadlessWindow {};

TEST_F(Input, OneFrameEventsLastUntilEndDrawingAndTheMouseStays) {
  headless::SetMousePosition({320, 240});
  headless::PressMouseButton(MOUSE_BUTTON_LEFT);
  headless::PressKey(KEY_F11);
  // A repeat is a separate event from a press, so F11 must answer only to IsKeyPressed and
  // backspace only to IsKeyPressedRepeat.
  headless::RepeatKey(KEY_BACKSPACE);
  BeginDrawing();
  EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
  EXPECT_FALSE(IsMouseButtonPressed(MOUSE_BUTTON_RIGHT));
  EXPECT_TRUE(IsKeyPressed(KEY_F11));
  EXPECT_FALSE(IsKeyPressedRepeat(KEY_F11));
  EXPECT_TRUE(IsKeyPressedRepeat(KEY_BACKSPACE));
  EXPECT_FALSE(IsKeyPressed(KEY_BACKSPACE));
  EndDrawing();

  BeginDrawing();
  EXPECT_FALSE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
  EXPECT_FALSE(IsKeyPressed(KEY_F11));
  EXPECT_FALSE(IsKeyPressedRepeat(KEY_BACKSPACE));
  EXPECT_EQ(GetMousePosition().x, 320);
  EXPECT_EQ(GetMousePosition().y, 240);
  EndDrawing();

  for (int key : {-1, 100000}) EXPECT_FALSE(IsKeyPressed(key));
  EXPECT_FALSE(IsMouseButtonPressed(99));
}

TEST_F(Input, TypedCodepointsComeOutInOrderThenZero) {
  headless::TypeText("a\xC3\xA9\xE2\x82\xAC");  // a, e acute, euro sign
  headless::TypeCodepoint(0x1F600);
  BeginDrawing();
  for (int expected : {int{'a'}, 0xE9, 0x20AC, 0x1F600, 0, 0}) EXPECT_EQ(GetCharPressed(), expected);
  EndDrawing();

  headless::TypeText("xy");
  BeginDrawing();
  EndDrawing();  // characters nobody read are gone after the frame, as after a poll
  EXPECT_EQ(GetCharPressed(), 0);
}

TEST_F(Input, TheWindowClosesOnRequestOrOnTheExitKeyUnlessDisabled) {
  EXPECT_FALSE(WindowShouldClose());
  headless::PressKey(KEY_ESCAPE);
  EXPECT_TRUE(WindowShouldClose());  // raylib's default exit key
  // No frame has ended since the escape press, so it is the missing exit key that makes it stop
  // counting.
  SetExitKey(KEY_NULL);
  EXPECT_FALSE(WindowShouldClose());
  headless::RequestClose();
  EXPECT_TRUE(WindowShouldClose());
  SetExitKey(KEY_ESCAPE);
}

}  // namespace
