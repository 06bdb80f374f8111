// The game window's speech: the "Speech" setting, F8, and the notice when no
// speech service answers (F9 and the settings row: SettingsDialog.cpp).
#include "ui/GameWindow.h"
#include "village/SaveData.h"

namespace {
constexpr float NoticeSeconds = 6;     // how long a speech notice stays
constexpr float OpeningCheck = 0.25f;  // seconds between looks at a service still opening
}  // namespace

void GameWindow::StartSpeech() {
  if (Data().Settings.Speech && !Voice) {
    Voice = platform::OpenSpeech();
    SpeechTold = false;
  } else if (!Data().Settings.Speech) {
    Voice.reset();
  }
  Gui->SetVoice(Voice.get());
}

void GameWindow::WatchSpeech() {
  if (!Voice || SpeechTold) return;
  switch (Voice->State()) {
    case platform::SpeechState::Opening: Gui->WakeAt(Gui->Time() + OpeningCheck); return;
    case platform::SpeechState::Ready:
      SpeechTold = true;
      // What became of the save file is on screen from the start: said once the service answers.
      if (!Notice.Text().empty()) Gui->Say(Notice.Text());
      return;
    case platform::SpeechState::Missing:
      SpeechTold = true;
      Gui->SetVoice(nullptr);
      Gui->ShowNotice("Speech is on, but no speech service answered: install speech-dispatcher to hear the game.",
                      Gui->Time() + NoticeSeconds);
      return;
  }
}

void GameWindow::SayWhere(const IScene& scene) {
  if (!Gui->Speaking()) return;
  std::string where = scene.Whereabouts();
  if (where.empty()) where = Game ? Game->Title() : "Village";
  where += ". " + SeasonText() + ".";
  const std::string store = Village().Resources.Describe();
  where += store.empty() ? " The store is empty." : " In store: " + store + ".";
  if (!Notice.Text().empty()) where += " " + Notice.Text();
  Gui->Say(where);
}
