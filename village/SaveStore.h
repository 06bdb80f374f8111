#pragma once

#include <filesystem>

#include "village/SaveData.h"

// Finds, reads and writes the one save file. A file that cannot be used is
// never destroyed: one that does not parse is copied to Path + ".broken", one
// that cannot be read is moved to Path + ".unreadable", one over 4 MiB (no save
// the game writes comes near) is moved to Path + ".broken" unread; when that
// copy or move fails, the store runs on fresh data and refuses every save.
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
    // The saved data, repaired; a new save when the file is missing, null,
    // cannot be read or does not parse. Never fails.
    SaveData Load();
    // Writes data through a temporary file; true when written, false when the
    // file system refused (the previous file is then untouched).
    bool Save(const SaveData& data);

private:
    std::filesystem::path path_;
    // False once a file at Path could be neither read nor set aside: saving
    // over it would destroy it.
    bool mayWrite_ = true;

    std::filesystem::path WithSuffix(const char* suffix) const;
};
