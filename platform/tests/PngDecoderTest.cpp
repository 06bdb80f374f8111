/*
 * Tests DecodePlainPng and PreparePicture on PNG files made in memory. Known texels go through
 * stb's writer, or through Handmade where a chunk, header field or filter byte must be exact, and
 * the decoded bytes are compared with the same texels expanded to RGBA. Other kinds of PNG and
 * damaged files must give no picture. The preparation tests use the mip chain of the whole picture
 * as the reference for what is held when it is drawn smaller.
 */
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "platform/PngDecoder.h"
#include "platform/PreparedPicture.h"
#include "platform/raylib.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

using Bytes = std::vector<unsigned char>;

// Texels that differ from their neighbours in every channel, so that each
// filter has work to do, with every other row drawn from five values only, so
// that predictions tie too; alpha varies when there are four channels.
Bytes Texels(int width, int height, int channels) {
  Bytes texels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c) {
        // For x = 1, y = 1, c = 0 this is 128 ^ 1 = 129; the row is odd, so the texel becomes 129
        // % 5 * 60 = 240. Even rows keep the low eight bits instead.
        const int value = (x * 37 + y * 91 + c * 53) ^ (x * y);
        texels.push_back(static_cast<unsigned char>(y % 2 ? value % 5 * 60 : value));
      }
  return texels;
}

// The result the decoder should give for these texels: three colour bytes copied per texel, then
// its own alpha or 255 when there is none. It needs three or four channels, as it copies three
// bytes from each texel.
Bytes AsRgba(const Bytes& texels, int channels) {
  Bytes rgba;
  for (std::size_t i = 0; i < texels.size(); i += static_cast<std::size_t>(channels)) {
    rgba.insert(rgba.end(), texels.begin() + static_cast<std::ptrdiff_t>(i),
                texels.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    rgba.push_back(channels == 4 ? texels[i + 3] : 255);
  }
  return rgba;
}

// A PNG written by stb with every row in the given filter (-1: its own choice per row).
Bytes Encode(const Bytes& texels, int width, int height, int channels, int filter) {
  Bytes png;
  // The filter is a global of stb's writer, so it is set back to -1 after the call; otherwise a
  // later Encode or another user of the writer would inherit it.
  stbi_write_force_png_filter = filter;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<Bytes*>(context);
        // Appends rather than assigns, so the file is whole however many pieces the writer hands
        // over.
        out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
      },
      &png, width, height, channels, texels.data(), width * channels);
  stbi_write_force_png_filter = -1;
  return png;
}

// Writes length, type, data and checksum in the order PNG requires. The length counts the data
// alone, while the CRC covers the type and the data, which is why those two are joined first.
void AppendChunk(Bytes& png, const std::string& type, const Bytes& data) {
  auto be32 = [&png](std::uint32_t v) {
    // PNG numbers are big-endian: 13 is written as 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<unsigned char>(v >> shift));
  };
  be32(static_cast<std::uint32_t>(data.size()));
  Bytes typed(type.begin(), type.end());
  typed.insert(typed.end(), data.begin(), data.end());
  png.insert(png.end(), typed.begin(), typed.end());
  be32(libdeflate_crc32(0, typed.data(), typed.size()));
}

// A PNG built by hand: the header fields as given and the already filtered
// rows compressed into one IDAT, with extra chunks before it.
Bytes Handmade(std::uint32_t width, std::uint32_t height, int colourType, const Bytes& filteredRows,
               const std::vector<std::pair<std::string, Bytes>>& extra = {}) {
  Bytes png = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
  Bytes header;
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<unsigned char>(v >> shift));
  // Eight bits per channel, the colour type (2 for RGB, 6 for RGBA), then the standard compression
  // and filter methods and no interlacing.
  header.insert(header.end(), {8, static_cast<unsigned char>(colourType), 0, 0, 0});
  AppendChunk(png, "IHDR", header);
  for (const auto& [type, data] : extra) AppendChunk(png, type, data);
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
  // The buffer starts at the worst-case size, so compression cannot run out of room, and is then
  // cut to the bytes really written.
  Bytes compressed(libdeflate_zlib_compress_bound(compressor, filteredRows.size()));
  compressed.resize(libdeflate_zlib_compress(compressor, filteredRows.data(), filteredRows.size(), compressed.data(),
                                             compressed.size()));
  libdeflate_free_compressor(compressor);
  AppendChunk(png, "IDAT", compressed);
  AppendChunk(png, "IEND", {});
  return png;
}

// Copies the texels out for comparison, four bytes each with no padding between rows. The picture
// must hold texels, so callers assert that first.
Bytes Decoded(const platform::RgbaPicture& picture) {
  const unsigned char* texels = picture.Texels.get();
  return {texels, texels + static_cast<std::size_t>(picture.Width) * picture.Height * 4};
}

