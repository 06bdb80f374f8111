// The OpenAL Soft back end. One thread owns the device, the context, the
// buffers and a pool of sources: the drawing thread only queues commands, so
// starting a sound costs it a lock and a wake-up, and a slow or missing device
// never holds up a frame.
//
// The device is opened at the first sound asked for, so that a player with
// sound off never pays for it, and paused once every voice has ended, so that
// OpenAL Soft's mixer does not mix silence while the game waits for the player.
// While it plays, the thread checks every few seconds that it is still
// connected (ALC_EXT_disconnect). After a loss, or when there was none, it
// looks for one again, and a reopened device gets every sound's buffer anew.
// Sounds asked for while there is no device are dropped. DeviceWatch.h says
// when each of these happens. Voices asked to start later wait on this thread,
// and at the end the voices still sounding fade out before the device closes.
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
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/AudioBackend.h"
#include "platform/DeviceWatch.h"

namespace platform {

namespace {

using Clock = DeviceWatch::Clock;
// Voices that may sound at once; a sound asked for while all are busy is left out.
constexpr std::size_t Voices = 24;
// The longest the exit fade waits for the mixer.
constexpr auto FadeLongest = std::chrono::milliseconds(80);

// OpenAL Soft tries ALSA when no sound server answers. ALSA prints its
// complaints about a machine without a sound card straight to the standard
// error stream, and keeps the configuration it read for the try (megabytes).
// ALSA is loaded here as OpenAL Soft loads it (and is then the same library),
// given a handler that keeps quiet, and asked to drop its configuration after
// a try that found nothing: a missing device is an ordinary state here.
class QuietAlsa {
 public:
  QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA on this system: nothing will complain
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
      setHandler(Ignore);
    FreeConfiguration = reinterpret_cast<int (*)()>(dlsym(alsa, "snd_config_update_free_global"));
    // Never closed: the handler lives in the library for as long as the process.
  }
  // Forgets the configuration ALSA read; only while no ALSA device is open.
  void Forget() const {
    if (FreeConfiguration) FreeConfiguration();
  }

 private:
  static void Ignore(const char*, int, const char*, int, const char*, ...) {}
  int (*FreeConfiguration)() = nullptr;
};

enum class Verb { Add, Remove, Play };

struct Command {
  Verb What = Verb::Play;
  unsigned Id = 0;
  Clip Samples;
  float Gain = 0;
  float Pitch = 1;
  double Delay = 0;  // seconds
};

// A voice asked to start later.
struct Waiting {
  Clock::time_point At;
  unsigned Id = 0;
  float Gain = 0;
  float Pitch = 1;
};

struct Loaded {
  Clip Samples;
  ALuint Buffer = 0;  // 0 while there is no device
};

class OpenAlAudio final : public AudioBackend {
 public:
  OpenAlAudio() {
    // OpenAL Soft logs a missing device as an error; unless asked to be verbose, it keeps quiet here.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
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
  void Play(unsigned id, float gain, float pitch, double delay) override {
    Post({Verb::Play, id, {}, gain, pitch, delay});
  }

 private:
  void Post(Command command) {
    {
      std::lock_guard lock(Mutex);
      Queue.push_back(std::move(command));
    }
    Wake.notify_one();
  }

  void Run() {
    static const QuietAlsa alsa;
    Alsa = &alsa;
    std::unique_lock lock(Mutex);
    for (;;) {
      const auto ready = [&] { return Stopping || !Queue.empty(); };
      if (const std::optional<Clock::time_point> due = NextDue())
        Wake.wait_until(lock, *due, ready);
      else
        Wake.wait(lock, ready);
      if (Stopping) break;
      std::deque<Command> work;
      work.swap(Queue);
      lock.unlock();
      for (Command& command : work) Apply(command);
      StartWaiting();
      Watch();
      lock.lock();
    }
    lock.unlock();
    FadeOut();
    CloseDevice();
  }

  // The earliest of the watch's next task and the next waiting voice.
  std::optional<Clock::time_point> NextDue() const {
    std::optional<Clock::time_point> due = Watching.Next();
    for (const Waiting& waiting : Later)
      if (!due || waiting.At < *due) due = waiting.At;
    return due;
  }

  void StartWaiting() {
    const Clock::time_point now = Clock::now();
    std::vector<Waiting> due;
    std::erase_if(Later, [&](const Waiting& waiting) {
      if (waiting.At > now) return false;
      due.push_back(waiting);
      return true;
    });
    for (const Waiting& waiting : due) Start(waiting.Id, waiting.Gain, waiting.Pitch);
  }

  void Apply(Command& command) {
    switch (command.What) {
      case Verb::Add: {
        Loaded& loaded = Sounds[command.Id];
        loaded.Samples = std::move(command.Samples);
        if (Device) loaded.Buffer = MakeBuffer(loaded.Samples);
        break;
      }
      case Verb::Remove: Forget(command.Id); break;
      case Verb::Play:
        if (command.Delay > 0)
          Later.push_back(
              {Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(command.Delay)),
               command.Id, command.Gain, command.Pitch});
        else
          Start(command.Id, command.Gain, command.Pitch);
        break;
    }
  }

