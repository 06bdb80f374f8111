// The pictures and fonts compiled into the program: every promised path is
// there, in its owner's source, and decodes to a usable picture.
#include "PictureTable.h"
#include "assets/JadestackAssets.h"
#include "assets/PairfinderAssets.h"
#include "assets/QuadrilleAssets.h"
#include "assets/ShellAssets.h"
#include "assets/VillageAssets.h"
#include "village/BuildingKind.h"
#include "village/Resource.h"
#include "village/SeasonOfYear.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The words of the card catalogue that have a picture: the sixteen picture
// sets and the words of the letter sets.
const std::vector<std::string> kCardNames = {
    "Airplane",   "Anchor",         "Apple",      "Bacon",      "Balloon",    "Bee",       "Bird",     "Bread",
    "Butter",     "Butterfly",      "Cake",       "Candle",     "Candy",      "Car",       "Carrot",   "Cheese",
    "Cherries",   "Cherry blossom", "Chocolate",  "Coffee",     "Cold drink", "Cookie",    "Corn",     "Cow",
    "Daisy",      "Dice",           "Donut",      "Drum",       "Duck",       "Eggs",      "Elephant", "Fireworks",
    "Fish",       "Fries",          "Frog",       "Gift",       "Giraffe",    "Gloves",    "Guitar",   "Hamburger",
    "Hammer",     "Hedgehog",       "Helicopter", "Honey",      "Hot dog",    "Ice cream", "Jeans",    "Joker",
    "Kite",       "Ladder",         "Ladybug",    "Lemon",      "Lion",       "Milk",      "Monkey",   "Moon",
    "Mushroom",   "North wind",     "Notebook",   "Onion",      "Owl",        "Pancakes",  "Peach",    "Pear",
    "Penguin",    "Piano",          "Pig",        "Pine tree",  "Pizza",      "Popcorn",   "Potato",   "Pretzel",
    "Rain cloud", "Rainbow",        "Rocket",     "Rooster",    "Rose",       "Sailboat",  "Salad",    "Salt",
    "Sheep",      "Skis",           "Snail",      "Snowflake",  "Snowman",    "Spaghetti", "Squirrel", "Star",
    "Stew",       "Sun hat",        "Sunflower",  "Sunglasses", "Sunshine",   "Taco",      "Teapot",   "Tent",
    "Thunder",    "Tomato",         "Tractor",    "Tulip",      "Turtle",     "Umbrella",  "Violin",   "Water lily",
    "Whale",      "Yarn",           "Zebra"};

// Builds the full list of paths that the picture table must match, no more and no less. Member
// names become file names, so renaming a member also changes the path that is expected here.
std::set<std::string> PromisedPictures() {
  std::set<std::string> paths = {"Images/icon.png",
                                 "Images/Pairfinder/house.png",
                                 "Images/Pairfinder/table.png",
                                 "Images/Quadrille/clubhouse.png",
                                 "Images/Jadestack/pavilion.png",
                                 "Images/Jadestack/icon.png",
                                 "Images/Jadestack/tile.png"};
  // Names are used as they are, spaces included: "Cherry blossom" in "Pairfinder/cards" gives
  // "Images/Pairfinder/cards/Cherry blossom.png".
  const auto add = [&](const std::string& folder, const std::vector<std::string>& names) {
    for (const auto& name : names) paths.insert("Images/" + folder + "/" + name + ".png");
  };
  // One picture for every member, so that a new resource, season or building needs its picture.
  const auto addMembers = [&](const std::string& folder, const auto& members) {
    for (const auto member : members) paths.insert("Images/" + folder + "/" + std::string(MemberName(member)) + ".png");
  };
  addMembers("symbols", AllMembers<Resource>());
  addMembers("meadow", AllMembers<SeasonOfYear>());
  addMembers("buildings", AllMembers<BuildingKind>());
  add("Quadrille/suits", {"Clubs", "Diamonds", "Hearts", "Spades"});  // a deck's four
  add("Pairfinder/cards", kCardNames);
  return paths;
}

// The font test below pairs these by position: the regular font first, then the bold.
const std::vector<std::string> kFonts = {"Fonts/AtkinsonHyperlegible-Regular.ttf",
                                         "Fonts/AtkinsonHyperlegible-Bold.ttf"};

// Name must be spelled as ExpectedOwner returns it, since the two are compared as text. Source is
// only a view of the table and does not own the bytes.
struct Owner {
  std::string Name;
  AssetSource Source;
};

std::vector<Owner> Owners() {
  return {{"Shell", ShellAssets()},
          {"Village", VillageAssets()},
          {"Pairfinder", PairfinderAssets()},
          {"Quadrille", QuadrilleAssets()},
          {"Jadestack", JadestackAssets()}};
}

