// The notice that tells the player, in plain words, when the save file was set
// aside, cannot be used, or cannot be written right now. It is a calm line
// under every screen: the design canvas shrinks a little to leave it room, so
// it covers nothing and blocks nothing.
#pragma once

#include <filesystem>
#include <string>

#include "ui/Gui.h"
#include "village/SaveOutcome.h"

class SaveNotice {
 public:
  // What the start did with the save file at path; shown for the whole run
  // (after a failed save, once a save succeeds again).
  void Started(LoadOutcome outcome, const std::filesystem::path& path);
  // The outcome of a save: a failure is shown until a save succeeds. True when
  // the text shown changed.
  bool Saved(SaveOutcome outcome);
  // After Saved changed the text: asks for the frame that shows it and says it
  // while speech is on; a save that works again after failing says so.
  void Tell(Gui& gui) const;
  // The text shown now; empty when there is nothing to tell.
  const std::string& Text() const { return failed_.empty() ? started_ : failed_; }

  // Before Gui::BeginFrame: keeps room below the canvas for the text (none without one).
  void Reserve(Gui& gui) const;
  // Draws the text in the room kept; after the scene, before Gui::EndFrame.
  void Draw(Gui& gui) const;

  // What the player is told about the start, for the save file at path; empty when all went well.
  static std::string ForStart(LoadOutcome outcome, const std::filesystem::path& path);
  // What the player is told about a failed save; empty for a save that was written, and for a
  // store that writes nothing in this run (the start's notice says so).
  static std::string ForSave(SaveFailure failure);
  // Said when a save works again after failing: the line under the screen goes away.
  static constexpr const char* SavedAgain = "Your progress is saved again.";

 private:
  std::string started_;
  std::string failed_;
};
