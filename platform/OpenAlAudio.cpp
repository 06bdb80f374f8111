// The OpenAL Soft back end. One thread owns the device, the context, the
// buffers and a pool of sources: the drawing thread only queues commands, so
// starting a sound costs it a lock and a wake-up, and a slow or missing device
// never holds up a frame. The thread opens the default device, checks every
// few seconds that it is still connected (ALC_EXT_disconnect), and after a
// loss, or when there was none, tries again; a reopened device gets every
// sound's buffer anew. While there is no device, sounds asked for are dropped.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/AudioBackend.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
// A connected device is checked this often. A missing one is looked for after
// the first wait, then after twice as long each time up to the last: a device
// that went away is soon heard again, and a machine without one (whose sound
// library may complain on the standard error stream at every try) is asked rarely.
constexpr auto CheckEvery = std::chrono::seconds(2);
constexpr auto FirstRetry = std::chrono::seconds(3);
constexpr auto LastRetry = std::chrono::seconds(60);
// Voices that may sound at once; a sound asked for while all are busy is left out.
constexpr std::size_t Voices = 24;

// OpenAL Soft tries ALSA when no sound server answers, and ALSA prints its
// complaints about a machine without a sound card straight to the standard
// error stream, each time a device is looked for. ALSA is loaded here the way
// OpenAL Soft loads it (and is then the same library), and given a handler that
// keeps quiet: a missing device is an ordinary state, not an error.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;  // no ALSA on this system: nothing will complain
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(IgnoreAlsaError);
  // Never closed: the handler lives in the library for as long as the process.
}

enum class Verb { Add, Remove, Play };

struct Command {
  Verb What = Verb::Play;
  unsigned Id = 0;
  Clip Samples;
  float Gain = 0;
};

struct Loaded {
  Clip Samples;
  ALuint Buffer = 0;  // 0 while there is no device
};

class OpenAlAudio final : public AudioBackend {
 public:
  OpenAlAudio() {
    // OpenAL Soft reports a missing device on the standard error stream; no
    // device is an ordinary state here, not an error, unless asked to be verbose.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    static const bool silenced = (SilenceAlsa(), true);
    (void)silenced;
    Worker = std::thread([this] { Run(); });
  }

  ~OpenAlAudio() override {
    {
      std::lock_guard lock(Mutex);
      Stopping = true;
    }
    Wake.notify_one();
    Worker.join();
  }

  bool Ready() override { return DeviceOpen.load(std::memory_order_relaxed); }
  void Add(unsigned id, Clip clip) override { Post({Verb::Add, id, std::move(clip), 0}); }
  void Remove(unsigned id) override { Post({Verb::Remove, id, {}, 0}); }
  void Play(unsigned id, float gain) override { Post({Verb::Play, id, {}, gain}); }

 private:
  void Post(Command command) {
    {
      std::lock_guard lock(Mutex);
      Queue.push_back(std::move(command));
    }
    Wake.notify_one();
  }

  void Run() {
    Clock::time_point check = Clock::now();
    std::unique_lock lock(Mutex);
    for (;;) {
      Wake.wait_until(lock, check, [&] { return Stopping || !Queue.empty(); });
      if (Stopping) break;
      std::deque<Command> work;
      work.swap(Queue);
      lock.unlock();
      for (Command& command : work) Apply(command);
      if (Clock::now() >= check) {
        Watch();
        if (Device) {
          Retry = FirstRetry;
          check = Clock::now() + CheckEvery;
        } else {
          check = Clock::now() + Retry;
          Retry = std::min<Clock::duration>(Retry * 2, LastRetry);
        }
      }
      lock.lock();
    }
    lock.unlock();
    CloseDevice();
  }

