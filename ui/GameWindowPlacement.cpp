// Opening the window and keeping its size, maximized state and full screen
// across a toggle and across runs.
#include <stdexcept>
#include <string>

#include "platform/Desktop.h"
#include "platform/raylib.h"
#include "ui/GameWindow.h"
#include "village/SaveData.h"
#include "village/WindowSize.h"

void GameWindow::OpenWindow(const ::Settings& settings, std::string_view title, std::span<const unsigned char> icon) {
  SetTraceLogLevel(LOG_WARNING);
  // raylib reads these flags when it creates the window, so they come before InitWindow.
  SetConfigFlags(FLAG_WINDOW_RESIZABLE | FLAG_MSAA_4X_HINT | FLAG_VSYNC_HINT);
  SetWindowAppId(WindowAppId);
  const std::string name(title);
  // The file may hold any size: one the window system cannot make would end every start.
  const Vector2 monitor = GetStartMonitorSize();
  const WindowSize size = WindowSizes::Opening(settings, {static_cast<int>(monitor.x), static_cast<int>(monitor.y)});
  InitWindow(size.Width, size.Height, name.c_str());
  if (!IsWindowReady()) throw std::runtime_error(std::string("Cannot open the game window: ") + GetWindowInitError());
  // Set only once the window is ready, because Dispose closes the window by this flag.
  WindowOpen = true;
  SetWindowMinSize(WindowSizes::Smallest.Width, WindowSizes::Smallest.Height);
  // raylib's default exit key is Escape, which here closes dialogs and must not end the loop.
  SetExitKey(KEY_NULL);
  SetTargetFPS(60);
  Image image = LoadImageFromMemory(".png", icon.data(), static_cast<int>(icon.size()));
  SetWindowIcon(image);
  UnloadImage(image);
  // Fitted while still windowed. When both states are saved, full screen wins and ToggleFullscreen
  // maximizes on leaving it.
  FitToMonitor();
  if (settings.Fullscreen)
    ToggleBorderlessWindowed();
  else if (settings.Maximized)
    MaximizeWindow();
}

void GameWindow::FitToMonitor() {
  const int monitor = GetCurrentMonitor();
  const int mw = GetMonitorWidth(monitor);
  const int mh = GetMonitorHeight(monitor);
  if (mw == 0) return;
  const WindowSize window{GetScreenWidth(), GetScreenHeight()};
  const WindowSize fitted = WindowSizes::FittedToMonitor(window, {mw, mh});
  if (fitted == window) return;
  const int width = fitted.Width, height = fitted.Height;
  SetWindowSize(width, height);
  const Vector2 origin = GetMonitorPosition(monitor);
  // The origin places it on its own monitor: 1600 wide on a 1920 monitor starting at x 1920 gives
  // 160 + 1920 = 2080.
  SetWindowPosition((mw - width) / 2 + static_cast<int>(origin.x), (mh - height) / 2 + static_cast<int>(origin.y));
}

void GameWindow::ToggleFullscreen() {
  // Must come before the switch and the flag's flip: on entering it records the windowed size, on
  // leaving it returns early because Fullscreen is still set.
  RememberWindow();
  ToggleBorderlessWindowed();
  ::Settings& settings = Data().Settings;
  settings.Fullscreen = !settings.Fullscreen;
  if (!settings.Fullscreen && settings.Maximized) MaximizeWindow();
  SaveDue = true;
}

void GameWindow::RememberWindow() {
  ::Settings& settings = Data().Settings;
  if (settings.Fullscreen) return;
  settings.Maximized = IsWindowMaximized();
  // The stored width and height stay those of the last unmaximized window, not the maximized one.
  if (settings.Maximized) return;
  settings.WindowWidth = GetScreenWidth();
  settings.WindowHeight = GetScreenHeight();
}
