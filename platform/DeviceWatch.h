// When the audio thread looks for a device, checks that the open one is still
// connected, and pauses it: the timing of the OpenAL back end, kept apart from
// the device so that it runs on any clock (the back end's steady clock, a
// test's script).
//
//   DeviceWatch watch;
//   watch.Opened(now);                 // or watch.Missed(now) when none opened
//   if (auto next = watch.Next()) sleep_until(*next);
//   switch (watch.Due(now)) { case DeviceWatch::Task::Check: ... watch.Checked(now); }
//
// A playing device is checked every CheckEvery from its opening, whatever is
// played meanwhile: a stream of sounds never puts the check off. A missing or
// lost device is looked for after FirstRetry, then after twice as long each
// time up to LastRetry; while the player keeps asking for sounds it is also
// looked for at each sound at most every FirstRetry, so that a device that
// comes back is heard again within that. A device lost soon after it opened
// is looked for early once; one that does so twice in a row keeps its growing
// wait (and gets no early looks) until one stays connected StableAfter.
#pragma once

#include <chrono>
#include <optional>

namespace platform {

class DeviceWatch {
 public:
  using Clock = std::chrono::steady_clock;
  using Time = Clock::time_point;

  static constexpr Clock::duration CheckEvery = std::chrono::seconds(2);
  static constexpr Clock::duration FirstRetry = std::chrono::seconds(3);
  static constexpr Clock::duration LastRetry = std::chrono::seconds(60);
  static constexpr Clock::duration StableAfter = std::chrono::seconds(30);
  // The device pauses this long after the last sound started: longer than any
  // sound, and than the slowest step of the one-button ring, so that a ring
  // stepping alone never pauses and resumes the device between its ticks.
  static constexpr Clock::duration PauseAfter = std::chrono::seconds(12);
  // A pause put off by a voice still sounding is tried again after this.
  static constexpr Clock::duration PauseAgain = std::chrono::milliseconds(500);

  enum class Task { None, Look, Check, Pause };

  // What is due now: a look for a device, a check of the open one, or its pause.
  Task Due(Time now) const;
  // When the next task falls due; none before the first sound and while paused.
  std::optional<Time> Next() const;
  // Whether a sound asked for without a device should look for one at once.
  bool LookOnPlay(Time now) const;

  // A device was opened.
  void Opened(Time now);
  // A look found no device.
  void Missed(Time now);
  // A check found the device disconnected, and it was closed.
  void Lost(Time now);
  // A check found the device connected.
  void Checked(Time now);
  // A sound started: the pause waits for PauseAfter from now.
  void Played(Time now);
  // The pause fell due with a voice still sounding.
  void StillSounding(Time now);
  // The device paused (no checks until it resumes), or cannot pause (it keeps mixing).
  void Paused();
  void CannotPause();
  // The device resumed for a sound, and was found connected.
  void Resumed(Time now);

  // The wait before the look after the next miss or loss.
  Clock::duration Retry() const { return Wait; }
  bool IsOpen() const { return Open; }
  bool IsPaused() const { return Asleep; }

 private:
  void LookLater(Time now);

  bool Started = false;  // a device has been asked for
  bool Open = false;
  bool Asleep = false;
  int QuickLosses = 0;  // devices lost in a row before they were stable
  Time OpenedAt{};
  Time NextCheck{};
  std::optional<Time> PauseAt;
  Time NextLook{};
  Time LastLook{};
  Clock::duration Wait = FirstRetry;
};

}  // namespace platform
