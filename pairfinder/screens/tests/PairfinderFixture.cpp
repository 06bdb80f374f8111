/*
 * Runs a scene through the headless window for the screen tests. Input is queued first and then
 * one frame is run, so the scene sees a click or key in the very frame that the helper returns.
 * The free functions prepare setups and pick cards by the set they belong to.
 */
#include "pairfinder/screens/tests/PairfinderFixture.h"

#include <algorithm>
#include <map>

#include "assets/PairfinderAssets.h"

namespace pairfindertest {

using namespace pairfinder;

MemorySetup PlainSetup(PlayMode mode, int setSize) {
  MemorySetup setup;
  setup.Mode = mode;
  setup.SetSize = setSize;
  setup.LookFirst = false;
  setup.SurpriseCards = false;
  return setup;
}

// The map orders the sets by key, not by place on the table; within a set the card indexes rise.
std::vector<std::vector<int>> SetsOnTable(const MemoryRound& round) {
  std::map<std::pair<int, int>, std::vector<int>> byKey;
  for (int i = 0; i < static_cast<int>(round.Cards.size()); ++i) byKey[round.KeyOf(i)].push_back(i);
  std::vector<std::vector<int>> sets;
  for (auto& [key, cards] : byKey) sets.push_back(cards);
  return sets;
}

// Takes the first card of two different sets. A round with fewer than two sets makes at() throw.
std::pair<int, int> TwoStrangers(const MemoryRound& round) {
  const std::vector<std::vector<int>> sets = SetsOnTable(round);
  return {sets.at(0).at(0), sets.at(1).at(0)};
}

// The header declares Harness before gui, which refers to its Ui; swapping them would bind gui
// before Harness exists.
PairfinderFixture::PairfinderFixture() : Harness({PairfinderAssets()}) {}

const headless::Frame& PairfinderFixture::Frame(IScene& scene) {
  return Harness.RunFrame([&](Gui& g) { scene.Frame(g); });
}

void PairfinderFixture::Wait(IScene& scene, float seconds) {
  Harness.Wait(seconds, [&](Gui& g) { scene.Frame(g); });
}

const headless::Frame& PairfinderFixture::Click(IScene& scene, Rectangle area) {
  uitest::TestUi::ClickAt({area.x + area.width / 2, area.y + area.height / 2});
  return Frame(scene);
}

const headless::Frame& PairfinderFixture::ClickLabel(IScene& scene, std::string_view label) {
  const std::vector<headless::DrawCall> texts = Frame(scene).OfKind(headless::DrawKind::Text);
  // Searches from the last text drawn, so a dialog's button wins over the same label on the screen
  // beneath it.
  const auto found = std::find_if(texts.rbegin(), texts.rend(), [&](const auto& c) { return c.Text == label; });
  if (found == texts.rend()) {
    ADD_FAILURE() << "\"" << label << "\" is not shown";
    // Nothing is clicked, but the test carries on with the last frame and may report further
    // failures.
    return headless::LastFrame();
  }
  return Click(scene, found->Design);
}

const headless::Frame& PairfinderFixture::Press(IScene& scene, int key) {
  headless::PressKey(key);
  return Frame(scene);
}

const headless::Frame& PairfinderFixture::Type(IScene& scene, const char* text) {
  headless::TypeText(text);
  return Frame(scene);
}

bool PairfinderFixture::Shows(const headless::Frame& frame, std::string_view text) {
  const std::vector<headless::DrawCall> texts = frame.OfKind(headless::DrawKind::Text);
  return std::any_of(texts.begin(), texts.end(), [&](const auto& c) { return c.Text == text; });
}

bool PairfinderFixture::ShowsPart(const headless::Frame& frame, std::string_view part) {
  return frame.AllText().find(part) != std::string::npos;
}

std::string PairfinderFixture::DialogTitle() const { return gui.Dialog() ? gui.Dialog()->Title : std::string(); }

}  // namespace pairfindertest
