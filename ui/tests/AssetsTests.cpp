/*
 * Checks that asset lookup takes the first source holding an exact path, and that the picture
 * cache loads, resizes, preloads and releases textures without making one twice. The fixture gives
 * each test a new cache over one static set of small in-memory pictures. Textures are checked by
 * comparing GetLiveTextureCount before and after a step, so the numbers do not depend on how many
 * symbols the cache loads at its start. What a picture held before its release matters to later
 * requests, so the order of calls within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "ui/tests/GuiFixture.h"

namespace {

using uitest::PictureSet;

TEST(AssetFiles, FirstSourceWinsAndPathsAreExact) {
  PictureSet game, shell;
  game.Add("Images/icon.png", {1, 2});
  shell.Add("Images/icon.png", {9});
  shell.Add("Images/meadow/Spring.png", {7, 7, 7});
  AssetFiles files{game.Source(), shell.Source()};
  // The begin comes from one Read and the end from another, so both calls must give a view of the
  // same stored bytes.
  EXPECT_EQ(std::vector<unsigned char>(files.Read("Images/icon.png").begin(), files.Read("Images/icon.png").end()),
            (std::vector<unsigned char>{1, 2}));
  EXPECT_EQ(files.Read("Images/meadow/Spring.png").size(), 3u);
  EXPECT_THROW(files.Read("images/meadow/Spring.png"), AssetMissing) << "case counts";
}

TEST(AssetFiles, MissingPathNamesTheAssetsFolder) {
  AssetFiles files{};
  try {
    files.Read("Images/Pairfinder/cards/Hot dog.png");
    FAIL() << "no error";
  } catch (const AssetMissing& error) {
    EXPECT_STREQ(error.what(), "This file is not in the program: Assets/Images/Pairfinder/cards/Hot dog.png");
  }
}

// A cache with a few pictures of the village and of one game.
class AssetCache : public ::testing::Test {
 protected:
  // Built on first use and shared by the fixture's tests, so a test must not add to it; the cache
  // over it is new each time.
  static PictureSet& Pictures() {
    static PictureSet set = [] {
      PictureSet s;
      // Images/Pairfinders.png is the near miss: it starts like the folder Images/Pairfinder/ but
      // lacks the slash, so releasing the folder must leave it.
      for (const char* path :
           {"Images/Pairfinder/house.png", "Images/Pairfinder/cards/Owl.png", "Images/Pairfinder/cards/Hot dog.png",
            "Images/buildings/Pagoda.png", "Images/Pairfinders.png"})
        s.AddPicture(path);
      s.Add("Images/broken.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'});
      return s;
    }();
    return set;
  }

  uitest::TestUi Harness{{Pictures().Source()}};
  // Refers into Harness, so it must stay declared after it: members are initialised in declaration
  // order.
  Assets& assets = *Harness.Cache;
};

TEST_F(AssetCache, ConstructionLoadsSymbolsAndBothFonts) {
  for (Texture2D symbol : assets.Symbols) {
    EXPECT_NE(symbol.id, 0u);
    EXPECT_GT(symbol.mipmaps, 1) << "smoothed";
  }
  for (const Font* font : {&assets.Regular, &assets.Bold}) {
    EXPECT_EQ(font->baseSize, 96);
    // 224 is the 96 characters from 0xA0 to 0xFF and the 128 from 0x100 to 0x17F.
    EXPECT_EQ(font->glyphCount, 95 + 224 + 1) << "ASCII, Latin-1, Latin Extended-A and the ellipsis";
  }
}

TEST_F(AssetCache, SamePictureIsLoadedOnce) {
  int before = GetLiveTextureCount();
  Texture2D first = assets.Picture("Images/buildings/Pagoda.png");
  Texture2D again = assets.Picture("Images/buildings/Pagoda.png");
  EXPECT_EQ(first.id, again.id);
  EXPECT_EQ(GetLiveTextureCount(), before + 1);
}

TEST_F(AssetCache, ReleaseUnloadsExactlyTheFolder) {
  // Loads the whole set, five decodable pictures and the broken one, which gets an entry but no
  // live texture.
  for (const auto& file : Pictures().Source()) assets.Picture(file.Path);
  int before = GetLiveTextureCount();
  assets.Release("Images/Pairfinder/");
  // The house, the owl and the hot dog are the three under the folder.
  EXPECT_EQ(GetLiveTextureCount(), before - 3);
  std::vector<std::string> kept;
  for (const auto& [path, texture] : assets.Pictures) kept.push_back(path);
  // Pictures is walked in byte order of the paths, where capitals come before small letters; hence
  // Pairfinders before broken.
  EXPECT_EQ(kept,
            (std::vector<std::string>{"Images/Pairfinders.png", "Images/broken.png", "Images/buildings/Pagoda.png"}));
  EXPECT_NE(assets.Symbol(Resource::Lantern).id, 0u);

  Texture2D back = assets.Picture("Images/Pairfinder/cards/Owl.png");
  EXPECT_NE(back.id, 0u) << "a released picture loads again";
}

TEST_F(AssetCache, ReleaseAllButKeepsTheOneShown) {
  for (const auto& file : Pictures().Source()) assets.Picture(file.Path);
  const Texture2D owl = assets.Picture("Images/Pairfinder/cards/Owl.png");
  const int before = GetLiveTextureCount();
  assets.ReleaseAllBut("Images/Pairfinder/cards/", "Images/Pairfinder/cards/Owl.png");
  EXPECT_EQ(GetLiveTextureCount(), before - 1) << "the hot dog goes";
  EXPECT_EQ(assets.Picture("Images/Pairfinder/cards/Owl.png").id, owl.id) << "the owl stays loaded";
  EXPECT_TRUE(assets.Pictures.contains("Images/Pairfinder/house.png")) << "outside the prefix";

  assets.Picture("Images/Pairfinder/cards/Hot dog.png");
  // Written in path order, because it is compared below with a list gathered by walking Pictures.
  const std::vector<std::string> round = {"Images/Pairfinder/cards/Hot dog.png", "Images/Pairfinder/house.png"};
  assets.ReleaseAllBut("Images/Pairfinder/", round);
  std::vector<std::string> left;
  for (const auto& [path, texture] : assets.Pictures)
    if (path.starts_with("Images/Pairfinder/")) left.push_back(path);
  EXPECT_EQ(left, round) << "the owl goes, the round's pictures stay";
}

// The pictures are 8 x 6: drawn at 4 x 3 the texture holds 4 x 3, without a chain.
TEST_F(AssetCache, APictureDrawnSmallHoldsLessAndMoreWhenAskedForMore) {
  const char* pagoda = "Images/buildings/Pagoda.png";
  const Texture2D small = assets.Picture(pagoda, {4, 3});
  EXPECT_EQ(small.width, 4);
  EXPECT_EQ(small.height, 3);
  EXPECT_EQ(small.mipmaps, 1);
  EXPECT_EQ(assets.Picture(pagoda, {3.9f, 2.9f}).id, small.id) << "asked for a hair less: kept";
  // The width still needs all 4 pixels while the height is drawn at a third, so the 4 x 3 texture
  // stays and gains the levels 2 x 1 and 1 x 1: three in all.
  EXPECT_EQ(assets.Picture(pagoda, {4, 1}).mipmaps, 3) << "squeezed one way: its chain at the size held";
  assets.Picture(pagoda, {4, 3});
  // Counted while the 4 x 3 texture is live; an equal count after the larger request means one was
  // made and one unloaded.
  const int live = GetLiveTextureCount();
  const Texture2D larger = assets.Picture(pagoda, {8, 6});
  EXPECT_EQ(larger.width, 8) << "a larger window needs the finest level";
  EXPECT_EQ(GetLiveTextureCount(), live) << "the smaller texture was let go";
  // Drawn much smaller too (a second place): the detail stays, with a chain for the small place.
  const Texture2D chained = assets.Picture(pagoda, {2, 1.5f});
  EXPECT_EQ(chained.width, 8);
  // The full chain of an 8 x 6 picture: 8 x 6, 4 x 3, 2 x 1, 1 x 1.
  EXPECT_EQ(chained.mipmaps, 4);
  // Asking for the two sizes in turn must settle on one texture; otherwise two places drawn in the
  // same frame would have it made again and again.
  EXPECT_EQ(assets.Picture(pagoda, {8, 6}).id, chained.id) << "it serves both places";
  EXPECT_EQ(assets.Picture(pagoda, {2, 1.5f}).id, chained.id);

  const char* owl = "Images/Pairfinder/cards/Owl.png";
  assets.Picture(owl, {1, 1});
  EXPECT_EQ(assets.Picture(owl).width, 8) << "asked without a size: the whole picture";
  EXPECT_EQ(assets.Picture(owl).mipmaps, 4);
  assets.Release("Images/Pairfinder/");
  EXPECT_EQ(assets.Picture(owl, {8, 6}).width, 8) << "released, it loads afresh";

  // The hot dog has not been asked for in this test, so no earlier size can influence the one it
  // is preloaded at.
  const std::vector<std::string> preloaded = {"Images/Pairfinder/cards/Hot dog.png"};
  const std::vector<platform::DrawnAtMost> sizes = {{4, 3}};
  assets.Preload(preloaded, sizes);
  const Texture2D hotDog = assets.Picture(preloaded[0], {4, 3});
  EXPECT_EQ(hotDog.width, 4) << "preloaded at the size it is drawn";
  EXPECT_EQ(assets.Picture(preloaded[0], {4, 3}).id, hotDog.id);
}

// A house the village draws at two places, 8 x 6 and a smaller 7 x 5.25 (7 x 5
// held alone), and that its game's folder lets go on leaving the game.
TEST_F(AssetCache, AReleasedPictureIsMadeOnceAtTheSizeItHeld) {
  const char* pagoda = "Images/buildings/Pagoda.png";
  assets.Picture(pagoda, {8, 6});
  assets.Picture(pagoda, {7, 5.25f});
  assets.Release("Images/buildings/");
  const Texture2D again = assets.Picture(pagoda, {7, 5.25f});  // the smaller place drawn first
  EXPECT_EQ(again.width, 8) << "made at the size it held";
  EXPECT_EQ(assets.Picture(pagoda, {8, 6}).id, again.id) << "not made again for the larger place";

  assets.Release("Images/buildings/");
  const std::vector<std::string> preloaded = {pagoda};
  // Sizes go with the paths by position.
  const std::vector<platform::DrawnAtMost> sizes = {{7, 5.25f}};
  // The {8, 6} request above came after the texture was last made, so that size is the one to
  // return, though the preload names the smaller. From here on only {7, 5.25} is asked for, which
  // the last step depends on.
  assets.Preload(preloaded, sizes);
  EXPECT_EQ(assets.Picture(pagoda, {7, 5.25f}).width, 8) << "preloaded, too";

  // Asked only at the smaller place since it was made (a smaller window), it holds less.
  assets.Release("Images/buildings/");
  EXPECT_EQ(assets.Picture(pagoda, {7, 5.25f}).width, 7);
}

TEST_F(AssetCache, UndecodablePictureIsCachedAsTheEmptyTexture) {
  int before = GetLiveTextureCount();
  EXPECT_EQ(assets.Picture("Images/broken.png").id, 0u);
  EXPECT_EQ(assets.Picture("Images/broken.png").id, 0u);
  // The failure is kept as an entry of its own, with id 0, which is raylib's mark for no texture.
  EXPECT_EQ(assets.Pictures.count("Images/broken.png"), 1u);
  EXPECT_EQ(GetLiveTextureCount(), before);
}

TEST_F(AssetCache, AnUnknownPictureIsAQuietPlaceholderReportedOnce) {
  const int before = GetLiveTextureCount();
  // The capture spans the release, so it also shows that making the placeholder a second time does
  // not repeat the message.
  testing::internal::CaptureStderr();
  const Texture2D first = assets.Picture("Images/Pairfinder/cards/Xyzzy.png");
  const Texture2D again = assets.Picture("Images/Pairfinder/cards/Xyzzy.png");
  assets.Release("Images/Pairfinder/");
  const Texture2D afterRelease = assets.Picture("Images/Pairfinder/cards/Xyzzy.png");
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(first.id, 0u) << "something soft is drawn";
  EXPECT_EQ(again.id, first.id) << "cached like any picture";
  EXPECT_NE(afterRelease.id, 0u);
  // The placeholder made before the release must not linger beside the one made after it, which
  // would give two.
  EXPECT_EQ(GetLiveTextureCount(), before + 1) << "released with its folder";
  EXPECT_EQ(told,
            "This file is not in the program: Assets/Images/Pairfinder/cards/Xyzzy.png; a blank patch is drawn in its "
            "place\n")
      << "once per run";
}

TEST_F(AssetCache, PreloadCachesWhatPictureWouldAndLoadsEachOnce) {
  const Texture2D house = assets.Picture("Images/Pairfinder/house.png");
  const int before = GetLiveTextureCount();
  // Five entries give two new textures: the house is already cached, the broken picture has none,
  // and the owl is listed twice.
  const std::vector<std::string> paths = {"Images/Pairfinder/cards/Owl.png", "Images/Pairfinder/house.png",
                                          "Images/broken.png", "Images/buildings/Pagoda.png",
                                          "Images/Pairfinder/cards/Owl.png"};
  assets.Preload(paths);
  EXPECT_EQ(GetLiveTextureCount(), before + 2) << "the owl and the pagoda, once each";
  EXPECT_EQ(assets.Picture("Images/Pairfinder/house.png").id, house.id) << "a cached picture is kept";
  EXPECT_EQ(assets.Picture("Images/broken.png").id, 0u) << "an undecodable one is cached as the empty texture";
  const Texture2D owl = assets.Picture("Images/Pairfinder/cards/Owl.png");
  EXPECT_NE(owl.id, 0u);
  EXPECT_GT(owl.mipmaps, 1) << "smoothed as Picture smooths";
  EXPECT_EQ(GetLiveTextureCount(), before + 2) << "Picture finds the preloaded ones";
}

TEST_F(AssetCache, PreloadOfAnUnknownPathLoadsTheOthersAndAPlaceholder) {
  const int before = GetLiveTextureCount();
  const std::vector<std::string> paths = {"Images/buildings/Pagoda.png", "Images/nowhere.png"};
  testing::internal::CaptureStderr();
  assets.Preload(paths);
  // Only the path is looked for; the full wording is checked in the placeholder test above.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Assets/Images/nowhere.png"), std::string::npos);
  // One is the pagoda, the other the placeholder for the unknown path.
  EXPECT_EQ(GetLiveTextureCount(), before + 2);
  EXPECT_GT(assets.Picture("Images/buildings/Pagoda.png").mipmaps, 1);
  EXPECT_NE(assets.Picture("Images/nowhere.png").id, 0u);
}

TEST_F(AssetCache, CanWriteWhatTheFontHas) {
  // The edges matter most: 31 lies just below the space, where the ASCII glyphs begin.
  // Gui::Shortened asks CanWrite in the same way before it uses the ellipsis character, and falls
  // back to three dots.
  const std::pair<int, bool> cases[] = {
      {'?', true},          {'a', true},
      {0xE9, true} /* é */, {0x17F, true} /* ſ, the last loaded */,
      {0x4E00, false},      {0x20AC, false} /* € is past Latin Extended-A */,
      {31, false},
  };
  for (auto [codepoint, writable] : cases) EXPECT_EQ(assets.CanWrite(codepoint), writable) << codepoint;
}

