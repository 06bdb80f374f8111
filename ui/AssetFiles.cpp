#include "ui/AssetFiles.h"

AssetFiles::AssetFiles(std::span<const AssetSource> sources) {
  for (AssetSource source : sources) Add(source);
}

AssetFiles::AssetFiles(std::initializer_list<AssetSource> sources) {
  for (AssetSource source : sources) Add(source);
}

void AssetFiles::Add(AssetSource source) {
  // emplace keeps an existing entry, so the earlier source wins.
  for (const AssetFile& file : source) Index.emplace(file.Path, file.Bytes);
}

std::span<const unsigned char> AssetFiles::Read(std::string_view path) const {
  if (const auto bytes = Find(path)) return *bytes;
  throw AssetMissing(path);
}

std::optional<std::span<const unsigned char>> AssetFiles::Find(std::string_view path) const {
  auto found = Index.find(path);
  if (found == Index.end()) return std::nullopt;
  return found->second;
}
