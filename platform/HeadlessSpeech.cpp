/*
 * Keeps what is said in one process-wide recorder instead of voicing it. Each headless OpenSpeech
 * adds to a count and hands out a back end with no state of its own, so they all share the lines
 * and the service state that UseSpeech sets.
 */
#include "platform/HeadlessSpeech.h"

#include "platform/Headless.h"

namespace {

struct Recorder {
  platform::SpeechState Service = platform::SpeechState::Ready;
  std::vector<headless::SpokenLine> Lines;
  int Opened = 0;
};

Recorder& Recording() {
  static Recorder recorder;
  return recorder;
}

class HeadlessSpeech final : public platform::Speech {
 public:
  platform::SpeechState State() override { return Recording().Service; }
  void Say(std::string_view text, platform::SpeechKind kind) override {
    if (Recording().Service == platform::SpeechState::Ready) Recording().Lines.push_back({std::string(text), kind});
  }
};

}  // namespace

namespace platform {
std::unique_ptr<Speech> OpenSpeech() {
  if (!headless::Active()) return OpenSpeechDispatcher(OpenPatience, true);
  ++Recording().Opened;
  return std::make_unique<HeadlessSpeech>();
}
}  // namespace platform

namespace headless {

// Back ends already open answer with the new state too, since they read the same recorder.
void UseSpeech(platform::SpeechState service) { Recording() = Recorder{service, {}, 0}; }

const std::vector<SpokenLine>& SpokenLines() { return Recording().Lines; }

int SpeechOpened() { return Recording().Opened; }

}  // namespace headless
