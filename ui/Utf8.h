// UTF-8 helpers for text that is counted and edited in characters (code points).
#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// The number of code points in the text (continuation bytes are not counted).
int Length(std::string_view text);
// Appends one code point, encoded as UTF-8.
void Append(std::string& text, int codepoint);
// Removes the last code point, with all its bytes; does nothing to an empty text.
void PopBack(std::string& text);

}  // namespace Utf8
