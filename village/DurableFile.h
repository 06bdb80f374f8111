#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file operations that never leave a file half-written, and that never
// open, read or move anything but a regular file.
namespace DurableFile {

// What a path names, following links.
enum class PathKind {
  Missing,      // nothing, or a link to nothing
  RegularFile,  // a regular file
  Folder,       // a directory
  SpecialFile,  // a device, FIFO or socket
  Unreachable,  // cannot be looked at: a link loop, a path too long, a folder without access
};
PathKind KindAt(const std::filesystem::path& path);

// How reading a file went.
enum class ReadStatus {
  Whole,     // the whole file was read
  TooLarge,  // the file holds more than the limit; nothing is kept
  NotAFile,  // not a regular file (also when one was swapped in between look and open)
  Failed,    // it could not be opened or read
};
struct ReadResult {
  ReadStatus Status = ReadStatus::Failed;
  std::string Bytes;  // the content when Whole
};
// Reads the regular file at path, at most limit bytes whatever its size claims.
// Anything else is never opened (a FIFO would block, a device never ends);
// the file is opened without blocking and checked again once open.
ReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t limit);

// Replaces the file at path with bytes: creates the missing folders, writes
// path + ".tmp", syncs it, renames it over path and syncs the folder, so that
// a crash leaves either the old or the new file whole. The error of the step
// that failed, with the old file untouched and the temporary file removed
// where possible; empty when written.
std::error_code Replace(const std::filesystem::path& path, std::string_view bytes);
// Where a save of path is written: the regular file that path links to (through every link of a
// chain), so that the link stays and the file it leads to is replaced; path itself when it is no
// link, or a link to anything but a regular file.
std::filesystem::path WriteTarget(const std::filesystem::path& path);

// Renames the regular file from to to, but only when nothing exists at to yet; true when moved.
bool MoveAside(const std::filesystem::path& from, const std::filesystem::path& to);
// Renames the regular file from to to, replacing a file already there, and syncs the folder;
// true when moved.
bool MoveOver(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace DurableFile
