// Mip levels made on the processor. Software OpenGL drivers (Mesa's llvmpipe)
// compile a blit shader the first time glGenerateMipmap runs, which alone cost
// about 100 ms of start-up; a 2 x 2 box filter here costs a few milliseconds
// for the largest picture, on any driver.
#pragma once

#include <vector>

namespace platform {

// Texels of one mip level, rows packed.
struct TexelLevel {
  int Width = 0, Height = 0;
  std::vector<unsigned char> Texels;
  bool operator==(const TexelLevel&) const = default;
};

// The next smaller level of texels with 1 to 4 bytes each: half the size in
// each direction (at least 1), each texel the rounded mean of the 2 x 2 block
// it covers. An odd size leaves its last column or row out, as the halving
// rounds down; a level one texel wide or high averages along its length only.
TexelLevel HalfLevel(const unsigned char* texels, int width, int height, int channels);

// The texels scaled down to toWidth x toHeight (no larger than the texels in
// either direction), each the mean of the area of the picture it covers: a
// box filter that weighs the texels cut by its edges by the part inside. At
// exactly half the size it is the rounded mean of each 2 x 2 block, as HalfLevel.
TexelLevel AreaScaled(const unsigned char* texels, int width, int height, int channels, int toWidth, int toHeight);

// The number of levels of a full chain from width x height down to 1 x 1.
int MipLevelCount(int width, int height);

// How many of the finest levels of the chain of a width x height picture a
// trilinear filter never samples while the picture is drawn upright at most
// drawnWidth x drawnHeight pixels: the filter reads the two levels around
// log2 of the larger ratio of texels to pixels, so each halving of the drawn
// size spares one more level. A hair's margin keeps a level whose weight would
// be nearly nothing; at least the last level is kept, and nothing is spared
// for a picture drawn at no size.
int LevelsNeverSampled(int width, int height, float drawnWidth, float drawnHeight);

}  // namespace platform
