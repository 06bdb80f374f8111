#pragma once

#include <cstddef>
#include <filesystem>

#include "village/SaveOutcome.h"

struct SaveData;

// Finds, reads and writes the one save file. A file that cannot be used is
// never destroyed: one that does not parse is copied to Path + ".broken", one
// that cannot be read is moved to Path + ".unreadable", one over the reading
// limit (no save the game writes comes near) is moved to Path + ".broken"
// unread. Anything but a regular file at Path (a folder, a device, a FIFO, a
// link loop) is never opened nor moved: the store runs on fresh data and
// writes nothing in that run, as it does when a copy or move fails. A link
// to a regular file is written through: the file it leads to is replaced
// (its temporary file beside it) and the link stays.
class SaveStore {
 public:
  // A store for the save file at path.
  explicit SaveStore(std::filesystem::path path);
  // The store for "Hollowmere/save.json" in the player's local application-data
  // folder ($XDG_DATA_HOME or ~/.local/share, %LOCALAPPDATA%,
  // ~/Library/Application Support), creating the folder when missing.
  static SaveStore OfThePlayer();
  // The path of that save file, found without creating anything.
  static std::filesystem::path PlayerSavePath();

  // The full path of the save file.
  const std::filesystem::path& Path() const { return path_; }
  // The largest file Load reads, and so the largest text Save writes: 4 MiB.
  static constexpr std::size_t LargestSave = 4u << 20;

  // The saved data, repaired; a new save when the file is missing, null,
  // cannot be read or does not parse. Never fails nor blocks; Loaded tells
  // what became of the file.
  SaveData Load();
  // What the last Load did with the file.
  LoadOutcome Loaded() const { return loaded_; }
  // Writes data through a temporary file; why not, when the file system
  // refused, the text would be larger than LargestSave (the next start
  // would set it aside) or the store writes nothing in this run. The
  // previous file is untouched unless the save succeeded.
  SaveOutcome Save(const SaveData& data);

 private:
  std::filesystem::path path_;
  LoadOutcome loaded_ = LoadOutcome::Read;
  // False once something at Path could be neither read nor set aside, or is
  // no regular file: saving over it would destroy it.
  bool mayWrite_ = true;

  std::filesystem::path WithSuffix(const char* suffix) const;
};