  void Apply(Command& command) {
    switch (command.What) {
      case Verb::Add: {
        Loaded& loaded = Sounds[command.Id];
        loaded.Samples = std::move(command.Samples);
        if (Device) loaded.Buffer = MakeBuffer(loaded.Samples);
        break;
      }
      case Verb::Remove: {
        auto found = Sounds.find(command.Id);
        if (found == Sounds.end()) break;
        if (found->second.Buffer) {
          for (ALuint source : Sources) {
            ALint buffer = 0;
            alGetSourcei(source, AL_BUFFER, &buffer);
            if (static_cast<ALuint>(buffer) == found->second.Buffer) {
              alSourceStop(source);
              alSourcei(source, AL_BUFFER, 0);
            }
          }
          alDeleteBuffers(1, &found->second.Buffer);
        }
        Sounds.erase(found);
        break;
      }
      case Verb::Play: {
        auto found = Sounds.find(command.Id);
        if (!Device || found == Sounds.end() || !found->second.Buffer) break;
        for (ALuint source : Sources) {
          ALint state = AL_STOPPED;
          alGetSourcei(source, AL_SOURCE_STATE, &state);
          if (state == AL_PLAYING) continue;
          alSourcei(source, AL_BUFFER, static_cast<ALint>(found->second.Buffer));
          alSourcef(source, AL_GAIN, command.Gain);
          alSourcePlay(source);
          break;
        }
        break;
      }
    }
  }

  // Keeps an open device only while it is connected; opens one when there is none.
  void Watch() {
    if (Device) {
      ALCint connected = ALC_TRUE;
      if (Disconnects) alcGetIntegerv(Device, ALC_CONNECTED, 1, &connected);
      if (connected != ALC_TRUE) CloseDevice();
      return;
    }
    OpenDevice();
  }

  void OpenDevice() {
    Device = alcOpenDevice(nullptr);
    if (!Device) return;
    Context = alcCreateContext(Device, nullptr);
    if (!Context || !alcMakeContextCurrent(Context)) {
      CloseDevice();
      return;
    }
    Disconnects = alcIsExtensionPresent(Device, "ALC_EXT_disconnect") == ALC_TRUE;
    alGetError();
    alGenSources(static_cast<ALsizei>(Sources.size()), Sources.data());
    if (alGetError() != AL_NO_ERROR) {
      Sources.fill(0);
      CloseDevice();
      return;
    }
    for (ALuint source : Sources) alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    for (auto& [id, loaded] : Sounds) loaded.Buffer = MakeBuffer(loaded.Samples);
    DeviceOpen.store(true, std::memory_order_relaxed);
  }

  void CloseDevice() {
    DeviceOpen.store(false, std::memory_order_relaxed);
    if (Context) {
      for (ALuint source : Sources)
        if (source) alSourceStop(source);
      if (Sources[0]) alDeleteSources(static_cast<ALsizei>(Sources.size()), Sources.data());
      Sources.fill(0);
      for (auto& [id, loaded] : Sounds) {
        if (loaded.Buffer) alDeleteBuffers(1, &loaded.Buffer);
        loaded.Buffer = 0;
      }
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(Context);
      Context = nullptr;
    }
    if (Device) alcCloseDevice(Device);
    Device = nullptr;
  }

  static ALuint MakeBuffer(const Clip& clip) {
    if (!clip.Samples || clip.Samples->empty()) return 0;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.Samples->data(),
                 static_cast<ALsizei>(clip.Samples->size() * sizeof(std::int16_t)),
                 static_cast<ALsizei>(clip.SampleRate));
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    return buffer;
  }

  // Shared with the drawing thread.
  std::mutex Mutex;
  std::condition_variable Wake;
  std::deque<Command> Queue;
  bool Stopping = false;
  std::atomic<bool> DeviceOpen{false};

  // The worker's own.
  std::map<unsigned, Loaded> Sounds;
  ALCdevice* Device = nullptr;
  ALCcontext* Context = nullptr;
  std::array<ALuint, Voices> Sources{};
  bool Disconnects = false;
  Clock::duration Retry = FirstRetry;
  std::thread Worker;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeOpenAlAudio() { return std::make_unique<OpenAlAudio>(); }

}  // namespace platform
