// Speech: the game says what the ring is on and what happens, through the
// desktop's speech service (speech-dispatcher), or into the recorder of
// HeadlessSpeech.h under the headless window back end.
//
//   std::unique_ptr<platform::Speech> voice = platform::OpenSpeech();  // returns at once
//   voice->Say("Plot 7, empty", platform::SpeechKind::Move);          // never waits
//   voice->State();  // Opening, then Ready, or Missing when no service answered in time
//
// Every call returns at once: the connection is opened, spoken through and
// closed on a thread of its own, so a service that is slow, missing or never
// answers costs the frame loop nothing and never holds up start or exit.
#pragma once

#include <memory>
#include <string_view>

namespace platform {

// How an utterance stands to the ones before it.
enum class SpeechKind {
  Move,   // what the ring or focus moved to: cuts off the move said before it
  Event,  // something that happened: queued behind what is being said
};

// Where the connection to the speech service stands.
enum class SpeechState {
  Opening,  // not answered yet
  Ready,    // speaking what is asked
  Missing,  // no service, or none answered within the patience: nothing is heard
};

class Speech {
 public:
  virtual ~Speech() = default;
  virtual SpeechState State() = 0;
  // Asks for the text to be said; dropped when the service is missing.
  virtual void Say(std::string_view text, SpeechKind kind) = 0;
};

// speech-dispatcher's client (SPEECHD_ADDRESS chooses the service, as for any
// of its clients); with `startService`, the service is started if it is
// installed and not running. When it has not answered within `patience`
// seconds, State says Missing and stays so, and the waiting thread is left to
// end by itself.
std::unique_ptr<Speech> OpenSpeechDispatcher(double patience, bool startService);
// The recorder with the headless window back end (headless::Use), else
// speech-dispatcher with a patience of OpenPatience.
inline constexpr double OpenPatience = 5;
std::unique_ptr<Speech> OpenSpeech();

}  // namespace platform
