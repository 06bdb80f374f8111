// Fuzzes the save store's file handling: the bytes are the save file on disk. Loading must tell
// what it did and keep what it set aside whole; the window must open in range of any monitor
// whatever the settings hold; a save written from the loaded data must read back equal at the
// next start, or be refused with the old file kept as it was.
#include <unistd.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "reliability/fuzz/FuzzCheck.h"
#include "village/SaveFormat.h"
#include "village/SaveStore.h"
#include "village/WindowSize.h"

namespace {

namespace fs = std::filesystem;
using fuzzcheck::Require;

// One folder for the whole run, in memory where the system offers it (every save syncs), removed
// when the run ends.
struct RunFolder {
  fs::path Path;
  RunFolder() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    Path = base / ("hollowmere-fuzz-store-" + std::to_string(::getpid()));
    fs::create_directories(Path);
  }
  ~RunFolder() {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
  }
};

const fs::path& Folder() {
  static const RunFolder folder;
  return folder.Path;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RequireWindowInRange(const Settings& settings) {
  const WindowSize monitors[]{{0, 0}, {1920, 1080}, {800, 600}, {7680, 4320}, {1, 65535}};
  for (const WindowSize monitor : monitors) {
    const WindowSize opened = WindowSizes::Opening(settings, monitor);
    Require(opened.Width >= WindowSizes::Smallest.Width && opened.Height >= WindowSizes::Smallest.Height,
            "the window opens at least at the smallest size");
    const WindowSize largest = monitor.Width > 0
                                   ? WindowSize{std::max(monitor.Width, 960), std::max(monitor.Height, 600)}
                                   : WindowSizes::LargestWithoutMonitor;
    Require(opened.Width <= largest.Width && opened.Height <= largest.Height,
            "the window opens no larger than its monitor");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fs::path path = Folder() / "save.json";
  fs::remove(path.string() + ".broken");
  WriteFile(path, bytes);

  SaveStore store(path);
  SaveData loaded = store.Load();
  auto read = size <= SaveStore::LargestSave ? SaveFormat::Read(bytes) : std::nullopt;
  if (read) {
    read->Repair();
    const LoadOutcome told = read->Version > SaveFormatVersion ? LoadOutcome::ReadFromNewer : LoadOutcome::Read;
    Require(store.Loaded() == told && loaded == *read, "a readable file loads as it reads");
  } else {
    Require(loaded == SaveData{}, "an unusable file gives a new save");
    Require(
        store.Loaded() == (size > SaveStore::LargestSave ? LoadOutcome::SetAsideTooLarge : LoadOutcome::SetAsideBroken),
        "an unusable file is set aside and told");
    Require(ReadFile(path.string() + ".broken") == bytes, "the copy set aside holds exactly the file");
  }
  RequireWindowInRange(loaded.Settings);

  loaded.Village.SeasonsPlayed = loaded.Village.SeasonsPlayed == 0 ? 1 : 0;  // something changed in play
  const std::string before = fs::exists(path) ? ReadFile(path) : std::string();
  const SaveOutcome saved = store.Save(loaded);
  if (saved) {
    SaveStore next(path);
    const LoadOutcome told = loaded.Version > SaveFormatVersion ? LoadOutcome::ReadFromNewer : LoadOutcome::Read;
    Require(next.Load() == loaded && next.Loaded() == told, "what was saved reads back at the next start");
  } else {
    Require(saved.Failure == SaveFailure::TooLarge, "a save is refused only for its size here");
    Require(ReadFile(path) == before, "a refused save keeps the old file");
  }
  return 0;
}
