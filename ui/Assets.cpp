/*
 * Turns packaged image and font bytes into textures and fonts and keeps them until they are
 * released or the cache is disposed of. A picture request is answered from Pictures or goes
 * through Load, which picks a size with MakingSize, prepares the pixels and lets Keep store the
 * texture. Coarse marks the cached pictures held with less than full size or chain, so a later
 * request can tell whether to prepare them again; Released carries their asked size over a
 * release. Preload splits the same path: workers only prepare pixels, while the calling thread
 * makes the textures and touches the maps.
 */
#include "ui/Assets.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Desktop.h"
#include "ui/Theme.h"

namespace {

constexpr int FontPixels = 96;

// Printable ASCII (32-126), Latin-1 (160-255), Latin Extended-A (256-383) and
// the ellipsis (a row that opens a page, a text cut short).
const std::vector<int>& FontCodepoints() {
  // Built on the first call and then shared: 95 + 224 + 1 = 320 code points.
  static const std::vector<int> codepoints = [] {
    std::vector<int> list;
    for (int c = 32; c <= 126; ++c) list.push_back(c);
    for (int c = 160; c <= 383; ++c) list.push_back(c);
    list.push_back(0x2026);
    return list;
  }();
  return codepoints;
}

// Large enough for both places.
platform::DrawnAtMost Larger(platform::DrawnAtMost one, platform::DrawnAtMost other) {
  // Each side is taken on its own, so 300 by 100 and 200 by 150 give 300 by 150.
  return {std::max(one.Width, other.Width), std::max(one.Height, other.Height), one.AlsoSmaller || other.AlsoSmaller};
}

// Resetting to the empty texture makes a second call on the same variable do nothing.
void Unload(Texture2D& texture) {
  if (texture.id != 0) UnloadTexture(texture);
  texture = Texture2D{};
}

}  // namespace

