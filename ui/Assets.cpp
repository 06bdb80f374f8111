#include "ui/Assets.h"

#include <string>
#include <vector>

namespace {

constexpr int FontPixels = 96;

// Printable ASCII (32-126), Latin-1 (160-255) and Latin Extended-A (256-383).
const std::vector<int>& FontCodepoints() {
  static const std::vector<int> codepoints = [] {
    std::vector<int> list;
    for (int c = 32; c <= 126; ++c) list.push_back(c);
    for (int c = 160; c <= 383; ++c) list.push_back(c);
    return list;
  }();
  return codepoints;
}

void Unload(Texture2D& texture) {
  if (texture.id != 0) UnloadTexture(texture);
  texture = Texture2D{};
}

}  // namespace

Assets::Assets(AssetFiles files) : Files(std::move(files)) {
  try {
    for (Resource kind : ResourceKinds::All()) {
      std::string path = "Images/symbols/" + std::string(ResourceName(kind)) + ".png";
      Symbols[static_cast<std::size_t>(kind)] = LoadTexture(Files.Read(path));
    }
    Regular = LoadFont("AtkinsonHyperlegible-Regular.ttf");
    Bold = LoadFont("AtkinsonHyperlegible-Bold.ttf");
  } catch (...) {
    Dispose();  // the destructor does not run for a half-built cache
    throw;
  }
}

Assets::~Assets() { Dispose(); }

Font Assets::LoadFont(std::string_view fileName) const {
  std::span<const unsigned char> bytes = Files.Read("Fonts/" + std::string(fileName));
  const std::vector<int>& codepoints = FontCodepoints();
  Font font = LoadFontFromMemory(".ttf", bytes.data(), static_cast<int>(bytes.size()), FontPixels, codepoints.data(),
                                 static_cast<int>(codepoints.size()));
  Smooth(font.texture);
  return font;
}

Texture2D Assets::Picture(std::string_view path) {
  auto cached = Pictures.find(path);
  if (cached != Pictures.end()) return cached->second;
  Texture2D texture = LoadTexture(Files.Read(path));
  Pictures.emplace(std::string(path), texture);
  return texture;
}

Texture2D Assets::Symbol(Resource kind) const { return Symbols.at(static_cast<std::size_t>(kind)); }

Texture2D Assets::LoadTexture(std::span<const unsigned char> bytes) {
  ::Image image = LoadImageFromMemory(".png", bytes.data(), static_cast<int>(bytes.size()));
  if (!IsImageValid(image)) return Texture2D{};
  Texture2D texture = LoadTextureFromImage(image);
  UnloadImage(image);
  Smooth(texture);
  return texture;
}

void Assets::Release(std::string_view prefix) {
  // The map is sorted, so the paths with the prefix form one run from lower_bound.
  auto first = Pictures.lower_bound(prefix);
  auto last = first;
  while (last != Pictures.end() && last->first.starts_with(prefix)) {
    Unload(last->second);
    ++last;
  }
  Pictures.erase(first, last);
}

bool Assets::CanWrite(int codepoint) const {
  // A code point without a glyph maps to the glyph of "?".
  return codepoint == '?' || GetGlyphIndex(Regular, codepoint) != GetGlyphIndex(Regular, '?');
}

void Assets::Smooth(Texture2D& texture) {
  GenTextureMipmaps(&texture);
  SetTextureFilter(texture, TEXTURE_FILTER_TRILINEAR);
}

void Assets::Dispose() {
  if (Disposed) return;
  Disposed = true;
  for (Texture2D& symbol : Symbols) Unload(symbol);
  for (auto& [path, texture] : Pictures) Unload(texture);
  Pictures.clear();
  if (Regular.glyphs != nullptr || Regular.texture.id != 0) UnloadFont(Regular);
  if (Bold.glyphs != nullptr || Bold.texture.id != 0) UnloadFont(Bold);
  Regular = Font{};
  Bold = Font{};
}
