#include "platform/PreparedPicture.h"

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
    for (std::size_t c = 0; c < 3; ++c) to[i + c] = static_cast<unsigned char>((from[i + c] * a + 127) / 255);
    to[i + 3] = static_cast<unsigned char>(a);
    opaque = false;
  }
  return opaque;
}

PreparedPicture PreparePicture(std::span<const unsigned char> png, std::optional<DrawnAtMost> drawn) {
  PreparedPicture picture;
  const Image image = LoadImageFromMemory(".png", png.data(), static_cast<int>(png.size()));
  if (!IsImageValid(image)) return picture;
  picture.Base = {image.width, image.height,
                  std::unique_ptr<unsigned char, FreeTexels>(static_cast<unsigned char*>(image.data))};
  unsigned char* texels = picture.Base.Texels.get();
  picture.Opaque = Premultiply(texels, texels, static_cast<std::size_t>(image.width) * image.height);
  picture.Smaller.reserve(static_cast<std::size_t>(MipLevelCount(image.width, image.height) - 1));
  const unsigned char* above = texels;
  int width = image.width, height = image.height;
  while (width > 1 || height > 1) {
    picture.Smaller.push_back(HalfLevel(above, width, height, 4));
    const TexelLevel& level = picture.Smaller.back();
    above = level.Texels.data();
    width = level.Width;
    height = level.Height;
  }
  picture.FullWidth = image.width;
  picture.FullHeight = image.height;
  const int leftOut = drawn ? LevelsNeverSampled(image.width, image.height, drawn->Width, drawn->Height) : 0;
  if (leftOut > 0) {
    // The first level kept becomes the base; the finer ones are freed.
    TexelLevel& first = picture.Smaller[static_cast<std::size_t>(leftOut - 1)];
    auto* kept = static_cast<unsigned char*>(std::malloc(first.Texels.size()));
    if (!kept) throw std::bad_alloc();
    std::memcpy(kept, first.Texels.data(), first.Texels.size());
    picture.Base = {first.Width, first.Height, std::unique_ptr<unsigned char, FreeTexels>(kept)};
    picture.Smaller.erase(picture.Smaller.begin(), picture.Smaller.begin() + leftOut);
    picture.LeftOut = leftOut;
  }
  return picture;
}

}  // namespace platform
