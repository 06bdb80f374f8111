// Test support for speech: the headless recorder attached to a Gui, and the
// lines it heard since the last look. Header-only.
//
//   uitest::HeardSpeech heard(gui);
//   ... frames ...
//   EXPECT_EQ(heard.Moves(), (std::vector<std::string>{"Plot 7, empty"}));
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/HeadlessSpeech.h"
#include "ui/Gui.h"

namespace uitest {

class HeardSpeech {
 public:
  explicit HeardSpeech(Gui& gui) : Ui(gui) {
    headless::UseSpeech();
    Voice = platform::OpenSpeech();
    Ui.SetVoice(Voice.get());
  }
  ~HeardSpeech() { Ui.SetVoice(nullptr); }
  HeardSpeech(const HeardSpeech&) = delete;
  HeardSpeech& operator=(const HeardSpeech&) = delete;

  // Every line said since the last look, moves and events alike.
  std::vector<std::string> Take() { return Since(nullptr); }
  // The moves said since the last look (the events are passed over).
  std::vector<std::string> Moves() { return Since(platform::SpeechKind::Move); }
  // The events said since the last look (the moves are passed over).
  std::vector<std::string> Events() { return Since(platform::SpeechKind::Event); }

 private:
  std::vector<std::string> Since(std::optional<platform::SpeechKind> kind) {
    const std::vector<headless::SpokenLine>& lines = headless::SpokenLines();
    std::vector<std::string> said;
    for (std::size_t i = Mark; i < lines.size(); ++i)
      if (!kind || lines[i].Kind == *kind) said.push_back(lines[i].Text);
    Mark = lines.size();
    return said;
  }
  std::vector<std::string> Since(std::nullptr_t) { return Since(std::optional<platform::SpeechKind>()); }

  Gui& Ui;
  std::unique_ptr<platform::Speech> Voice;
  std::size_t Mark = 0;
};

}  // namespace uitest
