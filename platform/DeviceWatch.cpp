/*
 * Keeps the times at which a device is to be looked for, checked or paused, and leaves the doing
 * to the caller. The caller sleeps until Next, asks Due for the task, and reports the outcome,
 * which sets the time of the following one. Nothing falls due until Opened or Missed has been
 * called.
 */
#include "platform/DeviceWatch.h"

#include <algorithm>

namespace platform {

DeviceWatch::Task DeviceWatch::Due(Time now) const {
  if (!Started) return Task::None;
  if (!Open) return now >= NextLook ? Task::Look : Task::None;
  if (Asleep) return Task::None;
  if (now >= NextCheck) return Task::Check;
  if (PauseAt && now >= *PauseAt) return Task::Pause;
  return Task::None;
}

std::optional<DeviceWatch::Time> DeviceWatch::Next() const {
  if (!Started) return std::nullopt;
  if (!Open) return NextLook;
  if (Asleep) return std::nullopt;
  return PauseAt ? std::min(NextCheck, *PauseAt) : NextCheck;
}

bool DeviceWatch::LookOnPlay(Time now) const {
  return Started && !Open && QuickLosses < 2 && now - LastLook >= FirstRetry;
}

void DeviceWatch::Opened(Time now) {
  Started = true;
  Open = true;
  Asleep = false;
  OpenedAt = now;
  LastLook = now;
  NextCheck = now + CheckEvery;
  PauseAt = now + PauseAfter;
}

void DeviceWatch::Missed(Time now) {
  Started = true;
  Open = false;
  LastLook = now;
  LookLater(now);
}

void DeviceWatch::Lost(Time now) {
  Open = false;
  Asleep = false;
  if (now - OpenedAt >= StableAfter) {
    QuickLosses = 0;
    Wait = FirstRetry;
  } else {
    // Wait keeps its grown value here, so a device that keeps dropping out is looked for less and
    // less often.
    ++QuickLosses;
  }
  LookLater(now);
}

void DeviceWatch::Checked(Time now) {
  NextCheck = now + CheckEvery;
  if (now - OpenedAt >= StableAfter) {
    QuickLosses = 0;
    Wait = FirstRetry;
  }
}

void DeviceWatch::Played(Time now) {
  if (PauseAt) PauseAt = now + PauseAfter;
}

void DeviceWatch::StillSounding(Time now) { PauseAt = now + PauseAgain; }

void DeviceWatch::Paused() { Asleep = true; }

void DeviceWatch::CannotPause() { PauseAt.reset(); }

void DeviceWatch::Resumed(Time now) {
  Asleep = false;
  PauseAt = now + PauseAfter;
  Checked(now);
}

void DeviceWatch::LookLater(Time now) {
  NextLook = now + Wait;
  // Doubled only after use: misses in a row put the looks 3, 6, 12, 24, 48 and then 60 seconds
  // ahead.
  Wait = std::min(Wait * 2, LastRetry);
}

}  // namespace platform
