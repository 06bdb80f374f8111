/*
 * Draws shapes into a headless window and checks the triangles that come out. Frame runs a drawing
 * function and gives back the recorded frame, whose Calls hold the kind and triangle list of each
 * shape, and Covers tells whether a point lies in such a list. Areas are tested with points close
 * to either side of an edge, while corner arcs, segment counts and empty shapes are tested on the
 * vertex lists themselves. No test here checks a colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "platform/Desktop.h"
#include "platform/raylib.h"

namespace {

using fixtures::Covers;
using headless::DrawKind;

constexpr Color Red{230, 41, 55, 255};

class Shapes : public fixtures::HeadlessWindow {};

// Each shape with points it must cover and points it must leave alone.
struct CoverageCase {
  std::string Name;
  DrawKind Kind;
  // Some of these lambdas capture the test's locals by reference, so a case must not outlive the
  // test body that built it.
  std::function<void()> Draw;
  std::vector<Vector2> Covered;
  std::vector<Vector2> Uncovered;
};

TEST_F(Shapes, EachShapeCoversExactlyItsArea) {
  // Rounded rectangle 200 x 100 at (100, 100), roundness 0.5: corner radius 25.
  const Rectangle box{100, 100, 200, 100};
  const float r = 25, t = 10;
  // With r = 25 this is 25 - 17.68 = 7.32, so the arc crosses the corner's diagonal near (107.32,
  // 107.32). The cases probe one unit to either side of it.
  const float diagonal = r - r / std::sqrt(2.0f);  // from the corner to the arc, along each axis
  const std::vector<CoverageCase> cases = {
      {"rounded rectangle",
       DrawKind::RoundedRectangle,
       [&] { DrawRectangleRounded(box, 0.5f, 12, Red); },
       {{200, 150}, {101, 130}, {100 + diagonal + 1, 100 + diagonal + 1}, {299, 170}},
       {{101, 101}, {100 + diagonal - 1, 100 + diagonal - 1}, {299, 199}, {99, 150}}},
      {"rounded outline lies outside",
       DrawKind::RoundedOutline,
       [&] { DrawRectangleRoundedLinesEx(box, 0.5f, 12, t, Red); },
       {{100 - t / 2, 150},
        {200, 100 - t / 2},
        {300 + t / 2, 150},
        {200, 200 + t - 0.5f},
        {100 + diagonal - t / 2 / std::sqrt(2.0f), 100 + diagonal - t / 2 / std::sqrt(2.0f)}},
       {{101, 150}, {200, 101}, {200, 150}, {100 - t - 0.5f, 150}, {200, 200 + t + 0.5f}, {100 - t + 1, 100 - t + 1}}},
      {"thin rounded outline is one unit outside",
       DrawKind::RoundedOutline,
       [&] { DrawRectangleRoundedLines(box, 0.5f, 12, Red); },
       {{99.5f, 150}, {200, 99.5f}, {300.5f, 150}},
       {{98.5f, 150}, {100.5f, 150}, {200, 98.5f}}},
      {"sharp rounded outline still lies outside",
       DrawKind::RoundedOutline,
       [&] { DrawRectangleRoundedLinesEx(box, 0, 12, t, Red); },
       {{100 - t + 0.5f, 100 - t + 0.5f}, {100 - t / 2, 150}},
       {{100.5f, 150}, {100 - t - 0.5f, 150}}},
      {"rectangle outline lies inside",
       DrawKind::Outline,
       [&] { DrawRectangleLinesEx(box, t, Red); },
       {{100 + t / 2, 150}, {200, 100.5f}, {300 - t / 2, 150}, {200, 200 - t / 2}},
       {{99.5f, 150}, {100 + t + 0.5f, 150}, {200, 150}, {200, 200.5f}}},
      {"line",
       DrawKind::Line,
       [] {
         // Thickness 6 reaches 3 units to each side, from y 97 to 103. The ends are flat: half a
         // unit beyond either end point must stay free.
         DrawLineEx({100, 100}, {300, 100}, 6, Red);
       },
       {{200, 97.5f}, {200, 102.5f}, {100.5f, 100}},
       {{200, 96.5f}, {200, 103.5f}, {99.5f, 100}, {300.5f, 100}}},
      {"circle",
       DrawKind::Circle,
       [] {
         // (525, 525) is 35.4 from the centre and (530, 530) is 42.4, on either side of the radius
         // 40.
         DrawCircleV({500, 500}, 40, Red);
       },
       {{500, 500}, {539.5f, 500}, {500, 460.5f}, {525, 525}},
       {{541, 500}, {530, 530}}},
      {"ellipse",
       DrawKind::Ellipse,
       [] { DrawEllipse(500, 500, 60, 20, Red); },
       {{559, 500}, {500, 481}},
       {{500, 479}, {561, 500}}},
      {"triangle",
       DrawKind::Triangle,
       [] {
         DrawTriangle({0, 0}, {0, 100}, {100, 0}, Red);
       },
       {{10, 10}, {49, 49}},
       {{60, 60}}},
      {"triangle, other winding",
       DrawKind::Triangle,
       [] {
         // The same triangle with its last two points swapped. It must cover the same area, so the
         // order of the points may not make it vanish.
         DrawTriangle({0, 0}, {100, 0}, {0, 100}, Red);
       },
       {{10, 10}, {49, 49}},
       {{60, 60}}},
      {"hexagon",
       DrawKind::Polygon,
       [] {
         // With rotation 0 a corner points right, at x = 550, and the top side is flat at 500 - 50
         // x 0.866 = 456.7, between the two y values probed.
         DrawPoly({500, 500}, 6, 50, 0, Red);
       },
       {{549, 500}, {500, 457}},
       {{500, 455}, {551, 500}}},
  };
  for (const auto& c : cases) {
    const headless::Frame& frame = Frame(c.Draw);
    // Has to hold before Calls[0] is read, so it is an ASSERT, which also ends the whole test and
    // skips the later cases.
    ASSERT_EQ(frame.Calls.size(), 1u) << c.Name;
    const headless::DrawCall& call = frame.Calls[0];
    EXPECT_EQ(call.Kind, c.Kind) << c.Name;
    for (Vector2 p : c.Covered) EXPECT_TRUE(Covers(call.Triangles, p)) << c.Name << " misses " << p.x << ", " << p.y;
    for (Vector2 p : c.Uncovered) EXPECT_FALSE(Covers(call.Triangles, p)) << c.Name << " covers " << p.x << ", " << p.y;
  }
}

// For 200 x 100 and roundness 0.5 the radius is 0.5 x 100 / 2 = 25. The second and third cases
// swap the sides, so a radius taken from the height would fail.
TEST_F(Shapes, CornerRadiusIsRoundnessTimesHalfTheShorterSide) {
  const struct {
    Rectangle Rec;
    float Roundness;
    float Radius;
  } cases[] = {
      {{0, 0, 200, 100}, 0.5f, 25},
      {{0, 0, 100, 200}, 1.0f, 50},
      {{0, 0, 100, 200}, 4.0f, 50},  // roundness above 1 is 1
      {{0, 0, 64, 64}, 0.25f, 8},
  };
  for (const auto& c : cases) {
    const auto& frame = Frame([&] { DrawRectangleRounded(c.Rec, c.Roundness, 12, Red); });
    const std::vector<Vector2>& v = frame.Calls.at(0).Triangles;
    // The top-left arc: every vertex left of and above the corner centre lies on the circle of that radius.
    int onArc = 0;
    for (Vector2 p : v) {
      // The rectangles start at the origin, so the corner centre is (Radius, Radius). The margin
      // of 0.01 drops the points where the arc meets the straight sides, along with all other
      // corners.
      if (p.x >= c.Radius - 0.01f || p.y >= c.Radius - 0.01f) continue;
      EXPECT_NEAR(std::hypot(p.x - c.Radius, p.y - c.Radius), c.Radius, 0.01f);
      ++onArc;
    }
    // Without this a shape with no vertex in the corner would pass, since the loop would have
    // checked nothing.
    EXPECT_GT(onArc, 0) << "no arc for roundness " << c.Roundness;
  }
}

TEST_F(Shapes, RoundedCornersUseTheGivenSegments) {
  for (int segments : {4, 12}) {
    const auto& frame = Frame([&] { DrawRectangleRounded({0, 0, 200, 100}, 0.5f, segments, Red); });
    // A fan over the outline of 4 corners with segments + 1 points each.
    EXPECT_EQ(frame.Calls.at(0).Triangles.size(), 3u * (4 * (segments + 1) - 2)) << segments;
  }
}

// Zero width, negative width, zero length, zero radius and zero thickness. Each call is still
// recorded, but with no triangles, and the frame's DrawCalls count stays at 0.
TEST_F(Shapes, DegenerateShapesDrawNothingAndDoNotFail) {
  const auto& frame = Frame([] {
    DrawRectangleRounded({10, 10, 0, 50}, 0.5f, 12, Red);
    DrawRectangleRec({10, 10, -5, 50}, Red);
    DrawLineEx({5, 5}, {5, 5}, 3, Red);
    DrawCircleV({5, 5}, 0, Red);
    DrawRectangleLinesEx({0, 0, 10, 10}, 0, Red);
  });
  ASSERT_EQ(frame.Calls.size(), 5u);
  for (const auto& call : frame.Calls) EXPECT_TRUE(call.Triangles.empty()) << headless::DrawKindName(call.Kind);
  EXPECT_EQ(frame.DrawCalls, 0);
}

TEST_F(Shapes, AThickOutlineNeverCrossesItself) {
  // Thicker than half the rectangle: the frame fills it instead of overlapping.
  const auto& frame = Frame([] { DrawRectangleLinesEx({0, 0, 40, 20}, 30, Red); });
  // Thickness 30 exceeds half of both sides, 20 and 10. Strips of full thickness would reach past
  // the opposite edge, so every vertex is held to the rectangle and the centre must be filled.
  const auto& v = frame.Calls.at(0).Triangles;
  for (Vector2 p : v) {
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, 40);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, 20);
  }
  EXPECT_TRUE(Covers(v, {20, 10}));
}

}  // namespace
