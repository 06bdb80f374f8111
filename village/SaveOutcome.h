#pragma once

// What became of the save file at start-up, so that the player can be told.
enum class LoadOutcome {
  Read,                // read as it was, or there was no file yet
  ReadFromNewer,       // read, from a newer version of the game: what this one does not know is kept
  SetAsideBroken,      // did not parse: copied to Path + ".broken"
  SetAsideTooLarge,    // over the reading limit: moved to Path + ".broken", unread
  SetAsideUnreadable,  // a file that could not be read: moved to Path + ".unreadable"
  FolderInTheWay,      // a folder at Path: left untouched, and nothing is written in this run
  NotAPlainFile,       // a device, FIFO or socket at Path: likewise
  Unreachable,         // Path cannot be looked at (a link loop, a folder without access): likewise
  KeptInPlace,         // unusable and could not be set aside: left untouched, nothing is written
};

// Why a save was not written.
enum class SaveFailure {
  None,          // written
  DiskFull,      // no space left, or over a quota
  ReadOnly,      // a read-only file system
  NoPermission,  // the folder or file may not be written
  InTheWay,      // a folder or a file stands where the save or its folder goes
  TooLarge,      // the text is larger than the next start would read
  NotThisRun,    // the store writes nothing in this run (see LoadOutcome)
  DiskError,     // any other input/output error
};

// The result of one save: true when written, else why not.
struct SaveOutcome {
  SaveFailure Failure = SaveFailure::None;
  explicit operator bool() const { return Failure == SaveFailure::None; }
  bool operator==(const SaveOutcome&) const = default;
};