// Filters 0 to 4 force one predictor on every row; -1 lets stb mix them within a file. Each must
// decode to the same texels, with RGB gaining an alpha of 255.
TEST(PngDecoder, DecodesEveryRowFilterOfRgbAndRgba) {
  constexpr int Width = 13, Height = 6;  // odd, so rows are not a multiple of any vector width
  for (int channels : {3, 4}) {
    for (int filter : {0, 1, 2, 3, 4, -1}) {
      SCOPED_TRACE("channels " + std::to_string(channels) + ", filter " + std::to_string(filter));
      const Bytes texels = Texels(Width, Height, channels);
      const std::optional<platform::RgbaPicture> picture =
          platform::DecodePlainPng(Encode(texels, Width, Height, channels, filter));
      ASSERT_TRUE(picture.has_value());
      EXPECT_EQ(picture->Width, Width);
      EXPECT_EQ(picture->Height, Height);
      EXPECT_EQ(Decoded(*picture), AsRgba(texels, channels));
    }
  }
}

// The lowercase first letter of tEXt and gAMA marks them as ancillary, so the decoder may pass
// over them and must still reach the rows behind them.
TEST(PngDecoder, SkipsAncillaryChunks) {
  const Bytes rgbRow = {0, 10, 20, 30};
  const std::optional<platform::RgbaPicture> picture =
      platform::DecodePlainPng(Handmade(1, 1, 2, rgbRow, {{"tEXt", {'a', 0, 'b'}}, {"gAMA", {0, 0, 177, 143}}}));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(Decoded(*picture), (Bytes{10, 20, 30, 255}));
}

