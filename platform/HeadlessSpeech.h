// The headless speech back end: a recorder of what was asked to be said, in
// place of a speech service, chosen by platform::OpenSpeech whenever the
// headless window back end is (headless::Use).
//
//   headless::UseSpeech(platform::SpeechState::Ready);  // forget earlier lines
//   ... the game speaks ...
//   headless::SpokenLines()   // {{"Plot 7, empty", SpeechKind::Move}, ...}
//   headless::SpeechOpened()  // how many back ends OpenSpeech made since UseSpeech
#pragma once

#include <string>
#include <vector>

#include "platform/Speech.h"

namespace headless {

struct SpokenLine {
  std::string Text;
  platform::SpeechKind Kind = platform::SpeechKind::Event;
  bool operator==(const SpokenLine&) const = default;
};

// Forgets what was said and opened, and sets how the recorded service answers:
// Ready records, Opening never answers, Missing has no service (neither records).
void UseSpeech(platform::SpeechState service = platform::SpeechState::Ready);
// The lines said since UseSpeech, oldest first.
const std::vector<SpokenLine>& SpokenLines();
// The back ends opened since UseSpeech.
int SpeechOpened();

}  // namespace headless
