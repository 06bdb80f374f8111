// The asset cache: the two fonts and the eight resource symbols, loaded for the
// whole run, and every other picture cached by path until its screen is left.
// It owns every texture and font it hands out (except LoadTexture's).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "platform/PreparedPicture.h"
#include "platform/raylib.h"
#include "ui/AssetFiles.h"
#include "village/Resource.h"

// One symbol per Resource member, Bamboo (0) to Lantern (7).
inline constexpr std::size_t SymbolCount = static_cast<std::size_t>(Resource::Lantern) + 1;

class Assets {
 public:
  // Loads the symbols, then the regular font, then the bold font; needs an open
  // window (or the headless back end). Throws AssetMissing when one is absent.
  explicit Assets(AssetFiles files);
  // Unloads everything still loaded (see Dispose).
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // ---- Fields ------------------------------------------------------------------
  AssetFiles Files;                                        // where the bytes come from
  std::array<Texture2D, SymbolCount> Symbols{};            // one per Resource, by its value
  std::map<std::string, Texture2D, std::less<>> Pictures;  // the picture cache by path
  Font Regular{};                                          // "Fonts/AtkinsonHyperlegible-Regular.ttf"
  Font Bold{};                                             // "Fonts/AtkinsonHyperlegible-Bold.ttf"

  // ---- Pictures ----------------------------------------------------------------
  // The cached texture for the path, decoded on first use. An undecodable
  // picture is cached as the empty texture; a path the program does not hold
  // as a quiet placeholder (a plain soft patch), reported once per run on
  // standard error, so that a board naming an unknown picture never ends play.
  Texture2D Picture(std::string_view path);
  // The same for a picture drawn upright at most that many pixels wide and high
  // (the largest of its places on screen): its texture is held at about that
  // size (platform::HeldSize: a 1960-texel meadow drawn 784 wide holds 796),
  // without a mip chain, and so may be smaller than the picture. Asked for more
  // detail than it holds (a larger window), it is prepared again at the larger
  // size; drawn much smaller too (another place, a smaller window), again with
  // its chain at the size it holds; asked by the call above, whole. Released
  // and asked for again, it is made at once at the size it held if that is larger.
  Texture2D Picture(std::string_view path, platform::DrawnAtMost drawn);
  // Decodes the pictures of the paths that are not cached yet side by side on
  // worker threads, then caches their textures: a screen that names the pictures
  // of its first frame so opens without decoding them one after another. An
  // unknown path gets Picture's placeholder.
  void Preload(std::span<const std::string> paths);
  // The same with the size each is drawn at (as many sizes as paths), as
  // Picture with a size holds them.
  void Preload(std::span<const std::string> paths, std::span<const platform::DrawnAtMost> drawn);
  // The symbol picture of a resource kind.
  Texture2D Symbol(Resource kind) const;
  // Decodes PNG bytes into a new mipmapped, trilinear-filtered texture that the caller owns; the
  // empty texture (id 0, draws nothing) when the bytes are no PNG.
  static Texture2D LoadTexture(std::span<const unsigned char> bytes);
  // Unloads and forgets every cached picture whose path starts with the prefix.
  void Release(std::string_view prefix);
  // The same, but for the picture at the path, which stays: for pictures of
  // which one at a time is shown, such as the meadow of the season.
  void ReleaseAllBut(std::string_view prefix, std::string_view path);
  // The same with several pictures that stay: for a set of which a screen
  // shows one group at a time, such as the cards of a round.
  void ReleaseAllBut(std::string_view prefix, std::span<const std::string> kept);

  // ---- Fonts and textures ----------------------------------------------------
  // Whether the regular font has a glyph for the code point ("?" always has one).
  bool CanWrite(int codepoint) const;
  // Generates mipmaps and sets trilinear filtering, for drawing at any scale.
  static void Smooth(Texture2D& texture);
  // Unloads the symbols and cached pictures, then both fonts; safe to call twice.
  void Dispose();

 private:
  Font LoadFont(std::string_view fileName) const;
  // The placeholder for a path that no source holds, told once on standard error.
  Texture2D Placeholder(std::string_view path);
  Texture2D Load(std::string_view path, std::optional<platform::DrawnAtMost> drawn);
  void ReleaseUnless(std::string_view prefix, const std::function<bool(std::string_view)>& kept);
  std::set<std::string, std::less<>> Reported;  // the unknown paths told so far
  // The cached pictures held smaller than themselves or without their whole
  // chain, and their own size.
  struct Held {
    int FullWidth = 0, FullHeight = 0;
    platform::DrawnAtMost Asked;  // the largest size asked for since it was made
  };
  std::map<std::string, Held, std::less<>> Coarse;
  // The largest size each released picture held at a size was asked for: asked
  // for again (a game left, its house shown by the village at two places), it
  // is made once at the larger of that and the new size, not at each in turn.
  std::map<std::string, platform::DrawnAtMost, std::less<>> Released;
  // The size to make the picture at, asked for at that size: no smaller than
  // the one asked for before its release, which is forgotten now.
  std::optional<platform::DrawnAtMost> MakingSize(std::string_view path, std::optional<platform::DrawnAtMost> drawn);
  // Keeps a prepared picture's texture in the cache, noting it in Coarse when it is not held whole.
  void Keep(std::string_view path, const platform::PreparedPicture& prepared,
            std::optional<platform::DrawnAtMost> asked);
  bool Disposed = false;
};
