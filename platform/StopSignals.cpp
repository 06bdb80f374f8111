/*
 * Turns stop signals into plain function calls made from a detached thread that loops on sigwait.
 */
#include "platform/StopSignals.h"

#include <pthread.h>

#include <csignal>
#include <thread>

#include "platform/GlfwEvents.h"

namespace platform {

void AnswerStopSignals(void (*stop)()) {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
  // Must come before the thread starts: it inherits this mask, and sigwait needs the signals
  // blocked.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([signals, stop] {
    for (;;) {
      int signal = 0;
      if (sigwait(&signals, &signal) != 0) continue;
      stop();
      PostWake();
    }
  }).detach();
}

}  // namespace platform
