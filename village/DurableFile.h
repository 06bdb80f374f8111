#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file operations that never leave a file half-written.
namespace DurableFile {
// The whole content of the file at path, or none when it cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path);
// Replaces the file at path with bytes: creates the missing folders, writes
// path + ".tmp", syncs it, renames it over path and syncs the folder, so that
// a crash leaves either the old or the new file whole. False on any failure,
// with the old file untouched and the temporary file removed where possible.
bool Replace(const std::filesystem::path& path, std::string_view bytes);
// Renames from to to, but only when nothing exists at to yet; true when moved.
bool MoveAside(const std::filesystem::path& from, const std::filesystem::path& to);
// Renames from to to, replacing a file already there, and syncs the folder; true when moved.
bool MoveOver(const std::filesystem::path& from, const std::filesystem::path& to);
}  // namespace DurableFile
