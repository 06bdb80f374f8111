// The error raised when the program asks for an asset file it was not built
// with: a programming error that start-up catches and prints before it stops.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

struct AssetMissing : std::runtime_error {
  // Names the missing path as "This file is not in the program: Assets/{path}".
  explicit AssetMissing(std::string_view path)
      : std::runtime_error("This file is not in the program: Assets/" + std::string(path)) {}
};
