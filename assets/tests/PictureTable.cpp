/*
 * Turns the tab-separated picture table into rows, in file order. Blank lines and lines starting
 * with # are skipped, and the first line left after that is dropped as the column header.
 */
#include "PictureTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::vector<PictureRow> ReadPictureTable() {
  std::ifstream in(HOLLOWMERE_SOURCE_DIR "/assets/pictures.tsv");
  // EXPECT does not end the function, so a missing file records a failure and yields an empty
  // list.
  EXPECT_TRUE(in) << "cannot open assets/pictures.tsv";
  std::vector<PictureRow> rows;
  bool header = false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (!header) {
      header = true;
      continue;
    }
    std::istringstream cells(line);
    PictureRow row;
    std::string width, height, ground;
    std::getline(cells, row.Path, '\t');
    std::getline(cells, row.Source, '\t');
    std::getline(cells, width, '\t');
    std::getline(cells, height, '\t');
    std::getline(cells, ground, '\t');
    row.Width = std::atoi(width.c_str());
    row.Height = std::atoi(height.c_str());
    if (ground == "opaque")
      row.Under = Ground::Opaque;
    else if (ground == "rounded")
      row.Under = Ground::Rounded;
    else
      EXPECT_EQ(ground, "transparent") << line;
    rows.push_back(row);
  }
  return rows;
}
