// UTF-8 decoding for text drawing and measuring.
#pragma once

#include <cstddef>

namespace platform {

// Decodes the code point at text[*index] and moves *index past it. Invalid,
// overlong, surrogate and truncated sequences give '?' and consume one byte.
int NextCodepoint(const char* text, std::size_t& index);

}  // namespace platform