TEST(PngDecoder, LeavesOtherKindsToTheGeneralDecoder) {
  constexpr int Width = 5, Height = 4;
  const Bytes grey = Texels(Width, Height, 1), greyAlpha = Texels(Width, Height, 2);
  const Bytes rgbRow = {0, 10, 20, 30};  // one unfiltered RGB texel
  // The colour key equals the only texel, 10, 20, 30, so a decoder that skipped tRNS like other
  // ancillary chunks would return an opaque texel where a transparent one is meant. Refusing the
  // file leaves that to the general decoder.
  const struct {
    const char* Name;
    Bytes Png;
  } cases[] = {
      {"grey", Encode(grey, Width, Height, 1, -1)},
      {"grey and alpha", Encode(greyAlpha, Width, Height, 2, -1)},
      {"RGB with a colour key", Handmade(1, 1, 2, rgbRow, {{"tRNS", {0, 10, 0, 20, 0, 30}}})},
      {"RGB with a suggested palette", Handmade(1, 1, 2, rgbRow, {{"PLTE", {1, 2, 3}}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Both halves matter: no result here, yet a valid image from raylib's loader, which shows that
    // the file was refused for its kind and not for being broken.
    EXPECT_FALSE(platform::DecodePlainPng(c.Png).has_value());
    Image image = LoadImageFromMemory(".png", c.Png.data(), static_cast<int>(c.Png.size()));
    EXPECT_TRUE(IsImageValid(image)) << "the general decoder still reads it";
    UnloadImage(image);
  }
}

TEST(PngDecoder, RefusesBrokenFilesWithoutReadingPastThem) {
  constexpr int Width = 9, Height = 7;
  const Bytes good = Encode(Texels(Width, Height, 4), Width, Height, 4, 1);
  const Bytes rgbRow = {0, 10, 20, 30};
  // Seven rows of one filter byte and 9 * 4 texel bytes, 259 bytes in all. Byte 0 is therefore the
  // first row's filter type, and a header asking for eight rows would need 296.
  const Bytes blankRows(static_cast<std::size_t>(Height) * (1 + Width * 4), 0);
  Bytes badFilter = blankRows;
  badFilter[0] = 5;  // filter types stop at 4 (Paeth)
  Bytes flipped = good;
  // The file ends with IDAT's 4-byte CRC and the 12-byte end chunk, so 20 bytes back still falls
  // in IDAT's data.
  flipped[flipped.size() - 20] ^= 0x55;  // inside the compressed rows
  // The handmade cases have correct chunk checksums and, but for the one with too few rows, as
  // many row bytes as their header asks for, so each is wrong in one respect only. ABCD starts
  // with a capital, which marks it as critical: unlike tEXt, it may not be skipped.
  const struct {
    const char* Name;
    Bytes Png;
  } cases[] = {
      {"nothing", {}},
      {"the signature alone", Bytes(good.begin(), good.begin() + 8)},
      {"cut in the header", Bytes(good.begin(), good.begin() + 20)},
      {"cut in the rows", Bytes(good.begin(), good.end() - 30)},
      {"without its end chunk", Bytes(good.begin(), good.end() - 12)},
      {"a flipped byte in the rows", flipped},
      {"an unknown row filter", Handmade(Width, Height, 6, badFilter)},
      {"fewer rows than the header says", Handmade(Width, Height + 1, 6, blankRows)},
      {"a side over 16384", Handmade(16385, 1, 6, Bytes(1 + 16385 * 4, 0))},
      {"a zero width", Handmade(0, 1, 6, Bytes(1, 0))},
      {"an unknown critical chunk", Handmade(1, 1, 2, rgbRow, {{"ABCD", {1, 2}}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_FALSE(platform::DecodePlainPng(c.Png).has_value());
  }
}

TEST(PreparedPicture, PremultipliesAndBuildsTheWholeChain) {
  const std::vector<Color> texels = {{200, 100, 50, 255}, {200, 100, 50, 128}, {255, 255, 255, 0},
                                     {10, 20, 30, 255},   {90, 90, 90, 64},    {0, 0, 0, 255}};
  const platform::PreparedPicture picture = platform::PreparePicture(fixtures::MakePng(3, 2, texels));
  ASSERT_TRUE(picture.Base.Texels);
  const Bytes base = Decoded(picture.Base);
  // The first row, multiplied by alpha: 200 * 128 / 255 is about 100, and the white texel with
  // alpha 0 becomes all zeros.
  EXPECT_EQ(Bytes(base.begin(), base.begin() + 12), (Bytes{200, 100, 50, 255, 100, 50, 25, 128, 0, 0, 0, 0}));
  ASSERT_EQ(picture.Smaller.size(), 1u);  // 3 x 2, then 1 x 1
  // The smaller level is averaged from the premultiplied base, not from the file's own colours.
  EXPECT_EQ(picture.Smaller[0], platform::HalfLevel(base.data(), 3, 2, 4));

  EXPECT_FALSE(platform::PreparePicture(Bytes(40, 7)).Base.Texels) << "bytes that are no PNG";
}

// Drawn at a level's size, the picture is held as that level of its own chain
// exactly (the look of the trilinear filter there); between levels, scaled
// down to the drawn size; in both, without a chain unless drawn smaller too.
TEST(PreparedPicture, DrawnSmallItIsHeldAtTheDrawnSize) {
  std::vector<Color> texels;
  // Two texels in three are translucent, with alpha from 101 to 147, so premultiplying changes
  // what is compared below.
  for (int i = 0; i < 8 * 6; ++i)
    texels.push_back({static_cast<unsigned char>(i * 5), static_cast<unsigned char>(255 - i), 90,
                      static_cast<unsigned char>(i % 3 == 0 ? 255 : 100 + i)});
  const Bytes png = fixtures::MakePng(8, 6, texels);
  const platform::PreparedPicture whole = platform::PreparePicture(png);
  ASSERT_EQ(whole.Smaller.size(), 3u);  // 4 x 3, 2 x 1, 1 x 1

  // 8 / 4 and 6 / 3 are both 2, which is exactly the first smaller level. The full size is still
  // reported as 8 x 6 although only 4 x 3 texels are held.
  const platform::PreparedPicture level = platform::PreparePicture(png, platform::DrawnAtMost{4, 3});
  ASSERT_TRUE(level.Base.Texels);
  EXPECT_EQ(level.FullWidth, 8);
  EXPECT_EQ(level.FullHeight, 6);
  EXPECT_EQ(level.Base.Width, 4);
  EXPECT_EQ(Decoded(level.Base), whole.Smaller[0].Texels) << "the chain's own level";
  EXPECT_TRUE(level.Smaller.empty());

  const platform::PreparedPicture between = platform::PreparePicture(png, platform::DrawnAtMost{6, 4.5f});
  EXPECT_EQ(between.Base.Width, 6);
  EXPECT_EQ(between.Base.Height, 5);  // 4.5 rounds up to whole texels
  // The reference is scaled from the premultiplied base, so colour must be multiplied by alpha
  // before scaling, not after.
  EXPECT_EQ(Decoded(between.Base), platform::AreaScaled(Decoded(whole.Base).data(), 8, 6, 4, 6, 5).Texels);
  EXPECT_TRUE(between.Smaller.empty());

  // The third field says that the picture is drawn smaller elsewhere too, so 2 x 1 and 1 x 1 must
  // stay below the 4 x 3 base.
  const platform::PreparedPicture elsewhere = platform::PreparePicture(png, platform::DrawnAtMost{4, 3, true});
  EXPECT_EQ(elsewhere.Base.Width, 4);
  EXPECT_EQ(elsewhere.Smaller, std::vector<platform::TexelLevel>(whole.Smaller.begin() + 1, whole.Smaller.end()))
      << "drawn smaller elsewhere: the rest of its chain";
  EXPECT_EQ(platform::PreparePicture(png, platform::DrawnAtMost{0, 0}).Smaller.size(), 3u) << "drawn at no size";
  // The width is drawn at its full 8 texels while the height is halved, so all three smaller
  // levels stay, as they do when no drawn size is known.
  EXPECT_EQ(platform::PreparePicture(png, platform::DrawnAtMost{8, 3}).Smaller.size(), 3u)
      << "squeezed one way, minified there: it keeps its chain";
}

}  // namespace
