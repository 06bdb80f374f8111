// One vertex of the layer's single vertex stream: screen pixels, atlas or
// texture coordinates, straight-alpha colour (the shader premultiplies).
// Solid shapes carry the texture coordinate U = SolidU: the shader gives them
// their colour without sampling, so a filled pixel pays for no texture filtering.
#pragma once

struct Vertex {
  float X = 0, Y = 0, U = 0, V = 0;
  unsigned char R = 0, G = 0, B = 0, A = 0;
};

// Texture coordinates that mark a vertex of a solid shape (the shader tests U <= -4, which no texture or glyph uses).
inline constexpr float SolidU = -4;
