/*
 * Reads the sequence length from the lead byte, gathers six bits from each continuation byte, then
 * checks the result's range.
 */
#include "platform/Utf8.h"

namespace platform {

namespace {

constexpr int Replacement = '?';

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

int NextCodepoint(const char* text, std::size_t& index) {
  const auto* s = reinterpret_cast<const unsigned char*>(text + index);
  const unsigned char lead = s[0];
  // `minimum` is the smallest value that needs this length; C0 80 decodes to 0, below 0x80, and is
  // refused as overlong.
  int length = 0, codepoint = 0, minimum = 0;
  if (lead < 0x80) {
    ++index;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, codepoint = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codepoint = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codepoint = lead & 0x07, minimum = 0x10000;
  } else {
    ++index;
    return Replacement;
  }
  for (int i = 1; i < length; ++i) {
    // A NUL byte is not a continuation, so this never reads past the terminator.
    if (!Continuation(s[i])) {
      // Skipping just the lead byte lets the next call start at the byte that broke the sequence.
      ++index;
      return Replacement;
    }
    // C3 A9 gives 3 << 6 | 0x29 = 0xE9.
    codepoint = (codepoint << 6) | (s[i] & 0x3F);
  }
  if (codepoint < minimum || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
    ++index;
    return Replacement;
  }
  index += static_cast<std::size_t>(length);
  return codepoint;
}

}  // namespace platform