  void Forget(unsigned id) {
    auto found = Sounds.find(id);
    if (found == Sounds.end()) return;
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
  }

  void Start(unsigned id, float gain, float pitch) {
    const Clock::time_point now = Clock::now();
    if (!Wanted) {
      // The first sound: the device is wanted from now on.
      Wanted = true;
      OpenDevice();
    } else if (!Device && Watching.LookOnPlay(now)) {
      OpenDevice();  // the player is playing: a device that came back is heard soon
    }
    if (Device && Paused) {
      Resume(Device);
      Paused = false;
      if (Connected()) {
        Watching.Resumed(now);
      } else {
        CloseDevice();
        Watching.Lost(now);
        OpenDevice();
      }
    }
    auto found = Sounds.find(id);
    if (!Device || found == Sounds.end() || !found->second.Buffer) return;
    for (ALuint source : Sources) {
      ALint state = AL_STOPPED;
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      if (state == AL_PLAYING) continue;
      alSourcei(source, AL_BUFFER, static_cast<ALint>(found->second.Buffer));
      alSourcef(source, AL_GAIN, gain);
      alSourcef(source, AL_PITCH, pitch);
      alSourcePlay(source);
      break;
    }
    Watching.Played(now);  // the pause waits; the connection check keeps its own time
  }

  // The periodic work the watch finds due: look for a missing device, drop a
  // lost one, pause an idle one.
  void Watch() {
    const Clock::time_point now = Clock::now();
    switch (Watching.Due(now)) {
      case DeviceWatch::Task::None: break;
      case DeviceWatch::Task::Look: OpenDevice(); break;
      case DeviceWatch::Task::Check:
        if (Connected()) {
          Watching.Checked(now);
        } else {
          CloseDevice();
          Watching.Lost(now);
        }
        break;
      case DeviceWatch::Task::Pause:
        if (Silent()) {
          Pause(Device);
          Paused = true;
          Watching.Paused();
        } else {
          Watching.StillSounding(now);
        }
        break;
    }
  }

