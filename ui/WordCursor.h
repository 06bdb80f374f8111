// Walks the words of one paragraph without copying: parts split at single
// spaces, with a count ("3", "+2") joined to the word after it. Each word is a
// view into the paragraph, so consecutive words are one space apart.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

class WordCursor {
 public:
  // A cursor before the first word; the paragraph must outlive it.
  explicit WordCursor(std::string_view paragraph);
  // The next word, or nothing after the last one.
  std::optional<std::string_view> Next();

 private:
  std::string_view Text;
  std::size_t Pos = 0;  // start of the next part; past the end when all are read
};
