// raylib's image and texture calls. Decoding runs the same in both back ends;
// textures live in the back end (GPU, or ids only when headless).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Desktop.h"
#include "platform/DrawLog.h"
#include "platform/Emit.h"
#include "platform/Layer.h"
#include "platform/PngDecoder.h"
#include "platform/raylib.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

using platform::Layer;

namespace {

// The dot is part of the match and case is not: ".PNG" passes, "png" fails. Null is turned away
// first because std::string can't be built from it.
bool IsPngType(const char* fileType) {
  if (!fileType) return false;
  std::string type(fileType);
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char above 127 can become.
  std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
  return type == ".png";
}

bool IsAtlas(unsigned id) { return id != 0 && id == Layer().Atlas.TextureId(); }

}  // namespace

// Tries DecodePlainPng first and falls back to stb_image when that gives no picture. Either way
// the caller owns the pixels and gives them back through UnloadImage; input that can't be decoded
// yields an empty image.
Image LoadImageFromMemory(const char* fileType, const unsigned char* fileData, int dataSize) {
  if (!IsPngType(fileType) || !fileData || dataSize <= 0) return {};
  if (auto picture = platform::DecodePlainPng({fileData, static_cast<std::size_t>(dataSize)}))
    return {picture->Texels.release(), picture->Width, picture->Height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
  int width = 0, height = 0, channels = 0;
  // The final 4 makes stb_image deliver RGBA whatever the file holds, so the format returned below
  // is true even when channels says 3.
  unsigned char* pixels = stbi_load_from_memory(fileData, dataSize, &width, &height, &channels, 4);
  if (!pixels) return {};
  return {pixels, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

bool IsImageValid(Image image) {
  return image.data != nullptr && image.width > 0 && image.height > 0 && image.mipmaps > 0 &&
         image.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
}

// The pixels must come from malloc, as GenImageColor's do. Freeing null does nothing, so an empty
// image may be unloaded. The image is passed by value, so the caller's copy keeps a dangling
// pointer and must not be used again.
void UnloadImage(Image image) { std::free(image.data); }

Image GenImageColor(int width, int height, Color color) {
  if (width <= 0 || height <= 0) return {};
  // Widened before multiplying: 50000 by 50000 is 2,500,000,000, more than a 32-bit int holds.
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  auto* pixels = static_cast<Color*>(std::malloc(count * sizeof(Color)));
  if (!pixels) return {};
  std::fill(pixels, pixels + count, color);
  return {pixels, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

// Blends a rectangle with fractional edges by weighting each pixel with the area covered. The
// sizes are tested as !(x > 0) so that NaN is refused as well as zero and negatives.
void ImageDrawRectangleRec(Image* dst, Rectangle rec, Color color) {
  if (!dst || !IsImageValid(*dst) || color.a == 0 || !(rec.width > 0) || !(rec.height > 0)) return;
  const float left = std::max(rec.x, 0.0f), top = std::max(rec.y, 0.0f);
  const float right = std::min(rec.x + rec.width, static_cast<float>(dst->width));
  const float bottom = std::min(rec.y + rec.height, static_cast<float>(dst->height));
  if (!(left < right) || !(top < bottom)) return;
  auto* pixels = static_cast<Color*>(dst->data);
  // Rounds outwards to take in partly covered pixels. With left 1.25 and right 3.75, x0 is 1 and
  // x1 is 4, so columns 1 to 3 are touched, with shares 0.75, 1 and 0.75.
  const int x0 = static_cast<int>(std::floor(left)), x1 = static_cast<int>(std::ceil(right));
  const int y0 = static_cast<int>(std::floor(top)), y1 = static_cast<int>(std::ceil(bottom));
  const float alpha = static_cast<float>(color.a) / 255;
  // The colour over a pixel by its share of it, in straight alpha as the image holds it.
  const auto blend = [&](Color& under, float cover) {
    const float source = alpha * cover;
    if (source >= 1) {
      under = color;
      return;
    }
    // What lies under shows through by what the source leaves over. Opaque white covering 0.75 of
    // an opaque black pixel gives below 0.25 and total 1, so each channel becomes 191 and alpha
    // stays 255.
    const float below = static_cast<float>(under.a) / 255 * (1 - source), total = source + below;
    // mix divides by total, which is zero when neither layer adds any alpha.
    if (total <= 0) return;
    const auto mix = [&](unsigned char over, unsigned char back) {
      return static_cast<unsigned char>((static_cast<float>(over) * source + static_cast<float>(back) * below) / total +
                                        0.5f);
    };
    under = {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b),
             static_cast<unsigned char>(total * 255 + 0.5f)};
  };
  const auto share = [](float from, float to, int at) {
    return std::min(to, static_cast<float>(at + 1)) - std::max(from, static_cast<float>(at));
  };
  // When the rectangle fits in one column, x0 equals x1 - 1 and the first share already accounts
  // for both edges. The check before the last blend keeps that pixel from being painted twice.
  const float firstColumn = share(left, right, x0), lastColumn = share(left, right, x1 - 1);
  for (int y = y0; y < y1; ++y) {
    const float row = share(top, bottom, y);
    Color* line = pixels + static_cast<std::ptrdiff_t>(y) * dst->width;
    blend(line[x0], row * firstColumn);
    for (int x = x0 + 1; x < x1 - 1; ++x) blend(line[x], row);
    if (x1 - 1 > x0) blend(line[x1 - 1], row * lastColumn);
  }
}

// Copies nothing back into the image, which the caller still has to unload. Entering the id in
// LiveTextures is what lets the unload, mipmap and filter calls act on it later.
Texture2D LoadTextureFromImage(Image image) {
  auto* backend = platform::ActiveBackend();
  if (!backend || !IsImageValid(image)) return {};
  const unsigned id = backend->CreateTexture(image.width, image.height, static_cast<const unsigned char*>(image.data),
                                             platform::TexelKind::Rgba);
  if (id == 0) return {};
  Layer().LiveTextures.insert(id);
  return {id, image.width, image.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

Texture2D LoadPreparedTexture(const platform::PreparedPicture& picture) {
  auto* backend = platform::ActiveBackend();
  const platform::RgbaPicture& base = picture.Base;
  if (!backend || !base.Texels) return {};
  const unsigned id = backend->CreateMipmappedTexture(picture);
  if (id == 0) return {};
  Layer().LiveTextures.insert(id);
  // The base level counts too: three smaller pictures make four mipmaps. With no smaller ones the
  // count is 1 and the filter is set without mipmaps.
  const Texture2D texture{id, base.Width, base.Height, 1 + static_cast<int>(picture.Smaller.size()),
                          PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
  backend->SetFilter(id, TEXTURE_FILTER_TRILINEAR, texture.mipmaps > 1);
  return texture;
}

void UnloadTexture(Texture2D texture) {
  auto& layer = Layer();
  // Unknown ids (0, the atlas, already unloaded) are ignored.
  if (!layer.Window || layer.LiveTextures.erase(texture.id) == 0) return;
  layer.Stream.Flush();  // queued quads may still sample it
  layer.Window->DeleteTexture(texture.id);
}

// Takes a pointer because the new level count is written into the caller's struct, where
// SetTextureFilter reads it. Call this before setting the filter, and don't pass a copy made
// earlier, which still holds the old count.
void GenTextureMipmaps(Texture2D* texture) {
  auto& layer = Layer();
  if (!texture || !layer.Window) return;
  if (IsAtlas(texture->id)) {
    layer.Atlas.SetMipmapped(true);
    texture->mipmaps = 2;
    return;
  }
  if (!layer.LiveTextures.contains(texture->id)) return;
  texture->mipmaps = layer.Window->GenerateMipmaps(texture->id, texture->width, texture->height);
}

void SetTextureFilter(Texture2D texture, int filter) {
  auto& layer = Layer();
  if (!layer.Window) return;
  if (IsAtlas(texture.id)) return layer.Atlas.SetFilter(filter);
  if (layer.LiveTextures.contains(texture.id)) layer.Window->SetFilter(texture.id, filter, texture.mipmaps > 1);
}

// Maps the source area to texture coordinates, turns the destination's corners about origin, and
// emits one quad. The log is null when nothing is being recorded; otherwise it receives the source
// as given, with its signs.
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint) {
  if (texture.id == 0 || texture.width <= 0 || texture.height <= 0) return;
  auto* log = platform::Record(headless::DrawKind::Texture, dest, tint);
  if (log) {
    log->Source = source;
    log->Rotation = rotation;
  }
  // A negative source size mirrors the picture over the same source area.
  const bool flipX = source.width < 0, flipY = source.height < 0;
  const float sw = std::abs(source.width), sh = std::abs(source.height);
  const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
  // Coordinates run from 0 to 1 over the texture. With a width of 64, source x 16 and width -16
  // give left 0.25 and right 0.5, which the flip then swaps.
  float left = source.x / w, right = (source.x + sw) / w, top = source.y / h, bottom = (source.y + sh) / h;
  if (flipX) std::swap(left, right);
  if (flipY) std::swap(top, bottom);
  const Vector2 uvs[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};

  // Degrees become radians. As y grows downwards, a positive angle turns clockwise: at 90 with a
  // zero origin, the corner at (10, 0) lands at (0, 10) from dest's position.
  const float r = rotation * 3.14159265358979f / 180.0f, c = std::cos(r), s = std::sin(r);
  // Corners are measured from origin, so that point stays fixed under rotation and lands exactly
  // on dest.x, dest.y. The order matches uvs, corner for corner.
  const Vector2 local[4] = {{-origin.x, -origin.y},
                            {dest.width - origin.x, -origin.y},
                            {dest.width - origin.x, dest.height - origin.y},
                            {-origin.x, dest.height - origin.y}};
  Vector2 corners[4];
  for (int i = 0; i < 4; ++i)
    corners[i] = {dest.x + local[i].x * c - local[i].y * s, dest.y + local[i].x * s + local[i].y * c};
  platform::EmitQuad(corners, uvs, tint, texture.id, log);
  if (log) {
    log->TextureId = texture.id;
    platform::FinishRecord(*log);
  }
}
