/*
 * Checks the path from PNG bytes to a decoded image, to a texture, to the draw calls recorded for
 * a frame, all against the headless window, plus painting straight into an image. An image can be
 * unloaded once its textures exist, while textures add to a live count until they are unloaded.
 * The texture tests leave that count as they found it by unloading what they load. Frame runs a
 * lambda and returns the record of what it drew, which the tests query by call, by triangle and by
 * batch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Fixtures.h"
#include "platform/Desktop.h"
#include "platform/raylib.h"

namespace {

constexpr Color White{255, 255, 255, 255};

class Textures : public fixtures::HeadlessFonts {};

TEST_F(Textures, PngBytesDecodeToRgbaWithTheirSize) {
  // The alphas run from 0 to 255, so a decoder that dropped or premultiplied alpha would show up
  // here. Translucent pixels must keep their stored colour, as 200 does under alpha 25.
  const std::vector<Color> pixels = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0},
                                     {1, 2, 3, 4},     {9, 9, 9, 255},   {200, 100, 50, 25}};
  const std::vector<unsigned char> png = fixtures::MakePng(3, 2, pixels);
  Image image = LoadImageFromMemory(".png", png.data(), static_cast<int>(png.size()));
  ASSERT_TRUE(IsImageValid(image));
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  const auto* rgba = static_cast<const Color*>(image.data);
  // Red and alpha are compared for each pixel, row by row from the top left, and a failure prints
  // the pixel's index.
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    EXPECT_EQ(rgba[i].r, pixels[i].r) << i;
    EXPECT_EQ(rgba[i].a, pixels[i].a) << i;
  }
  Texture2D texture = LoadTextureFromImage(image);
  // The texture is used after its image is gone, so it must not depend on the image's pixels.
  UnloadImage(image);
  EXPECT_NE(texture.id, 0u);
  EXPECT_EQ(texture.width, 3);
  GenTextureMipmaps(&texture);
  EXPECT_EQ(texture.mipmaps, 2);  // 3 x 2, then 1 x 1
  UnloadTexture(texture);
}

TEST_F(Textures, BytesThatDoNotDecodeGiveAnInvalidImageAndAnEmptyTexture) {
  const std::vector<unsigned char> good = fixtures::MakePng(2, 2, std::vector<Color>(4, White));
  const std::vector<unsigned char> garbage(300, 0x5A);
  std::vector<unsigned char> corrupt = good;
  // Flipping starts at byte 40, past the 8-byte PNG signature and the 25-byte header chunk. The
  // size therefore still reads as 2 x 2 and the failure has to come from the data that follows.
  for (std::size_t i = 40; i < corrupt.size(); ++i) corrupt[i] ^= 0xFF;
  // The cases point into the three vectors above, which must stay alive and unchanged through the
  // loop. The 30 bytes of the truncated case end inside the PNG header chunk, and the last case
  // passes good PNG bytes under another type, so the type given must matter as well as the
  // content.
  const struct {
    const char* Name;
    const char* Type;
    const unsigned char* Data;
    int Size;
  } cases[] = {
      {"garbage", ".png", garbage.data(), static_cast<int>(garbage.size())},
      {"truncated", ".png", good.data(), 30},
      {"corrupt data", ".png", corrupt.data(), static_cast<int>(corrupt.size())},
      {"no bytes", ".png", good.data(), 0},
      {"null", ".png", nullptr, 10},
      {"another file type", ".jpg", good.data(), static_cast<int>(good.size())},
  };
  for (const auto& c : cases) {
    Image image = LoadImageFromMemory(c.Type, c.Data, c.Size);
    EXPECT_FALSE(IsImageValid(image)) << c.Name;
    // A failed image goes through the same calls as a good one, so callers may check for failure
    // just once, on the texture's zero id.
    const Texture2D texture = LoadTextureFromImage(image);
    EXPECT_EQ(texture.id, 0u) << c.Name;
    UnloadImage(image);
  }
  EXPECT_EQ(GetLiveTextureCount(), 0);
  // A default texture has id 0, and drawing it must leave neither a logged call nor a batch.
  const auto& frame = Frame([] { DrawTexturePro({}, {0, 0, 1, 1}, {0, 0, 50, 50}, {}, 0, White); });
  EXPECT_TRUE(frame.Calls.empty());
  EXPECT_EQ(frame.DrawCalls, 0);
}

TEST_F(Textures, LiveTexturesAreCountedAndUnloadingTwiceIsHarmless) {
  const std::vector<unsigned char> png = fixtures::MakePng(1, 1, {White});
  Image image = LoadImageFromMemory(".png", png.data(), static_cast<int>(png.size()));
  // Two loads of one image give two separate textures, each with its own id and its own place in
  // the count.
  const Texture2D a = LoadTextureFromImage(image), b = LoadTextureFromImage(image);
  UnloadImage(image);
  EXPECT_NE(a.id, b.id);
  EXPECT_EQ(GetLiveTextureCount(), 2);
  UnloadTexture(a);
  // The second unload of the same id must not lower the count again: it goes from 2 to 1 over
  // these three calls, and b accounts for the one left.
  UnloadTexture(a);
  UnloadTexture(Regular.texture);  // the shared atlas is not the caller's to unload
  EXPECT_EQ(GetLiveTextureCount(), 1);
  UnloadTexture(b);
  EXPECT_EQ(GetLiveTextureCount(), 0);
}

TEST_F(Textures, ShapesAndTextOfBothFontsShareOneDrawCall) {
  const std::vector<unsigned char> png = fixtures::MakePng(1, 1, {White});
  Image image = LoadImageFromMemory(".png", png.data(), static_cast<int>(png.size()));
  const Texture2D picture = LoadTextureFromImage(image);
  UnloadImage(image);
  // Both fonts live in one atlas texture, which is what lets their text share a batch.
  EXPECT_EQ(Regular.texture.id, Bold.texture.id);

  // The picture is drawn third, between atlas-drawn items, so that there is something to batch on
  // both sides of it.
  auto scene = [&](bool withPicture) {
    DrawRectangleRounded({10, 10, 300, 200}, 0.2f, 12, {200, 220, 200, 255});
    DrawTextEx(Regular, "Regular", {20, 20}, 26, 0.5f, {0, 0, 0, 255});
    if (withPicture) DrawTexturePro(picture, {0, 0, 1, 1}, {20, 60, 40, 40}, {}, 0, White);
    DrawRectangleRoundedLinesEx({10, 10, 300, 200}, 0.2f, 12, 3, {0, 0, 0, 255});
    DrawTextEx(Bold, "Bold", {20, 120}, 40, 0.8f, {0, 0, 0, 255});
    DrawCircleV({200, 150}, 20, {255, 0, 0, 255});
  };
  EXPECT_EQ(Frame([&] { scene(false); }).DrawCalls, 1);
  EXPECT_EQ(GetDrawCallCount(), 1);
  // The picture's texture splits the stream: before it, it, after it.
  EXPECT_EQ(Frame([&] { scene(true); }).DrawCalls, 3);
  EXPECT_EQ(GetDrawCallCount(), 3);

  // Without the log the batch and its count are unchanged, and nothing is kept.
  headless::SetLogging(false);
  EXPECT_TRUE(Frame([&] { scene(true); }).Calls.empty());
  EXPECT_EQ(GetDrawCallCount(), 3);
  headless::SetLogging(true);
  // The log holds one entry per drawing function, six with the picture, while the batches number
  // three. This also shows that logging resumes after being switched off.
  EXPECT_EQ(Frame([&] { scene(true); }).Calls.size(), 6u);
  UnloadTexture(picture);
}

TEST_F(Textures, TexturedQuadsFollowDestinationOriginAndRotation) {
  const std::vector<unsigned char> png = fixtures::MakePng(4, 2, std::vector<Color>(8, White));
  Image image = LoadImageFromMemory(".png", png.data(), static_cast<int>(png.size()));
  const Texture2D picture = LoadTextureFromImage(image);
  UnloadImage(image);
  const auto& frame = Frame([&] {
    // A negative source width mirrors the picture only. The quad still spans x 100 to 140 and y
    // 100 to 120, so (139, 119) is inside and (141, 110) is outside.
    DrawTexturePro(picture, {0, 0, -4, 2}, {100, 100, 40, 20}, {0, 0}, 0, White);  // mirrored source
    // The origin puts the 40 x 20 quad's centre at (100, 100). Turned by 90 degrees it spans x 90
    // to 110 and y 80 to 120, so (100, 119) is covered and (119, 100) is not; unrotated, it would
    // be the other way round.
    DrawTexturePro(picture, {0, 0, 4, 2}, {100, 100, 40, 20}, {20, 10}, 90, White);
  });
  ASSERT_EQ(frame.Calls.size(), 2u);
  EXPECT_TRUE(fixtures::Covers(frame.Calls[0].Triangles, {139, 119}));
  EXPECT_FALSE(fixtures::Covers(frame.Calls[0].Triangles, {141, 110}));
  // Rotated a quarter turn about its centre (the origin point at dest.x, dest.y).
  EXPECT_TRUE(fixtures::Covers(frame.Calls[1].Triangles, {100, 119}));
  EXPECT_FALSE(fixtures::Covers(frame.Calls[1].Triangles, {119, 100}));
  EXPECT_EQ(frame.Calls[1].TextureId, picture.id);
  EXPECT_NEAR(frame.Calls[1].Screen.x, 90, 1e-3f);
  EXPECT_NEAR(frame.Calls[1].Screen.height, 40, 1e-3f);
  UnloadTexture(picture);
}

// A rectangle painted into an image covers each pixel by its share of it and
// is blended over what is there, as the window draws it; the image keeps
// straight alpha. Parts beyond the image and empty rectangles paint nothing.
TEST(ImageDrawing, RectanglesCoverPixelsByTheirShareAndBlendOverTheImage) {
  constexpr Color Clear{0, 0, 0, 0}, Red{255, 0, 0, 255}, Ink{0, 0, 0, 110};
  // Expected alpha is coverage times paint alpha: a strip 0.8 wide gives 0.8 * 255 = 204. For blue
  // over half red, alpha is 0.5 + 0.5 * 0.5 = 0.75, about 191, and dividing by it to keep straight
  // alpha gives blue 0.5 / 0.75 * 255 = 170 and red 85.
  const struct Case {
    const char* Name;
    Color Under;
    Rectangle Rect;
    Color Paint;
    int X, Y;
    Color Expected;
  } cases[] = {
      {"a whole pixel", Clear, {1, 1, 1, 1}, Red, 1, 1, Red},
      {"its neighbour untouched", White, {1, 1, 1, 1}, Red, 2, 1, White},
      {"half a pixel over nothing", Clear, {0.5f, 0, 1, 1}, Red, 0, 0, {255, 0, 0, 128}},
      {"the other half of the same edge", Clear, {0.5f, 0, 1, 1}, Red, 1, 0, {255, 0, 0, 128}},
      {"a quarter at a corner", Clear, {0.5f, 0.5f, 2, 2}, Red, 0, 0, {255, 0, 0, 64}},
      {"a thin strip inside one pixel", Clear, {1.1f, 1, 0.8f, 1}, Red, 1, 1, {255, 0, 0, 204}},
      {"half a pixel over white", White, {0.5f, 0, 1, 1}, Red, 0, 0, {255, 128, 128, 255}},
      {"translucent ink over white", White, {0, 0, 4, 4}, Ink, 2, 2, {145, 145, 145, 255}},
      {"translucent ink over nothing keeps its colour", Clear, {0, 0, 4, 4}, Ink, 2, 2, Ink},
      {"half a pixel of ink over half red",
       {255, 0, 0, 128},
       {0, 0, 0.5f, 1},
       {0, 0, 255, 255},
       0,
       0,
       {85, 0, 170, 191}},
      {"beyond the top left", White, {-1, -1, 2, 2}, Red, 0, 0, Red},
      {"beyond the top left, the next pixel", White, {-1, -1, 2, 2}, Red, 1, 1, White},
      {"beyond the right, inside", Clear, {3.5f, 0, 5, 1}, Red, 3, 0, {255, 0, 0, 128}},
      {"no width", White, {1, 1, 0, 1}, Red, 1, 1, White},
      {"a negative height", White, {1, 2, 1, -1}, Red, 1, 1, White},
      {"not a number", White, {1, 1, std::nanf(""), 1}, Red, 1, 1, White},
      {"wholly outside", White, {4, 0, 2, 2}, Red, 3, 0, White},
  };
  for (const Case& c : cases) {
    // Each case paints a fresh image, so no result depends on an earlier one.
    Image image = GenImageColor(4, 4, c.Under);
    ASSERT_TRUE(IsImageValid(image)) << c.Name;
    ImageDrawRectangleRec(&image, c.Rect, c.Paint);
    const Color got = static_cast<const Color*>(image.data)[c.Y * image.width + c.X];
    // One step of tolerance allows for rounding, as half of 255 is 127.5.
    EXPECT_NEAR(got.r, c.Expected.r, 1) << c.Name;
    EXPECT_NEAR(got.g, c.Expected.g, 1) << c.Name;
    EXPECT_NEAR(got.b, c.Expected.b, 1) << c.Name;
    EXPECT_NEAR(got.a, c.Expected.a, 1) << c.Name;
    UnloadImage(image);
  }
  EXPECT_FALSE(IsImageValid(GenImageColor(0, 3, White)));
  ImageDrawRectangleRec(nullptr, {0, 0, 1, 1}, Red);  // no image: nothing to paint
}

}  // namespace
