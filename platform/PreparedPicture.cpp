/*
 * Turns encoded bytes into premultiplied texels ready for upload, optionally reduced to about the
 * size they are drawn at. PreparePicture decodes, premultiplies in place, then shrinks the base
 * and builds the smaller levels from it. HeldSize goes through the same HeldScaleOf and Scaled
 * steps without any texels, so it gives the size PreparePicture arrives at for the same input.
 * Premultiplying has to come before any averaging, otherwise the colour of transparent texels
 * would bleed into their neighbours.
 */
#include "platform/PreparedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/raylib.h"

namespace platform {

bool Premultiply(const unsigned char* from, unsigned char* to, std::size_t texelCount) {
  bool opaque = true;
  for (std::size_t i = 0; i < texelCount * 4; i += 4) {
    const unsigned a = from[i + 3];
    if (a == 255) {  // most texels of most pictures
      if (to != from) std::memcpy(to + i, from + i, 4);
      continue;
    }
    // Adding 127 rounds to the nearest: 201 at alpha 128 is 25728 / 255 = 100.9 and becomes 101.
    // Alpha was read beforehand and each byte is read before it is written, so working in place is
    // fine.
    for (std::size_t c = 0; c < 3; ++c) to[i + c] = static_cast<unsigned char>((from[i + c] * a + 127) / 255);
    to[i + 3] = static_cast<unsigned char>(a);
    opaque = false;
  }
  return opaque;
}

namespace {

// Steps of the held size, as a fraction of the first level sampled.
constexpr double HeldSteps = 16;

bool DrawnAtSomeSize(DrawnAtMost drawn) { return drawn.Width > 0 && drawn.Height > 0; }

// Allocates with malloc because FreeTexels releases with free.
RgbaPicture Copied(const TexelLevel& level) {
  auto* texels = static_cast<unsigned char*>(std::malloc(level.Texels.size()));
  if (!texels) throw std::bad_alloc();
  std::memcpy(texels, level.Texels.data(), level.Texels.size());
  return {level.Width, level.Height, std::unique_ptr<unsigned char, FreeTexels>(texels)};
}

// The level of the chain that LevelsNeverSampled keeps first, and the part of it held.
struct HeldScale {
  int LeftOut = 0;
  PictureSize Level;
  double Scale = 1;
};

HeldScale HeldScaleOf(int width, int height, DrawnAtMost drawn) {
  HeldScale held{0, {width, height}, 1};
  if (width <= 0 || height <= 0 || !DrawnAtSomeSize(drawn)) return held;
  held.LeftOut = LevelsNeverSampled(width, height, drawn.Width, drawn.Height);
  for (int i = 0; i < held.LeftOut; ++i)
    held.Level = {std::max(held.Level.Width / 2, 1), std::max(held.Level.Height / 2, 1)};
  // The larger ratio decides, so both directions have enough texels. A 512 x 256 level drawn at
  // 300 x 100 gives 0.586, or 9.4 steps, rounded up to 10 / 16: it is held at 320 x 160.
  const double ratio = std::max(drawn.Width / held.Level.Width, drawn.Height / held.Level.Height);
  // A hair over a step stays on it (a twentieth of a step, 0.3 %): a held size,
  // asked for again, has been rounded to whole texels.
  held.Scale = std::clamp(std::ceil(ratio * HeldSteps - 0.05) / HeldSteps, 1 / HeldSteps, 1.0);
  return held;
}

// A thin level keeps at least one texel: a height of 1 at scale 1/16 would otherwise round to 0.
PictureSize Scaled(PictureSize level, double scale) {
  return {std::max(1, static_cast<int>(std::lround(level.Width * scale))),
          std::max(1, static_cast<int>(std::lround(level.Height * scale)))};
}

}  // namespace

PictureSize HeldSize(int width, int height, DrawnAtMost drawn) {
  const HeldScale held = HeldScaleOf(width, height, drawn);
  return Scaled(held.Level, held.Scale);
}

// Both directions must pass: held 320 wide, the picture must be drawn at least 280 wide.
bool ReadsWellUnchained(PictureSize held, DrawnAtMost drawn) {
  constexpr float Least = 7.0f / 8;
  return drawn.Width >= Least * static_cast<float>(held.Width) &&
         drawn.Height >= Least * static_cast<float>(held.Height);
}

PreparedPicture PreparePicture(std::span<const unsigned char> png, std::optional<DrawnAtMost> drawn) {
  PreparedPicture picture;
  const Image image = LoadImageFromMemory(".png", png.data(), static_cast<int>(png.size()));
  if (!IsImageValid(image)) return picture;
  // The base takes over the decoded texels, so the image must not be unloaded as well.
  picture.Base = {image.width, image.height,
                  std::unique_ptr<unsigned char, FreeTexels>(static_cast<unsigned char*>(image.data))};
  picture.FullWidth = image.width;
  picture.FullHeight = image.height;
  picture.Opaque = Premultiply(picture.Base.Texels.get(), picture.Base.Texels.get(),
                               static_cast<std::size_t>(image.width) * image.height);
  const bool sized = drawn && DrawnAtSomeSize(*drawn);
  if (sized) {
    const HeldScale held = HeldScaleOf(image.width, image.height, *drawn);
    // The levels left out are halved away one after another, as the chain would make them.
    for (int i = 0; i < held.LeftOut; ++i)
      picture.Base = Copied(HalfLevel(picture.Base.Texels.get(), picture.Base.Width, picture.Base.Height, 4));
    const PictureSize size = Scaled(held.Level, held.Scale);
    if (size.Width < picture.Base.Width || size.Height < picture.Base.Height) {
      const unsigned char* texels = picture.Base.Texels.get();
      const bool half = size.Width == picture.Base.Width / 2 && size.Height == picture.Base.Height / 2;
      // The old base is freed by this assignment, after the copy is made; `texels` dangles from
      // here on.
      picture.Base =
          Copied(half ? HalfLevel(texels, picture.Base.Width, picture.Base.Height, 4)
                      : AreaScaled(texels, picture.Base.Width, picture.Base.Height, 4, size.Width, size.Height));
    }
    if (!drawn->AlsoSmaller && ReadsWellUnchained(size, *drawn)) return picture;
  }
  const unsigned char* above = picture.Base.Texels.get();
  int width = picture.Base.Width, height = picture.Base.Height;
  picture.Smaller.reserve(static_cast<std::size_t>(MipLevelCount(width, height) - 1));
  // The longer side sets the number of levels: 8 x 2 is followed by 4 x 1, 2 x 1 and 1 x 1.
  while (width > 1 || height > 1) {
    picture.Smaller.push_back(HalfLevel(above, width, height, 4));
    const TexelLevel& level = picture.Smaller.back();
    above = level.Texels.data();
    width = level.Width;
    height = level.Height;
  }
  return picture;
}

}  // namespace platform
