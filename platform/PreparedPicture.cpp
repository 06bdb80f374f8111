#include "platform/PreparedPicture.h"

#include <cstring>

#include "platform/raylib.h"

namespace platform {

void Premultiply(const unsigned char* from, unsigned char* to, std::size_t texelCount) {
  for (std::size_t i = 0; i < texelCount * 4; i += 4) {
    const unsigned a = from[i + 3];
    if (a == 255) {  // most texels of most pictures
      if (to != from) std::memcpy(to + i, from + i, 4);
      continue;
    }
    for (std::size_t c = 0; c < 3; ++c) to[i + c] = static_cast<unsigned char>((from[i + c] * a + 127) / 255);
    to[i + 3] = static_cast<unsigned char>(a);
  }
}

PreparedPicture PreparePicture(std::span<const unsigned char> png) {
  PreparedPicture picture;
  const Image image = LoadImageFromMemory(".png", png.data(), static_cast<int>(png.size()));
  if (!IsImageValid(image)) return picture;
  picture.Base = {image.width, image.height,
                  std::unique_ptr<unsigned char, FreeTexels>(static_cast<unsigned char*>(image.data))};
  unsigned char* texels = picture.Base.Texels.get();
  Premultiply(texels, texels, static_cast<std::size_t>(image.width) * image.height);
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
  return picture;
}

}  // namespace platform
