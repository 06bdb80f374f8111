// Reads assets/pictures.tsv for the tests, independently of the bake script.
#pragma once

#include <string>
#include <vector>

// What lies under a picture: nothing, full cover, or full cover but for rounded corners.
enum class Ground { Transparent, Opaque, Rounded };

struct PictureRow {
  std::string Path;
  std::string Source;
  int Width = 0;
  int Height = 0;
  Ground Under = Ground::Transparent;
};

// The rows of the table in the repository; fails the calling test on a malformed row.
std::vector<PictureRow> ReadPictureTable();
