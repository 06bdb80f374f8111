#include "ui/GameWindow.h"

#include <atomic>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/Desktop.h"
#include "platform/raylib.h"
#include "ui/AssetFiles.h"
#include "ui/ComfortSettings.h"
#include "ui/Focus.h"
#include "ui/Theme.h"
#include "village/SaveData.h"

GameWindow::GameWindow(SaveStore store, std::string_view title, std::string_view iconPath,
                       std::vector<AssetSource> sources)
    : Random(std::random_device{}()), Storage(std::move(store)) {
  AssetFiles files{std::span<const AssetSource>(sources)};
  // Loaded before the window exists: the window opens with the saved placement.
  Saved = std::make_unique<SaveData>(Storage.Load());
  Notice.Started(Storage.Loaded(), Storage.Path());
  OpenWindow(Data().Settings, title, files.Read(iconPath));
  try {
    Assets = std::make_unique<::Assets>(std::move(files));
    StartSound();
  } catch (...) {
    Dispose();  // no destructor runs for a half-built window
    throw;
  }
  Gui = std::make_unique<::Gui>(*Assets, Theme::Scale(Data().Settings.TextSize),
                                Theme::ScanSeconds(Data().Settings.OneButton));
  Gui->SetScanByRows(Data().Settings.Scan == ScanMode::ByRows);
  ApplyPace();
  Gui->SetSound(Sounds.get());
  StartSpeech();
}

namespace {
std::atomic<bool> QuitAsked = false;  // set by AskToQuit, possibly on another thread or in a signal handler
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace

GameWindow::~GameWindow() { Dispose(); }

VillageState& GameWindow::Village() { return Saved->Village; }
const VillageState& GameWindow::Village() const { return Saved->Village; }
::Records& GameWindow::Records() { return Saved->Records; }
const ::Records& GameWindow::Records() const { return Saved->Records; }

void GameWindow::AskToQuit() { QuitAsked = true; }

bool GameWindow::Ending() const { return QuitRequested || QuitAsked || WindowShouldClose(); }

void GameWindow::Run() {
  while (!Ending()) {
    Frame();
    WaitForNextFrame();
  }
  RememberWindow();
  Save();
}

void GameWindow::WaitForNextFrame() {
  // Nothing is drawn or presented while the picture cannot change: until an
  // input or window event, or the earliest time the frame asked for. Frames
  // that something on screen asked for at once are paced to 60 a second by
  // EndDrawing.
  // A frame that answered input shows some of the outcome only in the frame
  // after it (a widget drawn before the one that took the click): one more,
  // unless the mouse only moved. Every screen answers a hover in the frame
  // that sees the pointer there, so a move gets one frame at most.
  RaiseWindowIfAsked();
  if (LastFrameHadEvents() && !LastFrameOnlyMovedThePointer()) return;
  // A wait may end early with nothing to show (an event that changes nothing,
  // a gamepad read that found it as it was, the wake-up after AskToQuit from
  // the stop-signal thread): then the loop looks at whether it ends and waits on.
  const std::optional<float> wake = Gui->NextWake();
  while (!Ending()) {
    // A second start of the game on this save woke the wait to bring the window to the front.
    RaiseWindowIfAsked();
    const double left = wake ? *wake - GetTime() : std::numeric_limits<double>::infinity();
    if (left <= 0) return;
    if (!WaitEventsTimeout(left)) continue;
    // A mouse move that crosses no area the last frame looked at under the pointer shows nothing new.
    if (Gui->PointerMoveChangesNothing(GetMousePosition()) && SetAsidePointerMove()) continue;
    return;
  }
}

void GameWindow::Frame() {
  // A game left in an earlier frame: the village has been drawn once since.
  IGame* const left = LeftGame;
  if (IsKeyPressed(KEY_F11)) {
    ToggleFullscreen();
    RefreshOpenSettings();
  }
  if (IsKeyPressed(KEY_F9)) ToggleSpeech();
  Notice.Reserve(*Gui);
  Gui->BeginFrame();
  // Held here so that a scene replaced during its own Frame lives until it returns.
  std::shared_ptr<IScene> scene = Scene;
  scene->Frame(*Gui);
  if (Gui->KeyHeld()) ToggleOneButton();
  if (IsKeyPressed(KEY_F8)) SayWhere(*scene);
  if (!Gui->Dialog() && Focus::SettingsPressed()) OpenSettings();
  // A year's review waits for the village: never over a round.
  if (!Game && !Gui->Dialog() && Scene == scene) ShowYearReview();
  // A dialog still open when its screen has been replaced would act on a screen that is gone.
  if (Scene != scene && Gui->Dialog()) Gui->DropDialog();
  if (Scene != scene) Gui->WakeAt(Gui->Time());  // the new scene draws in the next frame
  Notice.Draw(*Gui);
  WatchSpeech();
  Gui->EndFrame();
  if (SaveDue) Save();
  if (left) {
    // A game opened again at once keeps its pictures: its new scene may hold them.
    if (Game != left) {
      const std::string house = left->House();
      Assets->Release(house.substr(0, house.rfind('/') + 1));
    }
    if (LeftGame == left) LeftGame = nullptr;
  }
}

void GameWindow::Save() {
  KeepBoard();
  // A failed write is retried by the next change or the exit; the notice shows meanwhile.
  if (Notice.Saved(Storage.Save(Data())) && Gui) Notice.Tell(*Gui);
  SaveDue = false;
}

void GameWindow::Dispose() {
  // Scenes go first: a game's scene may unload textures of its own.
  Scene.reset();
  Game = LeftGame = nullptr;
  Gui.reset();
  Sounds.reset();
  Voice.reset();
  if (Assets) Assets->Dispose();
  if (WindowOpen) CloseWindow();
  WindowOpen = false;
}

std::string GameWindow::SeasonText() const {
  return std::string(MemberName(Village().Season())) + ", year " + std::to_string(Village().Year());
}
