// Being told to stop (Ctrl+C in a terminal, SIGTERM, the session hanging up),
// answered as ordinary code rather than in a signal handler: the signals are
// blocked in every thread and one thread of their own waits for them. It also
// ends the window's wait for events at once, which a handler could not do.
#pragma once

namespace platform {

// Blocks SIGINT, SIGTERM and SIGHUP in the calling thread and in every thread
// started after it, and starts a thread that, whenever one arrives, calls
// `stop` and then ends the window's current wait for events (the loop sees
// what `stop` set before it waits again). Call it first in main, before any
// other thread exists: a thread started earlier could still take the signals.
void AnswerStopSignals(void (*stop)());

}  // namespace platform
