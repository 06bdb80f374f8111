// A screen of the real application for the screen benchmarks: the App with
// its installed games on a headless 1600 x 1000 window (or, after
// UseRealWindow, a real window of the size given), started on a save written
// for the occasion in a throw-away folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "app/App.h"
#include "bench/ScratchFolder.h"
#include "bench/ScreenBench.h"

struct SaveData;

namespace screens {

class AppScreen final : public ScreenRun {
 public:
  // Writes a save (a new one changed by `prepare`, window 1600 x 1000 or the
  // real window's size, not maximized), starts the App on it and runs one frame.
  explicit AppScreen(const std::function<void(SaveData&)>& prepare = {});
  ~AppScreen() override;

  void Frame() override { App->Frame(); }
  void Refresh() override;
  void StepRing() override;
  int Saves() const override { return saves_; }

  // Opens the installed game with this key ("jadestack", ...) and runs its first frame.
  void Open(std::string_view key);

  ScratchFolder Folder;
  std::unique_ptr<::App> App;
  std::function<void(::App&)> OnRefresh;  // what Refresh does besides watching the save

 private:
  // The save file's identity: each write replaces it with a new file.
  struct FileStamp {
    unsigned long long Inode = 0;
    long long Nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
  };
  FileStamp Stamp() const;
  std::filesystem::path savePath_;
  FileStamp lastStamp_{};
  int saves_ = 0;
};

// Screens made from now on open a real window of this size instead of the headless one.
void UseRealWindow(int width, int height);

// Puts the mouse on a canvas point (in the headless window, as large as the canvas).
void PointAt(float x, float y);

}  // namespace screens
