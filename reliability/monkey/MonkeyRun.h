// One seeded monkey run: the whole application on the headless back end, a
// random player at the controls, and after every frame the village's
// invariants and the save file on disk checked against the data in memory.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"

struct MonkeyOptions {
  std::uint32_t Seed = 1;          // every choice of the run follows from it
  long long Frames = 5000;         // frames to run unless a fault stops the run
  std::filesystem::path Folder;    // an existing folder for the save file
  bool Trace = false;              // print every frame's input as it happens
  std::vector<GameFactory> Games;  // the games to host; none means the installed ones
};

struct MonkeyResult {
  std::optional<std::string> Fault;  // the first broken invariant, if any
  long long Frames = 0;              // frames run, the faulty one included
  std::deque<std::string> Recent;    // the inputs of the last frames, oldest first
  // What the run reached, for the summary line.
  std::map<std::string, long long> Reached;
};

// Runs the monkey for one seed. Never throws: an exception is a fault.
MonkeyResult RunMonkey(const MonkeyOptions& options);
