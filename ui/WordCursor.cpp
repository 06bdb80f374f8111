#include "ui/WordCursor.h"

#include <algorithm>

namespace {

// A count is a part of ASCII digits, optionally after leading "+" signs.
bool IsCount(std::string_view part) {
  std::size_t digits = part.find_first_not_of('+');
  if (digits == std::string_view::npos) return false;
  part.remove_prefix(digits);
  return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

WordCursor::WordCursor(std::string_view paragraph) : Text(paragraph) {}

std::optional<std::string_view> WordCursor::Next() {
  if (Pos > Text.size()) return std::nullopt;
  std::size_t start = Pos;
  while (Pos <= Text.size()) {
    std::size_t end = std::min(Text.find(' ', Pos), Text.size());
    std::string_view part = Text.substr(Pos, end - Pos);
    Pos = end + 1;
    if (!IsCount(part)) return Text.substr(start, end - start);
  }
  // The paragraph ended on counts: they form the last word together.
  return Text.substr(start);
}
