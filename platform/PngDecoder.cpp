#include "platform/PngDecoder.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace platform {

namespace {

constexpr unsigned char Signature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr std::uint32_t MaxSide = 16384;

std::uint32_t BigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

struct Header {
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  int Channels = 0;  // 3 or 4
};

std::optional<Header> ReadHeader(std::span<const unsigned char> data) {
  if (data.size() != 13) return std::nullopt;
  const Header header{BigEndian(&data[0]), BigEndian(&data[4]), data[9] == 2 ? 3 : 4};
  const bool plain = data[8] == 8 && (data[9] == 2 || data[9] == 6) && data[10] == 0 && data[11] == 0 && data[12] == 0;
  if (!plain || header.Width == 0 || header.Height == 0 || header.Width > MaxSide || header.Height > MaxSide)
    return std::nullopt;
  return header;
}

// A chunk whose type's first byte has bit 5 clear (a capital letter) may not be skipped.
bool IsCritical(std::string_view type) { return (static_cast<unsigned char>(type[0]) & 0x20) == 0; }

struct Parsed {
  Header Picture;
  std::vector<unsigned char> Compressed;  // the IDAT chunks' data, joined
};

// Walks the chunks: IHDR first, IDAT data gathered, IEND last. Ancillary chunks
// are skipped; a colour key (tRNS) or any other critical chunk (a suggested
// palette among them) leaves the file to the general decoder.
std::optional<Parsed> ReadChunks(std::span<const unsigned char> bytes) {
  if (bytes.size() < sizeof Signature || std::memcmp(bytes.data(), Signature, sizeof Signature) != 0)
    return std::nullopt;
  std::optional<Header> header;
  Parsed parsed;
  std::size_t at = sizeof Signature;
  while (bytes.size() - at >= 12) {
    const std::size_t length = BigEndian(&bytes[at]);
    const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
    if (length > bytes.size() - at - 12) return std::nullopt;
    const std::span<const unsigned char> data = bytes.subspan(at + 8, length);
    at += 12 + length;
    if (!header) {
      if (type != "IHDR" || !(header = ReadHeader(data))) return std::nullopt;
    } else if (type == "IDAT") {
      parsed.Compressed.insert(parsed.Compressed.end(), data.begin(), data.end());
    } else if (type == "IEND") {
      parsed.Picture = *header;
      return parsed;
    } else if (type == "tRNS" || IsCritical(type)) {
      return std::nullopt;  // a colour key, a palette, a second header or an unknown critical chunk
    }
  }
  return std::nullopt;
}

// Adds four bytes to four bytes, each byte on its own (wrapping, no carry between them).
std::uint32_t AddBytes(std::uint32_t a, std::uint32_t b) {
  return ((a & 0x7f7f7f7fu) + (b & 0x7f7f7f7fu)) ^ ((a ^ b) & 0x80808080u);
}

unsigned char Paeth(int left, int above, int corner) {
  const int estimate = left + above - corner;
  const int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above),
            toCorner = std::abs(estimate - corner);
  if (toLeft <= toAbove && toLeft <= toCorner) return static_cast<unsigned char>(left);
  return static_cast<unsigned char>(toAbove <= toCorner ? above : corner);
}

// Undoes one row's filter: raw is the filtered row, above the previous decoded
// row (zeros for the first), row receives the decoded bytes. False for an unknown filter.
template <int Bpp>
bool Unfilter(unsigned filter, const unsigned char* raw, const unsigned char* above, unsigned char* row,
              std::size_t length) {
  switch (filter) {
    case 0:
      std::memmove(row, raw, length);  // the rows overlap when decoding in place
      return true;
    case 1:
      if constexpr (Bpp == 4) {
        std::uint32_t left = 0;
        for (std::size_t x = 0; x < length; x += 4) {
          std::uint32_t texel;
          std::memcpy(&texel, raw + x, 4);
          left = AddBytes(texel, left);
          std::memcpy(row + x, &left, 4);
        }
      } else {
        for (std::size_t x = 0; x < length; ++x)
          row[x] = static_cast<unsigned char>(raw[x] + (x >= Bpp ? row[x - Bpp] : 0));
      }
      return true;
    case 2:
      for (std::size_t x = 0; x < length; ++x) row[x] = static_cast<unsigned char>(raw[x] + above[x]);
      return true;
    case 3:
      for (std::size_t x = 0; x < length; ++x)
        row[x] = static_cast<unsigned char>(raw[x] + (((x >= Bpp ? row[x - Bpp] : 0) + above[x]) >> 1));
      return true;
    case 4:
      for (std::size_t x = 0; x < Bpp; ++x) row[x] = static_cast<unsigned char>(raw[x] + above[x]);
      for (std::size_t x = Bpp; x < length; ++x)
        row[x] = static_cast<unsigned char>(raw[x] + Paeth(row[x - Bpp], above[x], above[x - Bpp]));
      return true;
    default: return false;
  }
}