  bool Connected() {
    ALCint connected = ALC_TRUE;
    if (Disconnects) alcGetIntegerv(Device, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
  }

  bool Silent() const {
    for (ALuint source : Sources) {
      ALint state = AL_STOPPED;
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      if (state == AL_PLAYING) return false;
    }
    return true;
  }

  // Opens the default device with a context, the sources and every sound's
  // buffer; when that fails, schedules the next look for one.
  void OpenDevice() {
    if (TryOpen()) {
      Watching.Opened(Clock::now());
      if (!Pause) Watching.CannotPause();  // a device that cannot pause keeps mixing
      DeviceOpen.store(true, std::memory_order_relaxed);
      return;
    }
    CloseDevice();
    Alsa->Forget();
    Watching.Missed(Clock::now());
  }

  // Brings every voice still sounding down to silence before the device
  // closes, so that closing does not cut a wave short. OpenAL Soft ramps a
  // changed gain over the next update it mixes: the gains go to zero, and the
  // device closes once the mixer has mixed two updates more (the first may have
  // begun before the change), or after FadeLongest.
  void FadeOut() {
    Later.clear();
    if (!Device || Paused) return;
    std::vector<ALuint> sounding;
    for (ALuint source : Sources) {
      ALint state = AL_STOPPED;
      alGetSourcei(source, AL_SOURCE_STATE, &state);
      if (state == AL_PLAYING) sounding.push_back(source);
    }
    if (sounding.empty()) return;
    for (ALuint source : sounding) alSourcef(source, AL_GAIN, 0);
    const Clock::time_point giveUp = Clock::now() + FadeLongest;
    ALint last = -1;
    for (int updates = 0; updates < 3 && Clock::now() < giveUp;) {
      ALint state = AL_STOPPED, offset = 0;
      alGetSourcei(sounding.front(), AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING) break;
      alGetSourcei(sounding.front(), AL_SAMPLE_OFFSET, &offset);
      if (offset != last) ++updates, last = offset;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  bool TryOpen() {
    Device = alcOpenDevice(nullptr);
    if (!Device) return false;
    // As many voices as the pool has sources, and no effects.
    const ALCint attributes[] = {
        ALC_MONO_SOURCES, static_cast<ALCint>(Voices), ALC_STEREO_SOURCES, 0, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    Context = alcCreateContext(Device, attributes);
    if (!Context || !alcMakeContextCurrent(Context)) return false;
    Disconnects = alcIsExtensionPresent(Device, "ALC_EXT_disconnect") == ALC_TRUE;
    Pause = nullptr;
    Resume = nullptr;
    if (alcIsExtensionPresent(Device, "ALC_SOFT_pause_device") == ALC_TRUE) {
      Pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(Device, "alcDevicePauseSOFT"));
      Resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(Device, "alcDeviceResumeSOFT"));
      if (!Pause || !Resume) Pause = nullptr, Resume = nullptr;
    }
    // OpenAL Soft 1.19's file writer (ALSOFT_DRIVERS=wave, the recorder of the
    // sound checks) writes over its own header when it resumes after a pause,
    // and cannot be told apart once open: it keeps running instead.
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    if (drivers && std::string_view(drivers).starts_with("wave")) Pause = nullptr, Resume = nullptr;
    alGetError();
    alGenSources(static_cast<ALsizei>(Sources.size()), Sources.data());
    if (alGetError() != AL_NO_ERROR) {
      Sources.fill(0);
      return false;
    }
    for (ALuint source : Sources) alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    for (auto& [id, loaded] : Sounds) loaded.Buffer = MakeBuffer(loaded.Samples);
    Paused = false;
    return true;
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
    Paused = false;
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
  const QuietAlsa* Alsa = nullptr;
  std::map<unsigned, Loaded> Sounds;
  ALCdevice* Device = nullptr;
  ALCcontext* Context = nullptr;
  std::array<ALuint, Voices> Sources{};
  bool Disconnects = false;
  bool Wanted = false;                   // a sound has been asked for
  bool Paused = false;                   // the device is open but paused
  LPALCDEVICEPAUSESOFT Pause = nullptr;  // ALC_SOFT_pause_device, when the device has it
  LPALCDEVICERESUMESOFT Resume = nullptr;
  DeviceWatch Watching;        // when to look for, check and pause the device
  std::vector<Waiting> Later;  // voices asked to start later
  std::thread Worker;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeOpenAlAudio() { return std::make_unique<OpenAlAudio>(); }

}  // namespace platform
