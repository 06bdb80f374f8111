// One vertex of the layer's single vertex stream: screen pixels, atlas or
// texture coordinates, straight-alpha colour (the shader premultiplies).
#pragma once

struct Vertex {
  float X = 0, Y = 0, U = 0, V = 0;
  unsigned char R = 0, G = 0, B = 0, A = 0;
};