// Gives the one owner a path belongs to, judged by its folder. "Images/icon.png" is compared whole
// and goes to the Shell, while "Images/Jadestack/icon.png" goes to Jadestack. The answer "none"
// matches no owner's name, so a path outside the known folders fails the test that asks.
std::string ExpectedOwner(const std::string& path) {
  const auto under = [&](const std::string& prefix) { return path.starts_with(prefix); };
  if (under("Fonts/") || path == "Images/icon.png" || under("Images/symbols/") || under("Sounds/")) return "Shell";
  if (under("Images/meadow/") || under("Images/buildings/")) return "Village";
  for (const std::string game : {"Pairfinder", "Quadrille", "Jadestack"}) {
    if (under("Images/" + game + "/")) return game;
  }
  return "none";
}

std::string Join(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += "\n  " + item;
  return text;
}

TEST(PictureTable, ListsExactlyThePicturesTheScreensAskFor) {
  std::set<std::string> listed;
  for (const auto& row : ReadPictureTable()) {
    EXPECT_TRUE(listed.insert(row.Path).second) << row.Path << " is listed twice";
  }
  const auto promised = PromisedPictures();
  // Catches a word lost from or added to the list above, even if the table was changed along with
  // it.
  EXPECT_EQ(kCardNames.size(), 107u);
  std::vector<std::string> missing, extra;
  // set_difference needs both ranges sorted, which std::set provides. The first call finds
  // promises the table lacks, the second rows that nobody promised.
  std::ranges::set_difference(promised, listed, std::back_inserter(missing));
  std::ranges::set_difference(listed, promised, std::back_inserter(extra));
  EXPECT_TRUE(missing.empty()) << "not in the table:" << Join(missing);
  EXPECT_TRUE(extra.empty()) << "in the table but never drawn:" << Join(extra);
}

// The smallest size that stays sharp where the screens draw the picture
// largest on a 2560 by 1440 screen.
struct MinimumSize {
  // Compared with the start of the path, so it can name a folder or, written out in full, a single
  // picture.
  std::string Prefix;
  int Width;
  int Height;
  bool LongSide;  // Width is a minimum for the longer side, whichever it is
};

TEST(PictureTable, SizesStaySharpOnALargeScreen) {
  // With LongSide the height is not looked at, hence the zeros. A card of 300 by 512 passes,
  // because its longer side reaches 512. A picture that matches no prefix, such as
  // "Images/icon.png", has no minimum.
  const std::vector<MinimumSize> minimums = {
      {"Images/Pairfinder/cards/", 512, 0, true}, {"Images/buildings/", 512, 0, true},
      {"Images/symbols/", 256, 256, false},       {"Images/Quadrille/suits/", 256, 256, false},
      {"Images/meadow/", 1960, 1456, false},      {"Images/Pairfinder/table.png", 2400, 1500, false},
  };
  for (const auto& row : ReadPictureTable()) {
    for (const auto& minimum : minimums) {
      if (!row.Path.starts_with(minimum.Prefix)) continue;
      if (minimum.LongSide) {
        EXPECT_GE(std::max(row.Width, row.Height), minimum.Width) << row.Path;
      } else {
        EXPECT_GE(row.Width, minimum.Width) << row.Path;
        EXPECT_GE(row.Height, minimum.Height) << row.Path;
      }
    }
  }
}

TEST(PackagedAssets, EachFileIsInItsOwnersSourceAndNowhereElse) {
  // Maps each packaged path to the names of the sources that hold it. A path found twice in one
  // source lists that owner twice, which fails as well.
  std::map<std::string, std::vector<std::string>> holders;
  for (const auto& owner : Owners()) {
    for (const auto& file : owner.Source) holders[std::string(file.Path)].push_back(owner.Name);
  }
  // The fonts are not in the picture table, so they are added by hand.
  std::vector<std::string> expected = kFonts;
  for (const auto& row : ReadPictureTable()) expected.push_back(row.Path);
  for (const auto& path : expected) {
    // For a path that is not packaged, the brackets make an empty entry, which differs from the
    // expected single owner and so is reported.
    EXPECT_EQ(holders[path], std::vector<std::string>{ExpectedOwner(path)}) << path;
    // Checked paths are taken out, so that what remains after the loop is what nobody expected.
    holders.erase(path);
  }
  // The sounds have no table here: each is checked against the cues in ui/tests/SoundTests.cpp.
  for (const auto& [path, owners] : holders) {
    if (path.starts_with("Sounds/"))
      EXPECT_EQ(owners, std::vector<std::string>{"Shell"}) << path;
    else
      ADD_FAILURE() << "unexpected packaged file " << path;
  }
}

// Returns the first file with exactly this path, or null. The pointer outlives the vector made by
// Owners(), because it points into the table compiled into the program and not into that vector.
const AssetFile* Find(const std::string& path) {
  for (const auto& owner : Owners()) {
    for (const auto& file : owner.Source) {
      if (file.Path == path) return &file;
    }
  }
  return nullptr;
}

