// A fresh folder for one measurement, removed with its content.
#pragma once

#include <filesystem>

namespace screens {

class ScratchFolder {
 public:
  // Made under the parent folder (the system's temporary folder by default).
  explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // The folder's path.
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace screens
