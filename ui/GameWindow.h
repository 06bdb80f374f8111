// The game window: owns the save data, the asset cache, the interface and the
// current scene for the whole run, runs the frame loop, places the window, hosts
// the games (IGameHost) and shows the settings dialog. It knows nothing of the
// village screen or the individual games: the application derives from it and
// supplies DrawHeader and Leave.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/AssetSource.h"
#include "platform/Speech.h"
#include "ui/Assets.h"
#include "ui/Gui.h"
#include "ui/IGame.h"
#include "ui/IGameHost.h"
#include "ui/IScene.h"
#include "ui/SaveNotice.h"
#include "ui/Sounds.h"
#include "village/SaveStore.h"

class Records;
class VillageState;
enum class ScanSpeed;
struct SaveData;
struct Settings;

// The application id the desktop groups the window under.
inline constexpr const char* WindowAppId = "io.github.hollowmere.hollowmere";

class GameWindow : public IGameHost {
 public:
  // Start-up: loads the save, opens the window with the saved placement, loads
  // the fonts and symbols from the sources (in lookup order: the first source
  // holding a path wins) and creates the interface. Throws AssetMissing for a
  // missing icon, font or symbol and std::runtime_error when no window opens.
  GameWindow(SaveStore store, std::string_view title, std::string_view iconPath, std::vector<AssetSource> sources);
  // Unloads the assets and closes the window (Dispose).
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // ---- Fields ----------------------------------------------------------------------
  std::mt19937 Random;               // the one generator of the process; the games draw from it
  SaveStore Storage;                 // where the save file is read and written
  std::unique_ptr<::Assets> Assets;  // fonts, symbols and the picture cache
  std::unique_ptr<::Gui> Gui;        // the interface, one per window
  std::unique_ptr<::Sounds> Sounds;  // the sounds and the audio device, one per window
  std::shared_ptr<IScene> Scene;     // draws and handles input this frame
  IGame* Game = nullptr;             // the game being played; none in the village
  IGame* LeftGame = nullptr;         // the game just left; its pictures go after the next frame
  bool SaveDue = false;              // write the save file at the end of this frame
  bool QuitRequested = false;        // "Save and quit": the loop ends after this frame
  SaveNotice Notice;                 // tells the player what became of the save file
  // The speech service while speech is on (ui/GameWindowSpeech.cpp).
  std::unique_ptr<platform::Speech> Voice;

  // ---- The save --------------------------------------------------------------------
  // Everything that is saved (village/SaveData.h). This header reaches neither it
  // nor the settings, so that a change to them rebuilds only what reads them; the
  // village and the records, which most screens read, have accessors of their own.
  SaveData& Data() { return *Saved; }
  const SaveData& Data() const { return *Saved; }
  // The village, part of Data.
  VillageState& Village();
  const VillageState& Village() const;
  // What the player achieved, part of Data.
  ::Records& Records();
  const ::Records& Records() const;

  // ---- Frame loop ------------------------------------------------------------------
  // Runs frames until the window is closed or quitting was asked; then remembers
  // the window's placement and saves once more. Between frames it waits for
  // what the last frame asked for (WaitForNextFrame).
  void Run();
  // Returns when the next frame is due: at once after a frame that saw an input
  // or window event, or when one came while it was drawn; else at the earliest
  // time the last frame asked for (Gui::NextWake); with no such time, only at
  // the next event. Also returns when the loop is ending.
  void WaitForNextFrame();
  // Asks the running loop to end after its current frame, as "Save and quit"
  // does. Safe to call from any thread and from a signal handler; a waiting
  // loop sees it when its wait ends (platform/StopSignals.h ends it at once).
  static void AskToQuit();
  // One frame: F11, the interface frame around the scene, the due save, the
  // release of a left game's pictures. Run calls it; tests drive it directly.
  void Frame();
  // Collects the current game's board and writes the save file; a failed write
  // is told by the notice until a save succeeds, and the next change or the
  // exit tries again.
  void Save();
  // Unloads every asset, then closes the window; safe to call twice.
  void Dispose();

  // ---- Window placement ------------------------------------------------------------
  // Creates the window at the saved size, sets its icon from PNG bytes, fits it
  // to the monitor and makes it full screen or maximized as saved.
  void OpenWindow(const ::Settings& settings, std::string_view title, std::span<const unsigned char> icon);
  // Shrinks and centres a window too large for its monitor.
  void FitToMonitor();
  // Switches borderless full screen on or off and marks the save as due.
  void ToggleFullscreen();
  // Copies the windowed size and maximized state into the settings (not while full screen).
  void RememberWindow();

  // ---- Sound -----------------------------------------------------------------------
  // Opens the audio device and loads the sounds, at the volume saved.
  void StartSound();
  // Turns the volume a step up, from the loudest to Off, and marks the save as due.
  void StepVolume();
  // Turns the ring's tick on or off and marks the save as due.
  void ToggleRingTick();

  // ---- Speech (ui/GameWindowSpeech.cpp) ----------------------------------------------
  // Opens the speech service when the "Speech" setting is on, lets it go when off.
  void StartSpeech();
  // Turns speech on or off (F9, the settings row), says so and marks the save as due.
  void ToggleSpeech();
  // Tells the player once, in the notice band, that no speech service answered;
  // speech is silent from then on. Asks for frames while the service is opening.
  void WatchSpeech();
  // Says where the player is (F8): the screen's own account, the season and the store.
  void SayWhere(const IScene& scene);

  // ---- Hosting ---------------------------------------------------------------------
  // Opens a game from the village with its saved board, if any.
  void Play(IGame& game);
  // Whether the save holds an unfinished board of the game.
  bool HasUnfinishedRound(const IGame& game) const;
  // Stores the current game's board in the save data, or drops it when it has none.
  void KeepBoard();

  VillageHelp Help() const override;
  const std::map<Resource, int>& Store() const override;
  std::optional<nlohmann::ordered_json> Choices() const override;
  void Choices(std::optional<nlohmann::ordered_json> value) override;
  bool Accepts(const GameMessage& message) const override;
  Delivery Send(const GameMessage& message) override;
  void OpenSettings() override;
  std::string NewBestLine() const override;
  // Shows the records screen (ui/RecordsScreen) in place of the current scene, which "Back" brings back.
  void OpenRecords() override;
  // Shows the review of the year that ended, once, when the village is shown with no dialog open.
  void ShowYearReview();
  // Turns one-button play off, or on at the speed it last ran at, and says so in
  // a notice that names the gesture (holding Space or Enter does it).
  void ToggleOneButton();
  // Sets one-button play's speed (Off for off) and applies it at once.
  void SetOneButton(ScanSpeed speed);
  // Hands the pace settings (dwell, extra first time, acceptance delay, hold,
  // passes, late grace, reduced motion) to the interface.
  void ApplyPace();
  // The second settings page with the pace settings.
  void OpenPaceSettings();
  // Shows the open settings (if they are open) anew, on the same row: a change
  // made outside them (the hold, F11) reads in their labels at once.
  void RefreshOpenSettings();

  // "{season}, year {year}" for the village's seasons played ("Spring, year 1").
  std::string SeasonText() const;

 private:
  // Whether the loop ends: "Save and quit", AskToQuit or the window's close button.
  bool Ending() const;
  std::unique_ptr<SaveData> Saved;  // what Data reads
  bool WindowOpen = false;
  std::string NewBests;     // the new-best line of the last round's end
  bool SpeechTold = false;  // the player knows whether the speech service answered
};
