#include "village/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>

namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

// Owns one open file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Closes now, reporting the error a deferred write may only show here.
  std::error_code Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code{} : LastError();
  }

 private:
  int fd_;
};

std::error_code WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return LastError();
    if (written == 0) return std::make_error_code(std::errc::no_space_on_device);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

// Makes a finished rename durable. Some file systems cannot sync a folder
// (EINVAL); the rename itself has happened then, so that is not a failure.
std::error_code SyncFolder(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.IsOpen()) return LastError();
  if (::fsync(dir.Get()) == 0 || errno == EINVAL) return {};
  return LastError();
}

// Writes bytes to a new file at tmp and syncs it. A file already at tmp is
// removed first, so that a link placed there is never written through.
std::error_code WriteNewFile(const fs::path& tmp, std::string_view bytes) {
  ::unlink(tmp.c_str());
  Descriptor file(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!file.IsOpen()) return LastError();
  std::error_code error = WriteFully(file.Get(), bytes);
  if (!error && ::fsync(file.Get()) != 0) error = LastError();
  const std::error_code closed = file.Close();
  return error ? error : closed;
}

bool IsRegularFile(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

namespace DurableFile {

PathKind KindAt(const fs::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // A link to nothing is as good as nothing: saving replaces the link, not its target.
    return errno == ENOENT ? PathKind::Missing : PathKind::Unreachable;
  }
  if (S_ISREG(info.st_mode)) return PathKind::RegularFile;
  if (S_ISDIR(info.st_mode)) return PathKind::Folder;
  return PathKind::SpecialFile;
}

ReadResult ReadRegularFile(const fs::path& path, std::size_t limit) {
  using Status = ReadStatus;
  if (KindAt(path) != PathKind::RegularFile) return {Status::NotAFile, {}};
  // Without blocking: a FIFO put there since the look above must not stall the start.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.IsOpen()) return {Status::Failed, {}};
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) return {Status::Failed, {}};
  if (!S_ISREG(info.st_mode)) return {Status::NotAFile, {}};
  if (static_cast<std::uintmax_t>(info.st_size) > limit) return {Status::TooLarge, {}};
  std::string content;
  char buffer[1 << 16];
  // The size above is only a claim (the file may grow while read): the limit holds for every byte.
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {Status::Failed, {}};
    if (got == 0) return {Status::Whole, std::move(content)};
    if (content.size() + static_cast<std::size_t>(got) > limit) return {Status::TooLarge, {}};
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

std::error_code Replace(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  if (path.has_parent_path()) {
    fs::create_directories(path.parent_path(), error);
    if (error) return error;
  }
  fs::path tmp = path;
  tmp += ".tmp";
  error = WriteNewFile(tmp, bytes);
  if (!error && ::rename(tmp.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(tmp.c_str());
    return error;
  }
  return SyncFolder(path);
}

fs::path WriteTarget(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode) || !IsRegularFile(path)) return path;
  std::error_code error;
  fs::path target = fs::canonical(path, error);
  return error ? path : target;
}

bool MoveAside(const fs::path& from, const fs::path& to) {
  std::error_code error;
  if (!IsRegularFile(from)) return false;
  if (fs::symlink_status(to, error).type() != fs::file_type::not_found) return false;
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  SyncFolder(to);
  return true;
}

bool MoveOver(const fs::path& from, const fs::path& to) {
  if (!IsRegularFile(from)) return false;
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  SyncFolder(to);
  return true;
}

}  // namespace DurableFile
