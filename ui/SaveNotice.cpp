/*
 * Words what happened to the save file and shows it in a band below the canvas. The start's text
 * and the latest save failure are kept apart, and a failure hides the start's text until a save
 * succeeds. Saved reports whether the failure text changed, and Tell follows such a change. On
 * each frame Reserve must set the footer before Draw uses it, and both wrap the text with the same
 * size and width so that the lines fill the room kept.
 */
#include "ui/SaveNotice.h"

#include <algorithm>
#include <cmath>

#include "ui/Theme.h"

namespace {

constexpr float TextBase = 24;  // font size before the text-size scale
constexpr float Padding = 12;   // above and below the text
// The text keeps to the canvas from 32 to 1568, though the band behind it spans the window.
constexpr float Left = 32, Width = 1536;

// Rounded up to a whole unit, and shared by Reserve and Draw so that both reckon the same height.
float LineHeight(const Gui& gui) { return std::ceil(gui.LineHeight(TextBase)); }

// "save.json" + ".broken": the name of the copy next to the save file.
std::string Beside(const std::filesystem::path& path, const char* suffix) { return path.filename().string() + suffix; }

}  // namespace

std::string SaveNotice::ForStart(LoadOutcome outcome, const std::filesystem::path& path) {
  const std::string where = path.string();
  switch (outcome) {
    case LoadOutcome::Read: return "";
    case LoadOutcome::ReadFromNewer:
      return "This save comes from a newer version of Hollowmere. It plays here, and what only the newer version "
             "knows is kept for it.";
    case LoadOutcome::SetAsideBroken:
      // The suffix is only put into words here; no file is renamed. For "save.json" the player
      // reads "save.json.broken".
      return "Your old save could not be read. It is kept as " + Beside(path, ".broken") + ", next to the new one.";
    case LoadOutcome::SetAsideTooLarge:
      return "Your old save was too large to read. It is kept as " + Beside(path, ".broken") + ", next to the new one.";
    case LoadOutcome::SetAsideUnreadable:
      return "Your old save could not be opened. It is kept as " + Beside(path, ".unreadable") +
             ", next to the new one.";
    case LoadOutcome::FolderInTheWay:
      return "Your progress can't be saved in this game: " + where +
             " is a folder, not a save file. The folder is left as it is.";
    case LoadOutcome::NotAPlainFile:
      return "Your progress can't be saved in this game: " + where + " is not an ordinary file. It is left as it is.";
    case LoadOutcome::Unreachable:
      return "Your progress can't be saved in this game: " + where + " cannot be reached. Nothing there is changed.";
    case LoadOutcome::KeptInPlace:
      return "Your old save could not be read or set aside, so this game will not be saved. It stays as it was, at " +
             where + ".";
  }
  return "";
}

std::string SaveNotice::ForSave(SaveFailure failure) {
  // The reason is a clause without a capital or full stop, because it lands in the middle of a
  // sentence.
  const auto rightNow = [](const char* why) {
    return std::string("Your progress can't be saved right now: ") + why + ". The game will keep trying.";
  };
  switch (failure) {
    case SaveFailure::None:
    // An empty text counts as no failure, so the start's notice, if there is one, shows through.
    case SaveFailure::NotThisRun: return "";
    case SaveFailure::DiskFull: return rightNow("the disk is full");
    case SaveFailure::ReadOnly: return rightNow("the disk is read-only");
    case SaveFailure::NoPermission: return rightNow("the game may not write in its folder");
    case SaveFailure::InTheWay: return rightNow("something else is in the way of the save file");
    case SaveFailure::TooLarge: return rightNow("the save has grown too large");
    case SaveFailure::DiskError: return rightNow("the disk reported an error");
  }
  return "";
}

void SaveNotice::Started(LoadOutcome outcome, const std::filesystem::path& path) { started_ = ForStart(outcome, path); }

bool SaveNotice::Saved(SaveOutcome outcome) {
  std::string failed = ForSave(outcome.Failure);
  // Texts are compared, so a failure that repeats is not announced again. Disk full, disk full,
  // read-only, success returns true, false, true, true.
  if (failed == failed_) return false;
  failed_ = std::move(failed);
  return true;
}

void SaveNotice::Tell(Gui& gui) const {
  gui.WakeAt(gui.Time());
  // An empty failure text means "working again" only just after Saved returned true; called at
  // another time, this would announce a recovery that didn't happen.
  gui.Say(failed_.empty() ? SavedAgain : failed_);
}

void SaveNotice::Reserve(Gui& gui) const {
  const std::string& text = Text();
  if (text.empty()) {
    // Gives back the room that an earlier notice had taken.
    gui.SetFooter(0);
    return;
  }
  const auto lines = static_cast<float>(gui.Wrap(text, TextBase, Width, false).size());
  // Two wrapped lines take 24 for the padding plus two line heights.
  gui.SetFooter(2 * Padding + lines * LineHeight(gui));
}

void SaveNotice::Draw(Gui& gui) const {
  const std::string& text = Text();
  // A text that arrived after Reserve ran has no room in this frame and waits for the next.
  if (text.empty() || gui.Footer() <= 0) return;
  // The band runs under the whole window width, margins included, down to the window's bottom edge.
  const float zoom = gui.Camera().zoom;
  // Turns window pixels back into canvas units by undoing the camera's offset and zoom. With an
  // offset of 80, a zoom of 0.5 and a window 960 wide, the band runs from -160 to 1760.
  const float left = -gui.Camera().offset.x / zoom;
  const float right = (static_cast<float>(GetScreenWidth()) - gui.Camera().offset.x) / zoom;
  const float bottom = (static_cast<float>(GetScreenHeight()) - gui.Camera().offset.y) / zoom;
  const float top = Gui::CanvasHeight;
  // The band is at least as tall as the footer, even where the window's edge comes out higher.
  DrawRectangleRec({left, top, right - left, std::max(bottom, top + gui.Footer()) - top}, Theme::Paper);
  DrawRectangleRec({left, top, right - left, 2}, Theme::Edge);
  float y = top + Padding;
  for (const std::string& line : gui.Wrap(text, TextBase, Width, false)) {
    gui.Text(gui.Assets().Regular, line, {Left, y}, gui.FitSize(gui.Assets().Regular, line, TextBase, Width),
             Theme::Ink);
    // The step stays the same when FitSize has shrunk a line, which keeps to the height Reserve
    // counted.
    y += LineHeight(gui);
  }
}
