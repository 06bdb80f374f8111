// How many rendering threads Mesa's software OpenGL driver (llvmpipe) starts.
// It starts one a core. The game's frames redraw and present only what
// changed, a few per cent of the window, and on a small screen waking a thread
// a core for each of them costs more than the drawing they share; a window as
// large as 3840 x 2160 needs them all to keep 60 frames a second.
// LP_NUM_THREADS is the driver's own variable, read when it starts with the
// first OpenGL context; other drivers never read it.
#pragma once

#include <optional>

namespace platform {

// The threads to ask of the driver, or none to leave its own choice: the
// player's LP_NUM_THREADS (`playerValue`, null when unset) always holds; fewer
// threads are asked only when no monitor is larger than 1920 x 1200
// (`largestMonitorPixels`, 0 when unknown), so the window can never grow past
// what they keep at 60 frames a second, and only when there are more
// processors (`cores`) than that.
std::optional<unsigned> SoftwareDriverThreads(const char* playerValue, unsigned cores, long long largestMonitorPixels);

// Sets LP_NUM_THREADS in this process's environment when the choice above asks
// for it, from the processors this process may run on. Called before the
// first OpenGL context is made.
void ChooseSoftwareDriverThreads(long long largestMonitorPixels);

}  // namespace platform
