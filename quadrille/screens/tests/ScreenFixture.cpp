/*
 * Drives a card table one headless frame at a time. Continue must come first, as the other steps
 * work on the table it creates; input is then set before the frame that reads it, and messages
 * pile up in the host until a test takes them.
 */
#include "quadrille/screens/tests/ScreenFixture.h"

#include "assets/QuadrilleAssets.h"
#include "quadrille/screens/GridLayout.h"

namespace quadrille::testing {

std::vector<headless::DrawCall> TextCalls(const headless::Frame& frame, std::string_view text) {
  std::vector<headless::DrawCall> calls;
  for (const headless::DrawCall& call : frame.OfKind(headless::DrawKind::Text))
    if (call.Text == text) calls.push_back(call);
  return calls;
}

bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

ScreenTest::ScreenTest() : Harness({QuadrilleAssets()}) {
  // Far from everything, so that no frame hovers a place by accident.
  headless::SetMousePosition({1590, 990});
}

void ScreenTest::Continue(CardRound round) {
  table = std::make_shared<CardTable>("Quadrille", host, std::make_shared<CardRound>(std::move(round)), random);
}

GridScene& ScreenTest::Grid() {
  auto* grid = dynamic_cast<GridScene*>(table->Scene.get());
  // An exception stops the test here, where a reference has to be returned and a fatal assertion
  // could not be used.
  if (!grid) throw std::logic_error("the table does not show the grid");
  return *grid;
}

const headless::Frame& ScreenTest::Frame() {
  return Harness.RunFrame([&](Gui& g) { table->Frame(g); });
}

const headless::Frame& ScreenTest::Click(Rectangle area) {
  uitest::TestUi::ClickAt({area.x + area.width * 0.5f, area.y + area.height * 0.5f});
  const headless::Frame& frame = Frame();
  // Moves the mouse away again after the click's frame, so later frames show no hover on the
  // clicked area.
  headless::SetMousePosition({1590, 990});
  return frame;
}

const headless::Frame& ScreenTest::ClickPlace(std::int32_t place) {
  return Click(GridLayout::PlaceRect(Grid().Round->Rules().Size(), place));
}

const headless::Frame& ScreenTest::Press(int key) {
  headless::PressKey(key);
  return Frame();
}

// Leaves an empty list behind, so each call returns only what came since the one before.
std::vector<GameMessage> ScreenTest::TakeMessages() { return std::exchange(host.Applied, {}); }

}  // namespace quadrille::testing
