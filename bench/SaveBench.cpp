// Saving a typical save (the full village and three unfinished boards): the
// text alone, the text written through a temporary file without the disk
// sync, and the store's real durable save with it.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "app/VillageScene.h"
#include "bench/AppScreen.h"
#include "bench/TypicalPlay.h"
#include "village/Buildings.h"
#include "village/SaveData.h"
#include "village/SaveFormat.h"
#include "village/SaveStore.h"

namespace {

// The store's steps without its two fsync calls: a new temporary file
// renamed over the save.
bool WriteWithoutSync(const std::filesystem::path& path, const std::string& text) {
  const std::string tmp = path.string() + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && written && std::rename(tmp.c_str(), path.c_str()) == 0;
}

void Serialize(benchmark::State& state) {
  std::mt19937 random(5);
  const SaveData data = typical::FullSave(random);
  for (auto _ : state) benchmark::DoNotOptimize(SaveFormat::Write(data));
  state.counters["bytes"] = static_cast<double>(SaveFormat::Write(data).size());
}

// The folder the unsynced save is written in: a RAM file system for the
// program's own cost, or the temporary folder on the disk. On ext4 a rename
// over an existing file makes the kernel write the new file's data out first
// (auto_da_alloc), a sync in all but name, which the disk variant shows.
void WriteUnsynced(benchmark::State& state, bool onDisk) {
  std::mt19937 random(5);
  const SaveData data = typical::FullSave(random);
  const bool ram = !onDisk && std::filesystem::is_directory("/dev/shm");
  screens::ScratchFolder folder(ram ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path());
  const std::filesystem::path path = folder.Path() / "save.json";
  for (auto _ : state) {
    if (!WriteWithoutSync(path, SaveFormat::Write(data))) state.SkipWithError("the save could not be written");
  }
}

void WriteSynced(benchmark::State& state) {
  std::mt19937 random(5);
  const SaveData data = typical::FullSave(random);
  screens::ScratchFolder folder;
  SaveStore store(folder.Path() / "save.json");
  for (auto _ : state) {
    if (!store.Save(data)) state.SkipWithError("the save could not be written");
  }
}

// Counts the save files the village writes: none in idle frames, one in the
// frame that places a building.
void Written(benchmark::State& state) {
  constexpr int IdleFrames = 120;
  for (auto _ : state) {
    screens::AppScreen run([](SaveData& data) {
      data.Village = typical::FullVillage();
      data.Village.Plots[3].reset();
    });
    auto& village = dynamic_cast<VillageScene&>(*run.App->Scene);
    screens::PointAt(500, 600);
    const int start = run.Saves();
    for (int i = 0; i < IdleFrames; ++i) {
      run.Refresh();
      run.Frame();
    }
    run.Refresh();
    const int idle = run.Saves() - start;
    village.OnBuildingClicked(Buildings::Get(BuildingKind::Fence));
    village.OnPlotClicked(3);
    run.Frame();
    run.Refresh();
    state.counters["idle_saves"] = idle;
    state.counters["change_saves"] = run.Saves() - start - idle;
  }
}

}  // namespace

BENCHMARK(Written)->Name("Save/Written")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Serialize)->Name("Save/Serialize")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteUnsynced, ram, false)
    ->Name("Save/WithoutSync/RamDisk")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WriteUnsynced, disk, true)
    ->Name("Save/WithoutSync/Disk")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(WriteSynced)->Name("Save/WithSync")->Unit(benchmark::kMillisecond)->UseRealTime();