Assets::Assets(AssetFiles files) : Files(std::move(files)) {
  try {
    for (Resource kind : AllMembers<Resource>()) {
      std::string path = "Images/symbols/" + std::string(MemberName(kind)) + ".png";
      // Read throws for an absent symbol, whereas Picture puts a placeholder in place of a missing
      // file.
      const std::span<const unsigned char> bytes = Files.Read(path);
      Symbols[static_cast<std::size_t>(kind)] = LoadTexture(bytes);
      Files.GiveBack(bytes);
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
  Files.GiveBack(bytes);  // the glyphs are in the atlas now
  Smooth(font.texture);
  return font;
}

Texture2D Assets::Picture(std::string_view path) {
  auto cached = Pictures.find(path);
  // A picture listed in Coarse is made again whole; placeholders and undecodable pictures are not
  // listed there, so they are returned as they are.
  if (cached != Pictures.end() && !Coarse.contains(path)) return cached->second;
  return Load(path, std::nullopt);
}

Texture2D Assets::Picture(std::string_view path, platform::DrawnAtMost drawn) {
  auto cached = Pictures.find(path);
  if (cached == Pictures.end()) return Load(path, drawn);
  const auto coarse = Coarse.find(path);
  if (coarse == Coarse.end()) return cached->second;  // held whole, with its chain
  // Noted even when the held texture is good enough, because ReleaseUnless passes this size on to
  // Released.
  coarse->second.Asked = Larger(coarse->second.Asked, drawn);
  const Texture2D held = cached->second;
  const platform::PictureSize wanted = platform::HeldSize(coarse->second.FullWidth, coarse->second.FullHeight, drawn);
  const bool chained = held.mipmaps >= platform::MipLevelCount(held.width, held.height);
  // A chain already held is asked for again, so that the place that needed it does not set off
  // another preparation.
  if (held.width < wanted.Width || held.height < wanted.Height)  // too little detail
    return Load(path, platform::DrawnAtMost{drawn.Width, drawn.Height, drawn.AlsoSmaller || chained});
  // Without a chain a picture drawn much smaller than it is held would shimmer.
  if (chained || platform::ReadsWellUnchained({held.width, held.height}, drawn)) return held;
  // Made at the held size rather than the smaller drawn one, so the larger place keeps its detail
  // and only the chain is added.
  return Load(path, platform::DrawnAtMost{static_cast<float>(held.width), static_cast<float>(held.height), true});
}

// The path must not be in Pictures yet: emplace would keep the old entry and leave the new texture
// without an owner.
void Assets::Keep(std::string_view path, const platform::PreparedPicture& prepared,
                  std::optional<platform::DrawnAtMost> asked) {
  const Texture2D texture = LoadPreparedTexture(prepared);
  Pictures.emplace(std::string(path), texture);
  const bool whole = prepared.Base.Width == prepared.FullWidth && prepared.Base.Height == prepared.FullHeight &&
                     texture.mipmaps >= platform::MipLevelCount(texture.width, texture.height);
  // The empty texture stays out of Coarse; otherwise an undecodable picture would be decoded again
  // at later requests.
  if (!whole && texture.id != 0)
    Coarse.emplace(std::string(path),
                   Held{prepared.FullWidth, prepared.FullHeight, asked.value_or(platform::DrawnAtMost{})});
}

std::optional<platform::DrawnAtMost> Assets::MakingSize(std::string_view path,
                                                        std::optional<platform::DrawnAtMost> drawn) {
  const auto released = Released.find(path);
  if (released == Released.end()) return drawn;
  const platform::DrawnAtMost before = released->second;
  // The note serves one making only. A picture released after being asked for at 784 by 400 and
  // now wanted at 500 by 450 is made for 784 by 450.
  Released.erase(released);
  if (!drawn) return std::nullopt;  // asked for whole
  return Larger(*drawn, before);
}

Texture2D Assets::Load(std::string_view path, std::optional<platform::DrawnAtMost> drawn) {
  const std::optional<platform::DrawnAtMost> making = MakingSize(path, drawn);
  // Texture copies handed out earlier for this path become invalid here, so callers must ask again
  // instead of holding on to them.
  if (auto cached = Pictures.find(path); cached != Pictures.end()) {  // held otherwise than now asked
    Unload(cached->second);
    Pictures.erase(cached);
  }
  if (auto coarse = Coarse.find(path); coarse != Coarse.end()) Coarse.erase(coarse);
  const auto bytes = Files.Find(path);
  if (!bytes) {
    const Texture2D placeholder = Placeholder(path);
    Pictures.emplace(std::string(path), placeholder);
    return placeholder;
  }
  // Prepared at the size that counts the earlier request, but Coarse records only the present one.
  Keep(path, platform::PreparePicture(*bytes, making), drawn);
  Files.GiveBack(*bytes);
  return Pictures.find(path)->second;
}

Texture2D Assets::Placeholder(std::string_view path) {
  // Reported outlives a release, so a placeholder made again is not reported again.
  if (!Reported.contains(path)) {
    Reported.emplace(path);
    std::fprintf(stderr, "%s; a blank patch is drawn in its place\n", AssetMissing(path).what());
  }
  Color texel = Theme::PaperDim;
  // The image borrows the local texel, so it must not be passed to UnloadImage, which would free
  // that address.
  const Image patch{&texel, 1, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
  return LoadTextureFromImage(patch);
}

Texture2D Assets::Symbol(Resource kind) const { return Symbols.at(static_cast<std::size_t>(kind)); }

void Assets::Preload(std::span<const std::string> paths) { Preload(paths, {}); }

void Assets::Preload(std::span<const std::string> paths, std::span<const platform::DrawnAtMost> drawn) {
  struct Wanted {
    std::string_view Path;
    std::span<const unsigned char> Bytes;
    std::optional<platform::DrawnAtMost> Drawn, Making;
  };
  std::vector<Wanted> wanted;
  for (std::size_t p = 0; p < paths.size(); ++p) {
    const std::string& path = paths[p];
    // A path listed twice would be prepared twice, and Keep could store only one of the textures.
    const bool listed = std::any_of(wanted.begin(), wanted.end(), [&](const Wanted& w) { return w.Path == path; });
    if (listed || Pictures.contains(path)) continue;
    if (const auto bytes = Files.Find(path)) {
      // A path without a size of its own is prepared whole, which is how the overload without
      // sizes works.
      const auto asked = p < drawn.size() ? std::optional(drawn[p]) : std::nullopt;
      wanted.push_back({path, *bytes, asked, MakingSize(path, asked)});
    } else
      Picture(path);  // the placeholder, at once
  }
  if (wanted.empty()) return;
  // Sized before the workers start, so each writes its own element without the lock and nothing is
  // reallocated.
  std::vector<platform::PreparedPicture> prepared(wanted.size());
  std::atomic<std::size_t> next{0};
  std::mutex lock;  // guards ready and failure
  std::condition_variable readied;
  std::vector<std::size_t> ready;  // prepared and not yet made into textures
  std::exception_ptr failure;
  auto prepare = [&] {
    // The atomic counter gives each index to one worker; with three pictures, 0, 1 and 2 are
    // handed out and 3 ends a loop.
    for (std::size_t i; (i = next++) < wanted.size();) {
      std::exception_ptr failed;
      try {
        prepared[i] = platform::PreparePicture(wanted[i].Bytes, wanted[i].Making);
      } catch (...) {
        failed = std::current_exception();
      }
      const std::lock_guard guard(lock);
      if (failed) failure = failed;
      // A failed picture is announced too, or the loop below would wait forever for its count.
      ready.push_back(i);
      readied.notify_one();
    }
  };
  // hardware_concurrency may return 0, hence the minimum of one; three pictures on eight cores
  // start three workers.
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // Declared after everything the workers refer to, so that an exception here joins them before
  // those variables are destroyed.
  std::vector<std::jthread> helpers;
  for (std::size_t n = std::min(wanted.size(), cores); n > 0; --n) helpers.emplace_back(prepare);
  // The textures are made here, on the drawing thread, each as soon as its
  // picture is ready, while the larger ones are still being prepared.
  bool failed = false;
  for (std::size_t done = 0; done < wanted.size();) {
    std::vector<std::size_t> batch;
    {
      std::unique_lock guard(lock);
      readied.wait(guard, [&] { return !ready.empty(); });
      // Swapping empties ready under the lock, and the uploads then run without holding up the
      // workers.
      batch.swap(ready);
      failed = failure != nullptr;
    }
    for (std::size_t i : batch) {
      // After a failure the rest are counted but not cached; textures cached before it stay.
      if (!failed) Keep(wanted[i].Path, prepared[i], wanted[i].Drawn);
      // Frees the pixels as soon as they are uploaded, rather than holding every decoded picture
      // to the end.
      prepared[i] = {};
      ++done;
    }
  }
  helpers.clear();  // joins them
  // Given back once every picture is read: a neighbour's pages may have been in use.
  for (const Wanted& w : wanted) Files.GiveBack(w.Bytes);
  if (failure) std::rethrow_exception(failure);
}

Texture2D Assets::LoadTexture(std::span<const unsigned char> bytes) {
  return LoadPreparedTexture(platform::PreparePicture(bytes));
}

void Assets::Release(std::string_view prefix) {
  ReleaseUnless(prefix, [](std::string_view) { return false; });
}

void Assets::ReleaseAllBut(std::string_view prefix, std::string_view path) {
  ReleaseUnless(prefix, [&](std::string_view cached) { return cached == path; });
}

void Assets::ReleaseAllBut(std::string_view prefix, std::span<const std::string> kept) {
  ReleaseUnless(prefix,
                [&](std::string_view cached) { return std::find(kept.begin(), kept.end(), cached) != kept.end(); });
}

void Assets::ReleaseUnless(std::string_view prefix, const std::function<bool(std::string_view)>& kept) {
  // The map is sorted, so the paths with the prefix form one run from lower_bound.
  bool released = false;
  for (auto at = Pictures.lower_bound(prefix); at != Pictures.end() && at->first.starts_with(prefix);) {
    if (kept(at->first)) {
      ++at;
      continue;
    }
    Unload(at->second);
    // Must come before the erase below, which destroys the key that at->first names.
    if (const auto coarse = Coarse.find(at->first); coarse != Coarse.end()) {
      Released.insert_or_assign(at->first, coarse->second.Asked);
      Coarse.erase(coarse);
    }
    at = Pictures.erase(at);
    released = true;
  }
#if defined(__GLIBC__)
  // The small blocks of the pictures' mip chains leave free pages scattered in
  // the heap; they go back to the system too.
  if (released) malloc_trim(0);
#endif
}

bool Assets::CanWrite(int codepoint) const {
  // A code point without a glyph maps to the glyph of "?".
  return codepoint == '?' || GetGlyphIndex(Regular, codepoint) != GetGlyphIndex(Regular, '?');
}

void Assets::Smooth(Texture2D& texture) {
  // The chain has to exist before the filter is set, since trilinear filtering blends between its
  // levels.
  GenTextureMipmaps(&texture);
  SetTextureFilter(texture, TEXTURE_FILTER_TRILINEAR);
}

void Assets::Dispose() {
  if (Disposed) return;
  Disposed = true;
  for (Texture2D& symbol : Symbols) Unload(symbol);
  for (auto& [path, texture] : Pictures) Unload(texture);
  Pictures.clear();
  Coarse.clear();
  Released.clear();
  // A constructor that failed early leaves fonts still zeroed, and these are skipped.
  if (Regular.glyphs != nullptr || Regular.texture.id != 0) UnloadFont(Regular);
  if (Bold.glyphs != nullptr || Bold.texture.id != 0) UnloadFont(Bold);
  Regular = Font{};
  Bold = Font{};
}
