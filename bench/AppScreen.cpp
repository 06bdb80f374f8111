/*
 * Starts an App from a freshly written save and watches that save while a benchmark runs. Refresh
 * compares the file's stamp with the previous one to count saves. The window choice is shared by
 * the whole process: UseRealWindow has to come before the constructor and PointAt, which both read
 * it.
 */
#include "bench/AppScreen.h"

#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/Headless.h"
#include "village/SaveData.h"
#include "village/SaveStore.h"

namespace screens {

namespace {

struct RealWindow {
  bool Used = false;
  int Width = 0, Height = 0;
};

RealWindow& Real() {
  static RealWindow real;
  return real;
}

}  // namespace

void UseRealWindow(int width, int height) { Real() = {true, width, height}; }

AppScreen::AppScreen(const std::function<void(SaveData&)>& prepare) {
  SaveData data;
  data.Settings.Maximized = false;
  data.Settings.WindowWidth = Real().Used ? Real().Width : 1600;
  data.Settings.WindowHeight = Real().Used ? Real().Height : 1000;
  if (prepare) prepare(data);
  savePath_ = Folder.Path() / "save.json";
  if (!SaveStore(savePath_).Save(data)) throw std::runtime_error("cannot write the benchmark's save file");
  if (!Real().Used) {
    headless::Use(1600, 1000);
    headless::SetMonitor(2560, 1440);
  }
  App = std::make_unique<::App>(SaveStore(savePath_));
  App->Frame();
  // Taken after the first frame, so that a save written during start-up is not counted by Refresh.
  lastStamp_ = Stamp();
}

AppScreen::FileStamp AppScreen::Stamp() const {
  struct stat info {};
  if (::stat(savePath_.c_str(), &info) != 0) return {};
  return {static_cast<unsigned long long>(info.st_ino),
          static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

void AppScreen::Refresh() {
  const FileStamp now = Stamp();
  // Several writes between two calls add only one, since just the latest stamp is seen.
  if (!(now == lastStamp_)) ++saves_;
  lastStamp_ = now;
  if (OnRefresh) OnRefresh(*App);
}

// Ends the App while OnRefresh and the save path still exist; member order alone would destroy
// those first.
AppScreen::~AppScreen() { App.reset(); }

void AppScreen::StepRing() {
  App->Gui->SetScanSeconds(3.0f / 60);
  App->Gui->ResetScan();
}

void AppScreen::Open(std::string_view key) {
  for (const auto& game : App->Games) {
    if (game->Key() != key) continue;
    App->Play(*game);
    App->Frame();
    return;
  }
  throw std::runtime_error("the game is not installed: " + std::string(key));
}

void PointAt(float x, float y) {
  if (Real().Used) {
    // Canvas to window: the canvas is letterboxed into the window at one scale.
    const float scale = std::min(Real().Width / 1600.0f, Real().Height / 1000.0f);
    // In a 1920 x 1080 window the scale is min(1.2, 1.08) = 1.08, so canvas x 0 lands at (1920 -
    // 1728) / 2 = 96.
    x = (Real().Width - 1600 * scale) / 2 + x * scale;
    y = (Real().Height - 1000 * scale) / 2 + y * scale;
  }
  headless::SetMousePosition({x, y});
}

}  // namespace screens
