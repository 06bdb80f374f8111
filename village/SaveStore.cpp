#include "village/SaveStore.h"

#include <pwd.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

#include "village/DurableFile.h"
#include "village/SaveFormat.h"

namespace {

namespace fs = std::filesystem;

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

namespace {

// The failure the player is told of for a refused write.
SaveFailure FailureOf(std::error_code error) {
  switch (error.value()) {
    case ENOSPC:
    case EDQUOT: return SaveFailure::DiskFull;
    case EROFS: return SaveFailure::ReadOnly;
    case EACCES:
    case EPERM: return SaveFailure::NoPermission;
    case EISDIR:
    case ENOTDIR:
    case EEXIST:
    case ENOTEMPTY: return SaveFailure::InTheWay;
    case EFBIG: return SaveFailure::TooLarge;
    default: return SaveFailure::DiskError;
  }
}

}  // namespace

SaveData SaveStore::Load() {
  using Status = DurableFile::ReadStatus;
  loaded_ = LoadOutcome::Read;
  // Whatever is not a regular file stays as it is; nothing is written over it in this run.
  const auto refuse = [this](LoadOutcome outcome) {
    loaded_ = outcome;
    mayWrite_ = false;
    return SaveData{};
  };
  switch (DurableFile::KindAt(path_)) {
    case DurableFile::PathKind::Missing: return SaveData{};
    case DurableFile::PathKind::Folder: return refuse(LoadOutcome::FolderInTheWay);
    case DurableFile::PathKind::SpecialFile: return refuse(LoadOutcome::NotAPlainFile);
    case DurableFile::PathKind::Unreachable: return refuse(LoadOutcome::Unreachable);
    case DurableFile::PathKind::RegularFile: break;
  }
  DurableFile::ReadResult read = DurableFile::ReadRegularFile(path_, LargestSave);
  switch (read.Status) {
    case Status::Whole: break;
    case Status::NotAFile: return refuse(LoadOutcome::NotAPlainFile);
    case Status::TooLarge:
      // Parsing could need many times its size in memory: such a file is set aside whole, unread.
      if (!DurableFile::MoveOver(path_, WithSuffix(".broken"))) return refuse(LoadOutcome::KeptInPlace);
      loaded_ = LoadOutcome::SetAsideTooLarge;
      return SaveData{};
    case Status::Failed:
      if (!DurableFile::MoveAside(path_, WithSuffix(".unreadable"))) return refuse(LoadOutcome::KeptInPlace);
      loaded_ = LoadOutcome::SetAsideUnreadable;
      return SaveData{};
  }
  auto data = SaveFormat::Read(read.Bytes);
  if (!data) {
    // Without a copy of the bad file the next save would be its only end.
    const bool copied = !DurableFile::Replace(WithSuffix(".broken"), read.Bytes);
    if (!copied) return refuse(LoadOutcome::KeptInPlace);
    loaded_ = LoadOutcome::SetAsideBroken;
    return SaveData{};
  }
  data->Repair();
  if (data->Version > SaveFormatVersion) loaded_ = LoadOutcome::ReadFromNewer;
  return *data;
}

SaveOutcome SaveStore::Save(const SaveData& data) {
  if (!mayWrite_) return {SaveFailure::NotThisRun};
  // A folder, device or FIFO put at the path during play is not replaced either.
  if (const auto kind = DurableFile::KindAt(path_);
      kind != DurableFile::PathKind::Missing && kind != DurableFile::PathKind::RegularFile) {
    return {SaveFailure::InTheWay};
  }
  // The next start reads at most LargestSave bytes: a larger text would cost the whole village then.
  const std::string text = SaveFormat::Write(data);
  if (text.size() > LargestSave) return {SaveFailure::TooLarge};
  // A save kept elsewhere (a synced folder) and linked to stays where it is, and so does the link.
  if (const std::error_code error = DurableFile::Replace(DurableFile::WriteTarget(path_), text)) {
    return {FailureOf(error)};
  }
  return {};
}