// Decodes the rows into RGBA texels. RGBA rows are decoded in place: row y
// moves from y x (length + 1) + 1 to y x length, never past bytes still to be read,
// and the row above stays intact. RGB rows go through a scratch row and are widened
// with an opaque alpha into the separate texels.
template <int Bpp>
bool Reconstruct(const unsigned char* filtered, std::uint32_t width, std::uint32_t height, unsigned char* texels) {
  const std::size_t length = static_cast<std::size_t>(width) * Bpp;
  std::vector<unsigned char> zeros(length, 0), rows(Bpp == 3 ? 2 * length : 0);
  const unsigned char* above = zeros.data();
  for (std::uint32_t y = 0; y < height; ++y) {
    const unsigned char* raw = filtered + y * (length + 1);
    unsigned char* out = texels + static_cast<std::size_t>(y) * width * 4;
    unsigned char* row = Bpp == 4 ? out : rows.data() + (y % 2) * length;
    if (!Unfilter<Bpp>(raw[0], raw + 1, above, row, length)) return false;
    if constexpr (Bpp == 3) {
      for (std::uint32_t x = 0; x < width; ++x) {
        std::memcpy(out + 4 * x, row + 3 * x, 3);
        out[4 * x + 3] = 255;
      }
    }
    above = row;
  }
  return true;
}

struct Decompressor {
  libdeflate_decompressor* Handle = libdeflate_alloc_decompressor();
  ~Decompressor() { libdeflate_free_decompressor(Handle); }
  Decompressor() = default;
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;
};

}  // namespace

std::optional<RgbaPicture> DecodePlainPng(std::span<const unsigned char> bytes) {
  const std::optional<Parsed> parsed = ReadChunks(bytes);
  if (!parsed) return std::nullopt;
  const Header& header = parsed->Picture;
  const std::size_t filteredSize = header.Height * (1 + static_cast<std::size_t>(header.Width) * header.Channels);
  const std::size_t texelsSize = static_cast<std::size_t>(header.Width) * header.Height * 4;
  // Deflate expands at most 1032-fold: rows the data cannot hold are refused
  // before the picture's memory is taken.
  if (filteredSize / 1032 > parsed->Compressed.size()) return std::nullopt;
  // RGBA is decoded within the inflated bytes (one byte a row longer than the texels).
  RgbaPicture picture{static_cast<int>(header.Width), static_cast<int>(header.Height),
                      std::unique_ptr<unsigned char, FreeTexels>(
                          static_cast<unsigned char*>(std::malloc(header.Channels == 4 ? filteredSize : texelsSize)))};
  std::unique_ptr<unsigned char[]> scratch;
  if (header.Channels == 3) scratch = std::make_unique_for_overwrite<unsigned char[]>(filteredSize);
  unsigned char* filtered = header.Channels == 4 ? picture.Texels.get() : scratch.get();
  Decompressor inflater;
  std::size_t inflated = 0;
  if (!picture.Texels || !inflater.Handle ||
      libdeflate_zlib_decompress(inflater.Handle, parsed->Compressed.data(), parsed->Compressed.size(), filtered,
                                 filteredSize, &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != filteredSize)
    return std::nullopt;
  const bool decoded = header.Channels == 4
                           ? Reconstruct<4>(filtered, header.Width, header.Height, picture.Texels.get())
                           : Reconstruct<3>(filtered, header.Width, header.Height, picture.Texels.get());
  if (!decoded) return std::nullopt;
  return picture;
}

}  // namespace platform
