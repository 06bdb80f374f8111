// The play screen's sounds: a card turned, a set found, a miss turned back
// and a surprise under a card.
#include <gtest/gtest.h>

#include <memory>

#include "pairfinder/screens/MemoryScene.h"
#include "pairfinder/screens/MemoryTable.h"
#include "pairfinder/screens/tests/PairfinderFixture.h"
#include "ui/tests/HeardSounds.h"
#include "ui/tests/Listening.h"

namespace {

using namespace pairfinder;
using Heard = std::vector<std::string>;

// Listening adds heard, which collects the sounds by name. Take hands over those gathered so far
// and empties it, so each check sees only what came since the last one.
class PlaySounds : public uitest::Listening<pairfindertest::PairfinderFixture, uitest::HeardSounds> {
 protected:
  void Deal() {
    const MemorySetup setup = pairfindertest::PlainSetup(PlayMode::TakingTurns);
    Table = std::make_unique<MemoryTable>(Host, setup, MemoryRound::Start(setup, {}, Random), Random);
    Frame(*Table);
    // Drops whatever sounded while the table was first drawn.
    heard.Take();
  }
  MemoryScene& Scene() { return dynamic_cast<MemoryScene&>(*Table->Scene); }
  MemoryRound& Round() { return *Scene().Round; }
  void ClickCard(int index) { Click(*Table, Scene().CardRect(index)); }

  std::unique_ptr<MemoryTable> Table;
};

TEST_F(PlaySounds, TurningFindingAndMissingEachSound) {
  Deal();
  const auto [a, b] = pairfindertest::TwoStrangers(Round());
  ClickCard(a);
  ClickCard(b);
  // The second card of a miss sounds like any other card; the miss has its own sound only once the
  // cards go back.
  EXPECT_EQ(heard.Take(), (Heard{"CardTurned", "CardTurned"})) << "a miss sounds as its cards turn back";
  ClickLabel(*Table, "Flip them back");
  EXPECT_EQ(heard.Take(), Heard{"MissTurnedBack"});

  const std::vector<int> set = pairfindertest::SetsOnTable(Round()).at(0);
  ClickCard(set[0]);
  EXPECT_EQ(heard.Take(), Heard{"CardTurned"});
  ClickCard(set[1]);
  // The set's sound takes the place of the card's and is not added to it.
  EXPECT_EQ(heard.Take(), Heard{"SetFound"});
}

TEST_F(PlaySounds, ACardHidingASurpriseSoundsTheSurprise) {
  Deal();
  const int card = pairfindertest::SetsOnTable(Round()).at(0).at(0);
  // Put under the card by hand before the click, so the test does not depend on chance.
  Round().Surprises[card] = Surprise::Gift;
  ClickCard(card);
  EXPECT_EQ(heard.Take(), Heard{"Surprise"});
}

}  // namespace
