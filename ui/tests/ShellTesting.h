// Test support for the game window and the application: a throw-away save
// folder, a fake game with its scene, and clicks aimed at what the last frame
// drew. Header-only, so that the ui and app tests share it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Headless.h"
#include "ui/Gui.h"
#include "ui/IGame.h"
#include "ui/IScene.h"

namespace shelltest {

// A fresh folder under the system's temporary folder, removed with its content.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hollowmere-shell-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    Path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path Path;
};

// The whole file as text ("" when it is missing).
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scene that counts its frames and runs an optional action in each.
class FakeScene final : public IScene {
 public:
  int Frames = 0;
  std::function<void(Gui&)> OnFrame;
  void Frame(Gui& gui) override {
    ++Frames;
    if (OnFrame) OnFrame(gui);
  }
};

// A game that remembers how it was opened and answers SaveBoard with Board.
class FakeGame final : public IGame {
 public:
  explicit FakeGame(std::string key = "pairfinder", std::string title = "Pairfinder",
                    std::string house = "Images/Pairfinder/house.png")
      : GameKey(std::move(key)), GameTitle(std::move(title)), GameHouse(std::move(house)) {}

  std::string Key() const override { return GameKey; }
  std::string Title() const override { return GameTitle; }
  std::string House() const override { return GameHouse; }
  std::shared_ptr<IScene> Open(IGameHost& host, const std::optional<nlohmann::ordered_json>& board) override {
    Host = &host;
    OpenedWith = board;
    ++Opened;
    Scene = std::make_shared<FakeScene>();
    return Scene;
  }
  std::optional<nlohmann::ordered_json> SaveBoard() override { return Board; }

  std::string GameKey, GameTitle, GameHouse;
  std::optional<nlohmann::ordered_json> Board;       // what SaveBoard answers
  std::optional<nlohmann::ordered_json> OpenedWith;  // the board of the last Open
  IGameHost* Host = nullptr;
  std::shared_ptr<FakeScene> Scene;
  int Opened = 0;
};

// Whether the frame drew exactly this text.
inline bool Drew(const headless::Frame& frame, std::string_view text) {
  for (const headless::DrawCall& call : frame.OfKind(headless::DrawKind::Text))
    if (call.Text == text) return true;
  return false;
}

// The last text call of the frame with exactly this text, or none.
inline std::optional<headless::DrawCall> TextCall(const headless::Frame& frame, std::string_view text) {
  std::optional<headless::DrawCall> found;
  for (const headless::DrawCall& call : frame.OfKind(headless::DrawKind::Text))
    if (call.Text == text) found = call;
  return found;
}

// Puts the mouse on the middle of the text the last frame drew and presses the
// button for the next frame. False when the last frame drew no such text.
inline bool ClickText(std::string_view text) {
  std::optional<headless::DrawCall> call = TextCall(headless::LastFrame(), text);
  if (!call) return false;
  const Rectangle r = call->Screen;
  headless::SetMousePosition({r.x + r.width / 2, r.y + r.height / 2});
  headless::PressMouseButton(MOUSE_BUTTON_LEFT);
  return true;
}

}  // namespace shelltest
