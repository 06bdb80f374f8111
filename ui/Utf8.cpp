/*
 * Counts, appends and removes whole code points in UTF-8 text by telling continuation bytes
 * (10xxxxxx) from the rest.
 */
#include "ui/Utf8.h"

namespace Utf8 {

namespace {
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
}  // namespace

int Length(std::string_view text) {
  int count = 0;
  for (char byte : text)
    if (!IsContinuation(byte)) ++count;
  return count;
}

void Append(std::string& text, int codepoint) {
  auto put = [&](int value) { text.push_back(static_cast<char>(value)); };
  if (codepoint < 0x80) {
    put(codepoint);
  } else if (codepoint < 0x800) {
    put(0xC0 | (codepoint >> 6));
    put(0x80 | (codepoint & 0x3F));
  } else if (codepoint < 0x10000) {
    // U+2026 comes here and becomes E2 80 A6.
    put(0xE0 | (codepoint >> 12));
    put(0x80 | ((codepoint >> 6) & 0x3F));
    put(0x80 | (codepoint & 0x3F));
  } else {
    put(0xF0 | (codepoint >> 18));
    put(0x80 | ((codepoint >> 12) & 0x3F));
    put(0x80 | ((codepoint >> 6) & 0x3F));
    put(0x80 | (codepoint & 0x3F));
  }
}

void PopBack(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  // The loop has taken the continuation bytes; this takes the lead byte, unless the text held
  // nothing but continuation bytes and is now empty.
  if (!text.empty()) text.pop_back();
}

}  // namespace Utf8
