#include "platform/FontAtlas.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/Layer.h"

namespace platform {

namespace {
constexpr int InitialHeight = 1024;
}  // namespace

FontAtlas::FontAtlas() { Reset(); }

void FontAtlas::Reset() {
  height_ = InitialHeight;
  pixels_.assign(static_cast<std::size_t>(Width) * height_, 0);
  shelfY_ = shelfHeight_ = cursorX_ = 0;
}

void FontAtlas::Restore() {
  if (!pixels_.empty()) return;
  pixels_.resize(static_cast<std::size_t>(Width) * height_);
  if (Backend* backend = ActiveBackend(); backend && texture_ != 0)
    backend->ReadCoverage(texture_, Width, height_, pixels_.data());
}

std::optional<AtlasSpot> FontAtlas::Allocate(int width, int height) {
  Restore();
  const int cellW = width + 2 * Margin, cellH = height + 2 * Margin;
  if (cellW > Width) return std::nullopt;
  if (cursorX_ + cellW > Width) {
    shelfY_ += shelfHeight_;
    shelfHeight_ = cursorX_ = 0;
  }
  while (shelfY_ + cellH > height_) {
    if (height_ * 2 > MaxHeight) return std::nullopt;
    height_ *= 2;
    pixels_.resize(static_cast<std::size_t>(Width) * height_, 0);
  }
  AtlasSpot spot{cursorX_ + Margin, shelfY_ + Margin};
  cursorX_ += cellW;
  shelfHeight_ = std::max(shelfHeight_, cellH);
  return spot;
}

void FontAtlas::Upload() {
  Backend* backend = ActiveBackend();
  if (!backend || pixels_.empty()) return;  // empty: the texture holds them already
  Layer().Stream.Flush();                   // queued vertices carry texture coordinates of the old size
  if (texture_ == 0) {
    texture_ = backend->CreateTexture(Width, height_, pixels_.data(), TexelKind::Coverage);
  } else {
    backend->ReplaceCoverage(texture_, Width, height_, pixels_.data());
  }
  if (mipmapped_) backend->GenerateMipmaps(texture_, Width, height_);
  backend->SetFilter(texture_, filter_, mipmapped_);
  if (backend->ReadsCoverageBack()) pixels_ = std::vector<unsigned char>();  // (= {} would keep the room)
}

void FontAtlas::SetMipmapped(bool mipmapped) {
  // Every upload of a mipmapped atlas makes its chain (on the processor, from
  // the texels at hand); made again here it would go through the driver, whose
  // first glGenerateMipmap costs about 90 ms under llvmpipe.
  if (mipmapped == mipmapped_) return;
  mipmapped_ = mipmapped;
  if (Backend* backend = ActiveBackend(); backend && texture_ != 0) {
    if (mipmapped_) backend->GenerateMipmaps(texture_, Width, height_);
    backend->SetFilter(texture_, filter_, mipmapped_);
  }
}

void FontAtlas::SetFilter(int filter) {
  filter_ = filter;
  if (Backend* backend = ActiveBackend(); backend && texture_ != 0) backend->SetFilter(texture_, filter_, mipmapped_);
}

void FontAtlas::FontUnloaded() {
  if (fonts_ > 0 && --fonts_ == 0) {
    Reset();
    Upload();
  }
}

void FontAtlas::Forget() {
  texture_ = 0;
  fonts_ = 0;
  ++generation_;
  Reset();
}

}  // namespace platform
