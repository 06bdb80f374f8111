#include "ui/GameWindow.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include "platform/Desktop.h"
#include "platform/raylib.h"
#include "ui/AssetFiles.h"
#include "ui/Theme.h"

GameWindow::GameWindow(SaveStore store, std::string_view title, std::string_view iconPath,
                       std::vector<AssetSource> sources)
    : Random(std::random_device{}()), Storage(std::move(store)) {
  AssetFiles files{std::span<const AssetSource>(sources)};
  // Loaded before the window exists: the window opens with the saved placement.
  Data = Storage.Load();
  OpenWindow(Data.Settings, title, files.Read(iconPath));
  try {
    Assets = std::make_unique<::Assets>(std::move(files));
  } catch (...) {
    Dispose();  // no destructor runs for a half-built window
    throw;
  }
  Gui = std::make_unique<::Gui>(*Assets, Theme::Scale(Data.Settings.TextSize),
                                Theme::ScanSeconds(Data.Settings.OneButton));
}

namespace {
volatile std::sig_atomic_t QuitAsked = 0;  // set by AskToQuit, possibly from a signal handler
}  // namespace

GameWindow::~GameWindow() { Dispose(); }

void GameWindow::AskToQuit() { QuitAsked = 1; }

void GameWindow::Run() {
  while (!QuitRequested && !QuitAsked && !WindowShouldClose()) Frame();
  RememberWindow();
  Save();
}

void GameWindow::Frame() {
  // A game left in an earlier frame: the village has been drawn once since.
  IGame* const left = LeftGame;
  if (IsKeyPressed(KEY_F11)) ToggleFullscreen();
  Gui->BeginFrame();
  // Held here so that a scene replaced during its own Frame lives until it returns.
  std::shared_ptr<IScene> scene = Scene;
  scene->Frame(*Gui);
  // A dialog still open when its screen has been replaced would act on a screen that is gone.
  if (Scene != scene && Gui->Dialog) {
    Gui->Dialog.reset();
    Gui->ResetScan();
  }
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
  Storage.Save(Data);  // a failed write is retried by the next change or the exit
  SaveDue = false;
}

void GameWindow::Dispose() {
  // Scenes go first: a game's scene may unload textures of its own.
  Scene.reset();
  Game = LeftGame = nullptr;
  Gui.reset();
  if (Assets) Assets->Dispose();
  if (WindowOpen) CloseWindow();
  WindowOpen = false;
}

std::string GameWindow::SeasonText() const {
  return std::string(MemberName(Data.Village.Season())) + ", year " + std::to_string(Data.Village.Year());
}