struct Pixels {
  // stb_image allocates the pixels, so they are released with its own function and not with
  // delete.
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> Data{nullptr, stbi_image_free};
  int Width = 0;
  int Height = 0;
  // Four bytes a pixel, row by row, with alpha last. In a picture 10 wide, the pixel at x 3, y 2
  // has its alpha at (2 * 10 + 3) * 4 + 3 = 95. Data must be set and x and y inside the picture,
  // as nothing is checked here.
  unsigned char Alpha(int x, int y) const { return Data.get()[(y * Width + x) * 4 + 3]; }
};

// The final 4 asks for four channels whatever the file holds, so Alpha() can rely on them; a
// picture without alpha comes out fully opaque. If decoding fails, Data is null and the caller
// must check it.
Pixels Decode(const AssetFile& file) {
  Pixels pixels;
  int channels = 0;
  pixels.Data.reset(stbi_load_from_memory(file.Bytes.data(), static_cast<int>(file.Bytes.size()), &pixels.Width,
                                          &pixels.Height, &channels, 4));
  return pixels;
}

// Counts the opaque pixels and those not fully transparent, leaving out four
// corner squares of the given side.
std::pair<int, int> Cover(const Pixels& pixels, int corner) {
  int opaque = 0, covered = 0;
  for (int y = 0; y < pixels.Height; ++y) {
    // With a corner of 0 no row qualifies, and the whole picture is counted.
    const bool cornerRow = y < corner || y >= pixels.Height - corner;
    for (int x = 0; x < pixels.Width; ++x) {
      if (cornerRow && (x < corner || x >= pixels.Width - corner)) continue;
      opaque += pixels.Alpha(x, y) == 255;
      covered += pixels.Alpha(x, y) > 0;
    }
  }
  return {opaque, covered};
}

// Checks the alpha against the ground named in the table: a transparent picture needs clear
// corners and enough drawing, any other must be opaque. The pixels must have been decoded.
void ExpectGround(const PictureRow& row, const Pixels& pixels) {
  const int all = pixels.Width * pixels.Height;
  if (row.Under != Ground::Transparent) {
    // A rounded picture may round off its corners by up to an eighth of its shorter side.
    const int corner = row.Under == Ground::Rounded ? std::min(pixels.Width, pixels.Height) / 8 : 0;
    // A rounded picture of 512 by 256 has corners of 256 / 8 = 32, so 131072 - 4 * 32 * 32 =
    // 126976 pixels must be opaque. The corner squares themselves may hold anything. For other
    // grounds here the corner is 0, and every pixel must be opaque.
    EXPECT_EQ(Cover(pixels, corner).first, all - 4 * corner * corner) << row.Path << " has gaps";
    return;
  }
  const int w = pixels.Width - 1, h = pixels.Height - 1;
  for (const auto& [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
    EXPECT_EQ(pixels.Alpha(x, y), 0) << row.Path << " corner " << x << "," << y;
  }
  // A drawing whose shapes or emoji failed to render comes out (nearly) empty.
  EXPECT_GT(Cover(pixels, 0).second, all / 10) << row.Path << " shows almost nothing";
}

// A failing picture is reported and skipped, so one run names all the bad ones.
TEST(PackagedAssets, PicturesDecodeAtTheirSizeOnTheirGround) {
  for (const auto& row : ReadPictureTable()) {
    const AssetFile* file = Find(row.Path);
    if (file == nullptr) {
      ADD_FAILURE() << row.Path << " is not packaged";
      continue;
    }
    const Pixels pixels = Decode(*file);
    if (!pixels.Data) {
      ADD_FAILURE() << row.Path << " does not decode: " << stbi_failure_reason();
      continue;
    }
    EXPECT_EQ(pixels.Width, row.Width) << row.Path;
    EXPECT_EQ(pixels.Height, row.Height) << row.Path;
    // A wrong size has been reported already, so the ground is checked only when the size is
    // right.
    if (pixels.Width == row.Width && pixels.Height == row.Height) ExpectGround(row, pixels);
  }
}

TEST(PackagedAssets, FontsAreThePinnedPackagesFiles) {
  const std::vector<std::pair<std::string, std::string>> fonts = {
      {kFonts[0], "400Regular/AtkinsonHyperlegible_400Regular.ttf"},
      {kFonts[1], "700Bold/AtkinsonHyperlegible_700Bold.ttf"}};
  for (const auto& [path, original] : fonts) {
    // The original is read from node_modules under the source folder, so that package must be
    // installed. Binary mode keeps the bytes unchanged on every platform.
    std::ifstream in(HOLLOWMERE_SOURCE_DIR "/node_modules/@expo-google-fonts/atkinson-hyperlegible/" + original,
                     std::ios::binary);
    const std::vector<unsigned char> expected{std::istreambuf_iterator<char>(in), {}};
    const AssetFile* file = Find(path);
    ASSERT_NE(file, nullptr) << path;
    // A file that cannot be opened reads as empty. This names the missing original, which would
    // otherwise look like a difference in the packaged font.
    EXPECT_FALSE(expected.empty()) << original;
    EXPECT_TRUE(std::ranges::equal(file->Bytes, expected)) << path;
  }
}

}  // namespace