TEST_F(AssetCache, DisposeUnloadsEverythingOnce) {
  assets.Picture("Images/buildings/Pagoda.png");
  // Taken before Dispose, so that the expected number does not depend on what Symbols holds
  // afterwards.
  int symbolsAndPicture = static_cast<int>(assets.Symbols.size()) + 1;
  int before = GetLiveTextureCount();
  assets.Dispose();
  EXPECT_EQ(GetLiveTextureCount(), before - symbolsAndPicture);
  // The fonts have no share in the expected texture count, so their release is checked by the
  // glyph count.
  EXPECT_EQ(assets.Regular.glyphCount, 0);
  // A second call must find nothing left to unload, or the count would drop again.
  assets.Dispose();
  EXPECT_EQ(GetLiveTextureCount(), before - symbolsAndPicture);
}

// A plain test, because the fixture would already have built a complete cache. It opens its own
// window, and its suite has another name since GoogleTest does not allow TEST and TEST_F in one
// suite.
TEST(AssetCacheStart, MissingFontStopsConstructionAndLeaksNothing) {
  headless::Use(1600, 1000);
  InitWindow(1600, 1000, "ui test");
  PictureSet onlySymbols;
  // Copies the shell's images and leaves its fonts out, so construction finds the symbols and
  // fails at the first font.
  for (const AssetFile& file : uitest::ShellFiles().Source())
    if (std::string_view(file.Path).starts_with("Images/"))
      onlySymbols.Add(std::string(file.Path), {file.Bytes.begin(), file.Bytes.end()});
  int before = GetLiveTextureCount();
  try {
    Assets assets{AssetFiles{onlySymbols.Source()}};
    // ADD_FAILURE, unlike FAIL, does not return, so the count is still compared and the window
    // closed.
    ADD_FAILURE() << "no error";
  } catch (const AssetMissing& error) {
    EXPECT_STREQ(error.what(), "This file is not in the program: Assets/Fonts/AtkinsonHyperlegible-Regular.ttf");
  }
  // A constructor that throws never gets its own destructor run, so textures loaded before the
  // missing font must be let go some other way.
  EXPECT_EQ(GetLiveTextureCount(), before);
  CloseWindow();
}

}  // namespace
