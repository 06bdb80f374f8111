/*
 * Makes a uniquely named folder and holds its path until the destructor removes it.
 */
#include "bench/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace screens {

ScratchFolder::ScratchFolder(const std::filesystem::path& parent) {
  std::string pattern = (parent / "hollowmere-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a scratch folder in " + parent.string());
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // With an error code a failed removal is reported, not thrown, which would end the program here.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace screens
