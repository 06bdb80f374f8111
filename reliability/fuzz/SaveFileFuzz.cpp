// Fuzzes the save file reader: whatever it accepts must write and read back equal, survive every
// kind of game message and building, and still write and read back equal afterwards.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reliability/fuzz/FuzzCheck.h"
#include "village/BuildingKind.h"
#include "village/Buildings.h"
#include "village/SaveFormat.h"

namespace {

using fuzzcheck::Require;

void RequireRoundTrip(const SaveData& data, const char* property) {
  const std::string text = SaveFormat::Write(data);
  const auto again = SaveFormat::Read(text);
  Require(again.has_value() && *again == data, property);
  Require(SaveFormat::Write(*again) == text, "the written text is stable");
}

// Every message a game can send, carrying the largest amounts a message may hold.
std::vector<GameMessage> Messages() {
  ResourceBag most;
  for (const Resource kind : AllMembers<Resource>()) most.Add(kind, 2147483647);
  ResourceBag one = ResourceBag::Of({{Resource::Bamboo, 1}});
  return {Earned{most}, Earned{one}, TakenBack{one}, TakenBack{most}, RoundFinished{most}, BoardChanged{}};
}

void PlayOnce(const SaveData& loaded) {
  for (const GameMessage& message : Messages()) {
    SaveData data = loaded;
    (void)data.Village.Apply(message);  // applied or refused, the checks below hold either way
    for (const Resource kind : AllMembers<Resource>()) {
      if (std::holds_alternative<TakenBack>(message)) {
        Require(data.Village.Resources.Count(kind) >= std::min(0, loaded.Village.Resources.Count(kind)),
                "a take-back never drives a count further below zero");
      }
    }
    RequireRoundTrip(data, "a village after a message writes and reads back equal");
  }
  for (std::size_t kind = 0; kind < Buildings::All().size(); ++kind) {
    SaveData data = loaded;
    data.Village.TryBuild(static_cast<BuildingKind>(kind), 0);
    data.Village.TryRankUp();
    (void)VillageHelp::Of(data.Village);
    (void)data.Village.RankProgress();
    RequireRoundTrip(data, "a village after building writes and reads back equal");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto read = SaveFormat::Read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) return 0;
  RequireRoundTrip(*read, "an accepted save writes and reads back equal");
  read->Repair();
  RequireRoundTrip(*read, "a repaired save writes and reads back equal");
  PlayOnce(*read);
  return 0;
}
