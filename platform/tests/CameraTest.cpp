/*
 * Checks the 2D camera's arithmetic directly, then its combination with the matrix stack by
 * recording one headless frame and inspecting the position and triangles of its draws. Both parts
 * rest on the same order: a point goes through the pushed transforms first and the camera last.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Fixtures.h"
#include "platform/raylib.h"
#include "platform/rlgl.h"

namespace {

constexpr Color Blue{0, 121, 241, 255};

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// Each case is checked in both directions. Screen is offset + zoom x rotated (world - target): for
// "target and offset", x is 800 + 2 x (60 - 50) = 820. In "everything" the point is the target
// itself, so it lands on the offset whatever the rotation and zoom.
TEST(Camera2D, MapsWorldToScreenAndBackExactly) {
  const struct {
    const char* Name;
    Camera2D Camera;
    Vector2 World;
    Vector2 Screen;
  } cases[] = {
      {"identity", {{0, 0}, {0, 0}, 0, 1}, {12, 34}, {12, 34}},
      {"letterbox", {{160, 0}, {0, 0}, 0, 0.8f}, {100, 50}, {240, 40}},
      {"target and offset", {{800, 500}, {50, 60}, 0, 2}, {60, 70}, {820, 520}},
      // Positive rotation turns clockwise on screen: world +x points down.
      {"rotated", {{100, 100}, {0, 0}, 90, 1}, {10, 0}, {100, 110}},
      {"everything", {{300, 200}, {40, -20}, 30, 1.5f}, {40, -20}, {300, 200}},
  };
  for (const auto& c : cases) {
    ExpectNear(GetWorldToScreen2D(c.World, c.Camera), c.Screen, c.Name);
    ExpectNear(GetScreenToWorld2D(c.Screen, c.Camera), c.World, c.Name);
  }
  const Camera2D odd{{13, -7}, {3, 9}, 37, 0.37f};
  for (Vector2 p : {Vector2{0, 0}, Vector2{1600, 1000}, Vector2{-55.5f, 321}})
    ExpectNear(GetScreenToWorld2D(GetWorldToScreen2D(p, odd), odd), p, "round trip");
}

class MatrixStack : public fixtures::HeadlessWindow {};

TEST_F(MatrixStack, AppliesInsideTheCameraUntilPopped) {
  const Camera2D camera{{100, 0}, {0, 0}, 0, 0.5f};
  const auto& frame = Frame([&] {
    BeginMode2D(camera);
    rlPushMatrix();
    rlTranslatef(400, 200, 0);
    // The later call acts on the points first: corner (-20, -10) turns to (10, -20), moves to
    // (410, 180), and the camera puts it at (305, 90).
    rlRotatef(90, 0, 0, 1);
    DrawRectangleRec({-20, -10, 40, 20}, Blue);  // tilted a quarter turn about (400, 200)
    rlPopMatrix();
    DrawRectangleRec({0, 0, 10, 10}, Blue);
    rlPopMatrix();  // one pop too many is ignored
    DrawRectangleRec({0, 0, 10, 10}, Blue);
    EndMode2D();
    DrawRectangleRec({0, 0, 10, 10}, Blue);
  });
  ASSERT_EQ(frame.Calls.size(), 4u);
  const auto& tilted = frame.Calls[0];
  EXPECT_EQ(tilted.Design.width, 40);  // as passed
  // In the world the tilted rectangle spans x 390..410 and y 180..220; on screen half that, shifted by 100.
  EXPECT_NEAR(tilted.Screen.x, 100 + 390 * 0.5f, 1e-3f);
  EXPECT_NEAR(tilted.Screen.y, 180 * 0.5f, 1e-3f);
  EXPECT_NEAR(tilted.Screen.width, 10, 1e-3f);
  EXPECT_NEAR(tilted.Screen.height, 20, 1e-3f);
  // These two points tell a turned rectangle from an unturned one: 9 below the centre is inside
  // only when it stands upright, 9 to the right only when it lies flat.
  EXPECT_TRUE(fixtures::Covers(tilted.Triangles, {100 + 400 * 0.5f, 200 * 0.5f + 9}));
  EXPECT_FALSE(fixtures::Covers(tilted.Triangles, {100 + 400 * 0.5f + 9, 200 * 0.5f}));
  // Call 2 follows the surplus pop, so equal results show that the pop left the camera in place.
  for (int i : {1, 2}) {
    EXPECT_FLOAT_EQ(frame.Calls[i].Screen.x, 100);
    EXPECT_FLOAT_EQ(frame.Calls[i].Screen.width, 5);
  }
  EXPECT_FLOAT_EQ(frame.Calls[3].Screen.x, 0);
  EXPECT_FLOAT_EQ(frame.Calls[3].Screen.width, 10);
  EXPECT_EQ(frame.DrawCalls, 1);  // transforms never break the batch
}

}  // namespace
