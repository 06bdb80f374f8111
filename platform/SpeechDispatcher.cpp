// speech-dispatcher's client on a thread of its own. spd_open2 and every
// spd_say wait for the service's answer, and a service that accepts the
// connection but never answers would hold them for good: so the drawing thread
// only hands lines over under a lock, gives up on an opening that takes longer
// than the patience, and never waits for the thread, which owns its share of
// the state and ends by itself.
#include <libspeechd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "platform/GlfwEvents.h"
#include "platform/Speech.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t MostWaiting = 32;  // lines kept while the service is slow; the oldest go first

struct Line {
  std::string Text;
  SpeechKind Kind = SpeechKind::Event;
};

// What the drawing thread and the speaking thread share.
struct Channel {
  std::mutex Lock;
  std::condition_variable Woken;
  std::deque<Line> Waiting;
  SpeechState State = SpeechState::Opening;
  bool Stop = false;
};

// One connection to the service, closed when it goes.
struct Connection {
  SPDConnection* Handle = nullptr;
  Connection(const char* name, bool startService) {
    // The address is read here (SPEECHD_ADDRESS or the default) and freed
    // here: spd_open2 left to read it loses it when it fails.
    char* error = nullptr;
    SPDConnectionAddress* address = spd_get_default_address(&error);
    std::free(error);
    error = nullptr;
    if (!address) return;
    Handle = spd_open2("hollowmere", name, nullptr, SPD_MODE_SINGLE, address, startService ? 1 : 0, &error);
    std::free(error);
    SPDConnectionAddress__free(address);
  }
  ~Connection() {
    if (Handle) spd_close(Handle);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
};

// Moves go through a connection of their own, so that cancelling the move
// being said leaves the queued events of the other alone.
void Speak(const std::shared_ptr<Channel>& channel, bool startService) {
  Connection moves("moves", startService);
  std::optional<Connection> events;
  if (moves.Handle) events.emplace("events", false);
  const bool open = moves.Handle && events->Handle;
  std::unique_lock lock(channel->Lock);
  // A channel given up on stays Missing, so that the player is told once.
  if (channel->State == SpeechState::Opening) channel->State = open ? SpeechState::Ready : SpeechState::Missing;
  const bool ready = channel->State == SpeechState::Ready;
  lock.unlock();
  PostWake();  // the frame that tells the player
  if (!ready) return;
  lock.lock();
  for (;;) {
    channel->Woken.wait(lock, [&] { return channel->Stop || !channel->Waiting.empty(); });
    if (channel->Stop) return;
    Line line = std::move(channel->Waiting.front());
    channel->Waiting.pop_front();
    lock.unlock();
    if (line.Kind == SpeechKind::Move) {
      spd_cancel(moves.Handle);
      spd_say(moves.Handle, SPD_TEXT, line.Text.c_str());
    } else {
      spd_say(events->Handle, SPD_MESSAGE, line.Text.c_str());
    }
    lock.lock();
  }
}

class SpeechDispatcher final : public Speech {
 public:
  SpeechDispatcher(double patience, bool startService)
      : Shared(std::make_shared<Channel>()),
        GiveUpAt(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(patience))) {
    std::thread([channel = Shared, startService] { Speak(channel, startService); }).detach();
  }
  ~SpeechDispatcher() override {
    const std::lock_guard lock(Shared->Lock);
    Shared->Stop = true;
    Shared->Woken.notify_one();
  }
  SpeechDispatcher(const SpeechDispatcher&) = delete;
  SpeechDispatcher& operator=(const SpeechDispatcher&) = delete;

  SpeechState State() override {
    const std::lock_guard lock(Shared->Lock);
    if (Shared->State == SpeechState::Opening && Clock::now() >= GiveUpAt) Shared->State = SpeechState::Missing;
    return Shared->State;
  }

  void Say(std::string_view text, SpeechKind kind) override {
    const std::lock_guard lock(Shared->Lock);
    if (Shared->State == SpeechState::Missing) return;
    // A move not yet handed to the service is stale once the next one comes.
    if (kind == SpeechKind::Move && !Shared->Waiting.empty() && Shared->Waiting.back().Kind == SpeechKind::Move)
      Shared->Waiting.pop_back();
    if (Shared->Waiting.size() == MostWaiting) Shared->Waiting.pop_front();
    Shared->Waiting.push_back({std::string(text), kind});
    Shared->Woken.notify_one();
  }

 private:
  std::shared_ptr<Channel> Shared;
  Clock::time_point GiveUpAt;
};

}  // namespace

std::unique_ptr<Speech> OpenSpeechDispatcher(double patience, bool startService) {
  return std::make_unique<SpeechDispatcher>(patience, startService);
}

}  // namespace platform
