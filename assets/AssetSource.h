// One packaged source of asset files: a fixed table of paths and bytes that
// the build compiles into the program. The shell and each game own one source.
#pragma once

#include <span>
#include <string_view>

struct AssetFile {
  std::string_view Path;  // such as "Images/symbols/Bamboo.png", exact case
  std::span<const unsigned char> Bytes;
};

using AssetSource = std::span<const AssetFile>;
