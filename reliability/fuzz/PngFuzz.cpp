// Fuzzes the fast PNG decoder against the general one: whatever it accepts,
// stb reads too, with the same size and the same RGBA texels; it never reads
// outside the bytes or crashes on anything else.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/PngDecoder.h"
#include "reliability/fuzz/FuzzCheck.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture = platform::DecodePlainPng({data, size});
  if (!picture) return 0;
  int width = 0, height = 0, channels = 0;
  unsigned char* general = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
  fuzzcheck::Require(general != nullptr, "an accepted PNG is one the general decoder reads");
  fuzzcheck::Require(width == picture->Width && height == picture->Height, "both decoders give the same size");
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  fuzzcheck::Require(std::memcmp(general, picture->Texels.get(), bytes) == 0, "both decoders give the same texels");
  stbi_image_free(general);
  return 0;
}
