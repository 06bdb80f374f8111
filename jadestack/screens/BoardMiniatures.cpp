#include "jadestack/screens/BoardMiniatures.h"

#include <cmath>

#include "jadestack/screens/MahjongScene.h"
#include "ui/Theme.h"

namespace jadestack {

namespace {

bool Same(Rectangle a, Rectangle b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }

}  // namespace

Rectangle BoardMiniatures::WholePixels(Rectangle onScreen) {
  const float left = std::floor(onScreen.x), top = std::floor(onScreen.y);
  return {left, top, std::ceil(onScreen.x + onScreen.width) - left, std::ceil(onScreen.y + onScreen.height) - top};
}

Image BoardMiniatures::Paint(const TileLayout& layout, Rectangle onScreen, float zoom) {
  const Rectangle whole = WholePixels(onScreen);
  Image image = GenImageColor(static_cast<int>(whole.width), static_cast<int>(whole.height), {0, 0, 0, 0});
  const Rectangle board = MahjongScene::BoardArea;
  const float scale = onScreen.width / board.width;  // window pixels per board unit
  const auto place = [&](Rectangle r) {
    return Rectangle{onScreen.x - whole.x + (r.x - board.x) * scale, onScreen.y - whole.y + (r.y - board.y) * scale,
                     r.width * scale, r.height * scale};
  };
  // At this size a rounded corner is less than a pixel: each tile is its side
  // and its face as plain rectangles, and a faint frame around the face.
  const float side = 7 * scale, edge = 0.8f * zoom;
  for (int tile : layout.PaintOrder) {
    const Rectangle face = place(MahjongScene::TileRect(tile, layout));
    const int z = layout.Slots[static_cast<std::size_t>(tile)].Z;
    ImageDrawRectangleRec(&image, {face.x + side, face.y + side, face.width, face.height}, Theme::Sand);
    // Higher layers are lighter, so the stack reads at a glance.
    ImageDrawRectangleRec(&image, face, z == 0 ? Theme::Pebble : z == 1 ? Theme::PaperDim : Theme::Paper);
    // The frame's sides lie between its top and bottom: no part of it is inked twice.
    const Rectangle frame{face.x - edge, face.y - edge, face.width + 2 * edge, face.height + 2 * edge};
    ImageDrawRectangleRec(&image, {frame.x, frame.y, frame.width, edge}, Theme::InkFaint);
    ImageDrawRectangleRec(&image, {frame.x, face.y + face.height, frame.width, edge}, Theme::InkFaint);
    ImageDrawRectangleRec(&image, {frame.x, face.y, edge, face.height}, Theme::InkFaint);
    ImageDrawRectangleRec(&image, {face.x + face.width, face.y, edge, face.height}, Theme::InkFaint);
  }
  return image;
}

void BoardMiniatures::Draw(std::size_t index, Rectangle area, const TileLayout& layout, const Camera2D& camera) {
  const Vector2 topLeft = GetWorldToScreen2D({area.x, area.y}, camera);
  const Vector2 bottomRight = GetWorldToScreen2D({area.x + area.width, area.y + area.height}, camera);
  const Rectangle onScreen{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  if (!(onScreen.width >= 1) || !(onScreen.height >= 1)) return;
  if (kept_.size() <= index) kept_.resize(index + 1);
  Kept& kept = kept_[index];
  if (kept.Picture.id == 0 || !Same(kept.OnScreen, onScreen)) {
    UnloadTexture(kept.Picture);
    Image image = Paint(layout, onScreen, camera.zoom);
    kept = {onScreen, LoadTextureFromImage(image)};
    UnloadImage(image);
  }
  // Texel for window pixel: the quad covers the whole pixels the area touches.
  const Rectangle whole = WholePixels(onScreen);
  const Vector2 from = GetScreenToWorld2D({whole.x, whole.y}, camera);
  const Vector2 to = GetScreenToWorld2D({whole.x + whole.width, whole.y + whole.height}, camera);
  const Texture2D& picture = kept.Picture;
  DrawTexturePro(picture, {0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)},
                 {from.x, from.y, to.x - from.x, to.y - from.y}, {0, 0}, 0, {255, 255, 255, 255});
}

void BoardMiniatures::Release() {
  for (const Kept& kept : kept_) UnloadTexture(kept.Picture);
  kept_.clear();
}

Texture2D BoardMiniatures::Picture(std::size_t index) const {
  return index < kept_.size() ? kept_[index].Picture : Texture2D{};
}

}  // namespace jadestack
