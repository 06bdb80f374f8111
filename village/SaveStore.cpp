#include "village/SaveStore.h"

#include <cstdint>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "village/DurableFile.h"
#include "village/SaveFormat.h"

namespace {

namespace fs = std::filesystem;

// Real saves are a few kilobytes.
constexpr std::uintmax_t kLargestSave = 4u << 20;

// The value of an environment variable that holds an absolute path, if set.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

fs::path HomeFolder() {
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home;
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    return fs::current_path();
}

fs::path LocalDataFolder() {
#if defined(_WIN32)
    if (auto local = AbsoluteFromEnvironment("LOCALAPPDATA")) return *local;
    return fs::current_path();
#elif defined(__APPLE__)
    return HomeFolder() / "Library" / "Application Support";
#else
    if (auto data = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *data;
    return HomeFolder() / ".local" / "share";
#endif
}

}  // namespace

SaveStore::SaveStore(fs::path path) : path_(std::move(path)) {}

fs::path SaveStore::PlayerSavePath() { return LocalDataFolder() / "Hollowmere" / "save.json"; }

SaveStore SaveStore::OfThePlayer() {
    fs::path path = PlayerSavePath();
    std::error_code error;
    // A folder that cannot be made now is tried again by every save.
    fs::create_directories(path.parent_path(), error);
    return SaveStore(std::move(path));
}

fs::path SaveStore::WithSuffix(const char* suffix) const {
    fs::path path = path_;
    path += suffix;
    return path;
}

SaveData SaveStore::Load() {
    std::error_code error;
    if (fs::status(path_, error).type() == fs::file_type::not_found) return SaveData{};

    // Far larger than any save the game writes, and parsing could need many times its size in
    // memory: such a file is set aside whole, unread, as one that does not parse would be.
    if (const auto size = fs::file_size(path_, error); !error && size > kLargestSave) {
        if (!DurableFile::MoveOver(path_, WithSuffix(".broken"))) mayWrite_ = false;
        return SaveData{};
    }
    const auto text = DurableFile::ReadAll(path_);
    if (!text) {
        if (!DurableFile::MoveAside(path_, WithSuffix(".unreadable"))) mayWrite_ = false;
        return SaveData{};
    }
    auto data = SaveFormat::Read(*text);
    if (!data) {
        // Without a copy of the bad file the next save would be its only end.
        if (!DurableFile::Replace(WithSuffix(".broken"), *text)) mayWrite_ = false;
        return SaveData{};
    }
    data->Repair();
    return *data;
}

bool SaveStore::Save(const SaveData& data) {
    return mayWrite_ && DurableFile::Replace(path_, SaveFormat::Write(data));
}
