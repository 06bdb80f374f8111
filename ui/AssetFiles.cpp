#include "ui/AssetFiles.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "platform/ReadOnlyPages.h"

namespace {

// The window of pages the kernel maps in around each page a read faults in,
// aligned to its own size (its fault_around_bytes, 64 KiB unless changed).
constexpr std::uintptr_t FaultAroundBytes = 64 * 1024;

}  // namespace

AssetFiles::AssetFiles(std::span<const AssetSource> sources) {
  for (AssetSource source : sources) Add(source);
}

AssetFiles::AssetFiles(std::initializer_list<AssetSource> sources) {
  for (AssetSource source : sources) Add(source);
}

void AssetFiles::Add(AssetSource source) {
  // emplace keeps an existing entry, so the earlier source wins.
  const unsigned char *first = nullptr, *end = nullptr;
  for (const AssetFile& file : source) {
    Index.emplace(file.Path, file.Bytes);
    if (file.Bytes.empty()) continue;
    const unsigned char* fileEnd = file.Bytes.data() + file.Bytes.size();
    if (!first || std::less<>{}(file.Bytes.data(), first)) first = file.Bytes.data();
    if (!end || std::less<>{}(end, fileEnd)) end = fileEnd;
  }
  if (first) Extents.emplace_back(first, end);
}

void AssetFiles::GiveBack(std::span<const unsigned char> bytes) const {
  if (bytes.empty()) return;
  const auto address = [](const unsigned char* p) { return reinterpret_cast<std::uintptr_t>(p); };
  const std::uintptr_t first = address(bytes.data()), end = first + bytes.size();
  for (std::span<const unsigned char> extent : Extents) {
    const std::uintptr_t extentFirst = address(extent.data()), extentEnd = extentFirst + extent.size();
    if (first < extentFirst || end > extentEnd) continue;
    // Widened to the windows the reads mapped, but never beyond the source's own bytes.
    const std::uintptr_t from = std::max(extentFirst, first / FaultAroundBytes * FaultAroundBytes);
    const std::uintptr_t to = std::min(extentEnd, (end + FaultAroundBytes - 1) / FaultAroundBytes * FaultAroundBytes);
    platform::GiveBackReadOnlyPages({extent.data() + (from - extentFirst), to - from});
    return;
  }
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
