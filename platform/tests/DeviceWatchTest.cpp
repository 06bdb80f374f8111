// The audio device's watch on a scripted clock: checks that keep their time
// under a stream of sounds, the looks for a missing device and their growing
// wait, the early looks while the player plays, and the pause.
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "platform/DeviceWatch.h"

namespace platform {
namespace {

using Task = DeviceWatch::Task;
using std::chrono::milliseconds;
using std::chrono::seconds;

// A clock that starts at an arbitrary point and moves only when told.
struct Script {
  DeviceWatch::Time Now = DeviceWatch::Time{} + std::chrono::hours(1);
  double At(DeviceWatch::Time since) const { return std::chrono::duration<double>(Now - since).count(); }
};

TEST(DeviceWatch, NothingIsDueBeforeTheFirstSound) {
  const DeviceWatch watch;
  EXPECT_EQ(watch.Next(), std::nullopt);
  EXPECT_EQ(watch.Due(DeviceWatch::Time{} + std::chrono::hours(5)), Task::None);
}

TEST(DeviceWatch, APlayingDeviceIsCheckedEveryTwoSecondsWhateverIsPlayed) {
  Script clock;
  const DeviceWatch::Time opened = clock.Now;
  DeviceWatch watch;
  watch.Opened(clock.Now);
  std::vector<double> checks;
  // A sound every tenth of a second for ten seconds.
  for (int tick = 1; tick <= 100; ++tick) {
    clock.Now += milliseconds(100);
    watch.Played(clock.Now);
    const Task due = watch.Due(clock.Now);
    EXPECT_NE(due, Task::Pause) << "sounds keep coming";
    if (due == Task::Check) {
      checks.push_back(clock.At(opened));
      watch.Checked(clock.Now);
    }
  }
  ASSERT_EQ(checks.size(), 5u);
  for (std::size_t i = 0; i < checks.size(); ++i) EXPECT_NEAR(checks[i], 2.0 * static_cast<double>(i + 1), 1e-9);
}

TEST(DeviceWatch, ADeviceThatComesBackIsHeardWithinThreeSecondsWhileThePlayerPlays) {
  struct Case {
    const char* What;
    double ComesBack;     // seconds after the loss
    double Click;         // seconds between sounds; 0: no sounds
    double HeardBy;       // the device is open again by then
    double OpenFor = 40;  // seconds it had been open when it was lost
  };
  const Case cases[] = {
      {"back soon, no one playing", 1, 0, 3.01},
      {"back late, a click a second", 40, 1, 43.01},
      {"back late, a click every half second", 25, 0.5, 28.01},
      // Unattended, the looks grow rarer: 3, 6, 12, 24 and 48 s after the loss.
      {"back late, no one playing", 25, 0, 45.01},
      // A device lost soon after it opened is still looked for at the next sounds.
      {"lost 6 s after opening, back 5 s later, a click every 0.4 s", 5, 0.4, 8.01, 6},
  };
  for (const Case& c : cases) {
    Script clock;
    DeviceWatch watch;
    watch.Opened(clock.Now);
    clock.Now += seconds(static_cast<long>(c.OpenFor));
    watch.Checked(clock.Now);
    watch.Lost(clock.Now);
    const DeviceWatch::Time lost = clock.Now;
    double nextClick = c.Click;
    const auto look = [&] {
      if (clock.At(lost) >= c.ComesBack)
        watch.Opened(clock.Now);
      else
        watch.Missed(clock.Now);
    };
    while (!watch.IsOpen() && clock.At(lost) < 120) {
      clock.Now += milliseconds(10);
      if (watch.Due(clock.Now) == Task::Look) look();
      if (c.Click > 0 && clock.At(lost) >= nextClick) {
        nextClick += c.Click;
        if (watch.LookOnPlay(clock.Now)) look();
      }
    }
    EXPECT_TRUE(watch.IsOpen()) << c.What;
    EXPECT_LE(clock.At(lost), c.HeardBy) << c.What;
  }
}

TEST(DeviceWatch, ADeviceThatFailsAtOnceIsLookedForLessAndLessOftenUntilOneStays) {
  Script clock;
  DeviceWatch watch;
  std::vector<double> waits;
  // Opens, is found lost at its first check, and is looked for again when due.
  watch.Opened(clock.Now);
  for (int attempt = 0; attempt < 8; ++attempt) {
    clock.Now += DeviceWatch::CheckEvery;
    ASSERT_EQ(watch.Due(clock.Now), Task::Check);
    watch.Lost(clock.Now);
    // A first quick loss may be a cable pulled once; from the second on, no early looks.
    EXPECT_EQ(watch.LookOnPlay(clock.Now + seconds(5)), attempt == 0) << "attempt " << attempt;
    const DeviceWatch::Time lost = clock.Now;
    clock.Now = watch.Next().value();
    waits.push_back(clock.At(lost));
    ASSERT_EQ(watch.Due(clock.Now), Task::Look);
    watch.Opened(clock.Now);
  }
  EXPECT_EQ(waits, (std::vector<double>{3, 6, 12, 24, 48, 60, 60, 60}));

  // This time it stays: after a while connected the wait is back to the first.
  for (int check = 0; check < 16; ++check) {
    clock.Now += DeviceWatch::CheckEvery;
    ASSERT_EQ(watch.Due(clock.Now), Task::Check);
    watch.Checked(clock.Now);
  }
  watch.Lost(clock.Now);
  EXPECT_EQ(watch.Next().value() - clock.Now, DeviceWatch::FirstRetry);
  EXPECT_TRUE(watch.LookOnPlay(clock.Now + DeviceWatch::FirstRetry));
}

TEST(DeviceWatch, TheDevicePausesOnlyAfterASilenceLongerThanTheSlowestRingStep) {
  Script clock;
  DeviceWatch watch;
  watch.Opened(clock.Now);
  EXPECT_GT(DeviceWatch::PauseAfter, seconds(8)) << "the slowest ring step with its extra dwell";
  // A ring ticking every 8 s alone never pauses the device.
  for (int step = 0; step < 60 * 8; ++step) {
    clock.Now += milliseconds(100);
    if (step % 80 == 79) watch.Played(clock.Now);
    if (watch.Due(clock.Now) == Task::Check) watch.Checked(clock.Now);
    ASSERT_NE(watch.Due(clock.Now), Task::Pause) << step;
  }
  // Silence: the pause comes PauseAfter after the last sound, or a moment later while a voice still sounds.
  const DeviceWatch::Time last = clock.Now;
  watch.Played(last);
  while (watch.Due(clock.Now) != Task::Pause) {
    if (watch.Due(clock.Now) == Task::Check) watch.Checked(clock.Now);
    clock.Now += milliseconds(10);
  }
  EXPECT_NEAR(clock.At(last), 12, 0.011);
  watch.StillSounding(clock.Now);
  EXPECT_EQ(watch.Due(clock.Now + milliseconds(499)), Task::None);
  EXPECT_EQ(watch.Due(clock.Now + DeviceWatch::PauseAgain), Task::Pause);
  watch.Paused();
  EXPECT_EQ(watch.Next(), std::nullopt) << "a paused device costs nothing";
  clock.Now += std::chrono::minutes(5);
  watch.Resumed(clock.Now);
  EXPECT_EQ(watch.Next().value() - clock.Now, DeviceWatch::CheckEvery);

  DeviceWatch mixing;
  mixing.Opened(clock.Now);
  mixing.CannotPause();
  for (int check = 0; check < 10; ++check) {
    clock.Now += DeviceWatch::CheckEvery;
    ASSERT_EQ(mixing.Due(clock.Now), Task::Check) << "checked, never paused";
    mixing.Checked(clock.Now);
  }
}

}  // namespace
}  // namespace platform
