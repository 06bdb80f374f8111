/*
 * Builds the card catalogue on first use and answers lookups from it. The picture sets are written
 * out by hand, while the letter sets are generated from a word table and appended after them. Both
 * parts end up in one constant list that lives until the program ends, so references and pointers
 * to its sets stay valid. The example fronts are found in that list by set name, which ties the
 * names used there to the literals here.
 */
#include "pairfinder/core/CardSets.h"

#include <array>
#include <stdexcept>
#include <string>

namespace pairfinder::CardSets {

namespace {

// Each set here has five cards, enough for the largest set size a deal accepts, and none pays
// Lantern; only letter sets do.
std::vector<CardSet> PictureSets() {
  using R = Resource;
  return {
      {"In the woods", "Nature", R::Bamboo, {"Pine tree", "Owl", "Squirrel", "Mushroom", "Hedgehog"}},
      {"At the pond", "Nature", R::Water, {"Frog", "Duck", "Water lily", "Fish", "Turtle"}},
      {"Flowers", "Nature", R::Blossom, {"Rose", "Tulip", "Sunflower", "Daisy", "Cherry blossom"}},
      {"Garden visitors", "Nature", R::Blossom, {"Butterfly", "Bee", "Ladybug", "Bird", "Snail"}},
      {"On safari", "Nature", R::Sun, {"Lion", "Elephant", "Giraffe", "Zebra", "Monkey"}},
      {"On the farm", "Nature", R::Seed, {"Cow", "Pig", "Sheep", "Rooster", "Tractor"}},
      {"Winter", "Nature", R::Stone, {"Snowman", "Snowflake", "Penguin", "Gloves", "Skis"}},
      {"Weather", "Nature", R::Water, {"Rainbow", "Rain cloud", "Umbrella", "Thunder", "North wind"}},
      {"Summer day", "Food", R::Sun, {"Sunshine", "Sunglasses", "Sun hat", "Ice cream", "Cold drink"}},
      {"Breakfast", "Food", R::Sun, {"Coffee", "Eggs", "Pancakes", "Bacon", "Bread"}},
      {"Fruit", "Food", R::Seed, {"Apple", "Pear", "Cherries", "Peach", "Lemon"}},
      {"Vegetables", "Food", R::Seed, {"Carrot", "Corn", "Potato", "Onion", "Tomato"}},
      {"Sweet treats", "Food", R::Sun, {"Cake", "Donut", "Cookie", "Chocolate", "Candy"}},
      {"Dinnertime", "Food", R::Bamboo, {"Pizza", "Spaghetti", "Stew", "Salad", "Taco"}},
      {"Pantry", "Food", R::Stone, {"Salt", "Honey", "Butter", "Cheese", "Milk"}},
      {"Snack bar", "Food", R::Wind, {"Hot dog", "Hamburger", "Fries", "Popcorn", "Pretzel"}},
  };
}

// The words of each letter, A first.
const std::array<std::vector<std::string>, 26>& LetterWords() {
  // The position decides the letter, so Q and X need their empty entries to keep later letters in
  // place. Their sets hold just the capital and small letter, too few for belong-together rounds
  // with sets of three or more.
  static const std::array<std::vector<std::string>, 26> words{{
      {"Apple", "Anchor", "Airplane"},
      {"Bee", "Balloon", "Butterfly"},
      {"Car", "Cake", "Candle"},
      {"Duck", "Drum", "Dice"},
      {"Elephant", "Eggs"},
      {"Frog", "Fish", "Fireworks"},
      {"Guitar", "Giraffe", "Gift"},
      {"Hammer", "Helicopter", "Honey"},
      {"Ice cream"},
      {"Jeans", "Joker"},
      {"Kite"},
      {"Lion", "Lemon", "Ladder"},
      {"Moon", "Mushroom", "Monkey"},
      {"Notebook"},
      {"Owl", "Onion"},
      {"Piano", "Pear", "Penguin"},
      {},
      {"Rose", "Rainbow", "Rocket"},
      {"Star", "Sailboat", "Snowman"},
      {"Turtle", "Tent", "Teapot"},
      {"Umbrella"},
      {"Violin"},
      {"Whale"},
      {},
      {"Yarn"},
      {"Zebra"},
  }};
  return words;
}

// The resource kinds cycle through the letters in declared order, so H, P and X pay Lantern.
CardSet LetterSet(int letter) {
  const std::string capital(1, static_cast<char>('A' + letter));
  const std::string small(1, static_cast<char>('a' + letter));
  // The capital must stay item 0, because same-picture deals use only that item of a letter set.
  // Words start at item 2. For letter 9, J, 9 % 8 = 1 gives the same resource as B.
  CardSet set{"Letter " + capital, "Letters", static_cast<Resource>(letter % 8), {capital, small}};
  const auto& words = LetterWords()[static_cast<std::size_t>(letter)];
  set.Cards.insert(set.Cards.end(), words.begin(), words.end());
  return set;
}

const CardSet& Named(std::string_view name) {
  for (const CardSet& set : All()) {
    if (set.Name == name) return set;
  }
  // Names are compared exactly, so renaming an example set without changing ExampleOf ends here.
  throw std::logic_error("The card catalogue has no set named " + std::string(name));
}

}  // namespace

const std::vector<CardSet>& All() {
  static const std::vector<CardSet> all = [] {
    std::vector<CardSet> sets = PictureSets();
    for (int letter = 0; letter < 26; ++letter) sets.push_back(LetterSet(letter));
    return sets;
  }();
  return all;
}

std::vector<CardFront> ExampleOf(std::string_view category) {
  const std::string_view name = category == "Nature" ? "At the pond" : category == "Food" ? "Fruit" : "Letter B";
  const CardSet& set = Named(name);
  // Each front holds its own copy of the set. "Letter B" gives "B", "b" and "Bee".
  return {{set, 0}, {set, 1}, {set, 2}};
}

}  // namespace pairfinder::CardSets
