// Recording of draw calls into the headless frame log (only while the
// headless back end is open; otherwise these do nothing).
#pragma once

#include "platform/Headless.h"

namespace platform {

// Starts a log entry, or returns nullptr when nothing is recorded.
headless::DrawCall* Record(headless::DrawKind kind, Rectangle design, Color tint);
// Maps the entry's design rectangle and points to screen pixels.
void FinishRecord(headless::DrawCall& call);

}  // namespace platform
