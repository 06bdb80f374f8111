// The single translation unit that compiles the stb decoders: the general PNG
// decoder behind the fast one, and the font rasterizer. Only PNG is enabled:
// nothing else is ever decoded, and less code reads untrusted bytes. It is
// built without the null-argument check: for an empty IDAT chunk stb copies
// zero bytes to a buffer it has not allocated yet, which is harmless.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop
