// The grid screen's sounds: a card placed, a line that pays, and an undo,
// which is silent when the village refuses it.
#include "quadrille/core/tests/RoundFixture.h"
#include "quadrille/screens/tests/ScreenFixture.h"
#include "ui/tests/HeardSounds.h"
#include "ui/tests/Listening.h"

namespace quadrille::testing {
namespace {

using Heard = std::vector<std::string>;

using GridSound = uitest::Listening<ScreenTest, uitest::HeardSounds>;

TEST_F(GridSound, PlacingPayingAndUndoingEachSound) {
  Continue(RoundWith(CardGame::Make21, {{1, "KH"}, {2, "4S"}}, "7C"));
  Frame();
  heard.Take();
  ClickPlace(0);
  EXPECT_EQ(heard.Take(), Heard{"LinePays"}) << "a line of 21";
  ClickPlace(8);
  EXPECT_EQ(heard.Take(), Heard{"CardPlaced"});
  Press(KEY_U);
  EXPECT_EQ(heard.Take(), Heard{"Undo"});

  ClickPlace(8);
  ClickPlace(0);
  heard.Take();
  host.Village.Resources = ResourceBag{};  // the gains were spent: the undo is refused
  Press(KEY_U);
  EXPECT_EQ(heard.Take(), Heard{});
}

}  // namespace
}  // namespace quadrille::testing
