// The index of the packaged asset files: maps an exact, case-sensitive path such
// as "Images/symbols/Bamboo.png" to its bytes in one of several sources.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/AssetSource.h"
#include "ui/AssetMissing.h"

class AssetFiles {
 public:
  // Indexes the sources in order; a path held by several sources comes from the first.
  explicit AssetFiles(std::span<const AssetSource> sources);
  // The same, for a short list written in place.
  AssetFiles(std::initializer_list<AssetSource> sources);

  // The whole file at the path; throws AssetMissing when no source holds it.
  // The bytes belong to the source and stay valid as long as it does.
  std::span<const unsigned char> Read(std::string_view path) const;
  // The same, or none when no source holds the path.
  std::optional<std::span<const unsigned char>> Find(std::string_view path) const;
  // Lets go of the resident pages of bytes that Read or Find gave, once they are
  // decoded, together with the neighbouring pages of the same source that
  // reading them mapped (the kernel maps up to 64 KiB around each page it reads
  // in). Compiled-in bytes so cost memory only while they are read, and stay
  // readable; bytes of any other kind are left as they are.
  void GiveBack(std::span<const unsigned char> bytes) const;

 private:
  void Add(AssetSource source);

  std::unordered_map<std::string_view, std::span<const unsigned char>> Index;
  std::vector<std::span<const unsigned char>> Extents;  // each source's bytes, from its first file to its last
};
