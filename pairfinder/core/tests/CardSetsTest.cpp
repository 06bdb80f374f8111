/*
 * Pins down the card catalogue that rounds are dealt from: its order, its resources, its words and
 * the pictures they need. Tests reach letter sets by position, so they depend on the sixteen
 * picture sets coming first and the alphabet following without gaps. Two helpers gather card
 * names, one from the catalogue and one from the packaged picture table, and the tests compare the
 * results.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "pairfinder/core/CardSets.h"

namespace pairfinder {
namespace {

// 'A' gives entry 16 and 'Z' entry 41. A character that leads outside the catalogue makes at()
// throw instead of reading past the end.
const CardSet& LetterSet(char capital) { return CardSets::All().at(16 + static_cast<std::size_t>(capital - 'A')); }

TEST(CardSets, HoldsSixteenPictureSetsThenTheLettersAToZ) {
  const auto& all = CardSets::All();
  // An assertion that stops the test, since the fixed indexes below reach up to 41.
  ASSERT_EQ(all.size(), 42u);
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_FALSE(all[i].IsLetter()) << all[i].Name;
    EXPECT_EQ(all[i].Cards.size(), 5u) << all[i].Name;
  }
  EXPECT_EQ(all[0].Name, "In the woods");
  EXPECT_EQ(all[15].Name, "Snack bar");
  EXPECT_EQ(all[16].Name, "Letter A");  // entry 17
  EXPECT_EQ(all[41].Name, "Letter Z");
  EXPECT_EQ(LetterSet('A').Cards, (std::vector<std::string>{"A", "a", "Apple", "Anchor", "Airplane"}));
}

TEST(CardSets, OnlyLettersHPAndXPayLantern) {
  std::vector<std::string> lantern;
  for (const CardSet& set : CardSets::All()) {
    if (set.Resource == Resource::Lantern) lantern.push_back(set.Name);
  }
  EXPECT_EQ(lantern, (std::vector<std::string>{"Letter H", "Letter P", "Letter X"}));
}

TEST(CardSets, LetterSetsCycleThroughTheResourceKinds) {
  const std::vector<std::pair<char, Resource>> cases{
      {'A', Resource::Bamboo},  {'B', Resource::Stone}, {'C', Resource::Water},  {'D', Resource::Sun},
      {'E', Resource::Blossom}, {'F', Resource::Seed},  {'G', Resource::Wind},   {'I', Resource::Bamboo},
      {'Q', Resource::Bamboo},  {'W', Resource::Wind},  {'Y', Resource::Bamboo}, {'Z', Resource::Stone},
  };
  for (const auto& [capital, resource] : cases) {
    EXPECT_EQ(LetterSet(capital).Resource, resource) << capital;
    EXPECT_EQ(LetterSet(capital).Pack, "Letters") << capital;
  }
}

TEST(CardSets, QAndXHoldOnlyTheirTwoLetters) {
  EXPECT_EQ(LetterSet('Q').Cards, (std::vector<std::string>{"Q", "q"}));
  EXPECT_EQ(LetterSet('X').Cards, (std::vector<std::string>{"X", "x"}));
}

// Every word has a picture named after it, so a typing slip in the tables loses a picture.
// The names of the cards drawn as pictures: every card of a picture set, and a letter set's
// words after its capital and small letter.
std::set<std::string> PictureCardNames() {
  std::set<std::string> words;
  for (const CardSet& set : CardSets::All()) {
    // Letter sets start at item 2, so Q and X add nothing. The set keeps a shared word once:
    // "Apple" is both a Food card and a word of letter A.
    for (std::size_t item = set.IsLetter() ? 2 : 0; item < set.Cards.size(); ++item) words.insert(set.Cards[item]);
  }
  return words;
}

// The card names that the packaged picture table has a picture for.
std::set<std::string> PackagedCardPictures() {
  const std::string prefix = "Images/Pairfinder/cards/";
  // If the table cannot be opened, no lines are read and the empty result makes the comparison
  // with the catalogue fail.
  std::ifstream table(std::string(HOLLOWMERE_SOURCE_DIR) + "/assets/pictures.tsv");
  std::set<std::string> names;
  for (std::string line; std::getline(table, line);) {
    // The path is the first tab-separated column; a line without a tab is taken whole.
    const std::string path = line.substr(0, line.find('\t'));
    if (path.starts_with(prefix) && path.ends_with(".png"))
      names.insert(path.substr(prefix.size(), path.size() - prefix.size() - 4));
  }
  return names;
}

TEST(CardSets, NameOneHundredAndSevenDistinctWords) { EXPECT_EQ(PictureCardNames().size(), 107u); }

// Equality works both ways: a card without a picture fails, and so does a picture that no card
// uses.
TEST(CardSets, EveryPictureCardHasAPackagedPicture) { EXPECT_EQ(PictureCardNames(), PackagedCardPictures()); }

// The match is exact, so "nature" in small letters gets the letter B example rather than the
// Nature one.
TEST(CardSets, ExampleOfShowsTheFirstThreeCardsOfOneSetPerCategory) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"Nature", {"Frog", "Duck", "Water lily"}},
      {"Food", {"Apple", "Pear", "Cherries"}},
      {"Letters", {"B", "b", "Bee"}},
      {"nature", {"B", "b", "Bee"}},
      {"", {"B", "b", "Bee"}},
  };
  for (const auto& [category, names] : cases) {
    const auto fronts = CardSets::ExampleOf(category);
    ASSERT_EQ(fronts.size(), 3u) << category;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(fronts[static_cast<std::size_t>(i)].Item, i);
      EXPECT_EQ(fronts[static_cast<std::size_t>(i)].Name(), names[static_cast<std::size_t>(i)]) << category;
    }
  }
}

TEST(CardSets, TheSecondItemOfALetterIsItsSmallLetter) { EXPECT_EQ((CardFront{LetterSet('A'), 1}).Name(), "a"); }

}  // namespace
}  // namespace pairfinder
