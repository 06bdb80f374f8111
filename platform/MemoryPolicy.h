// The process's heap policy, which suits a program whose pictures come and go
// with its screens. main sets it once, before anything is decoded.
#pragma once

namespace platform {

// Gives large freed blocks (decoded pictures, textures under a software OpenGL
// driver) back to the system at once, and keeps one heap arena for every thread.
void ReturnLargeBlocksToTheSystem();

}  // namespace platform
