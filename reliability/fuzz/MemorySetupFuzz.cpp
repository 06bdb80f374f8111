// Fuzzes the reader of Pairfinder's remembered choices: the setup it gives (always repaired)
// writes and reads back equal, survives every change the setup menu offers, and deals a round
// that is valid and writes and reads back equal.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "pairfinder/core/MemorySave.h"
#include "reliability/fuzz/FuzzCheck.h"

namespace {

using fuzzcheck::Require;
using pairfinder::MemoryRound;
using pairfinder::MemorySetup;
namespace MemorySave = pairfinder::MemorySave;

void RequireRoundTrip(const MemorySetup& setup, const char* property) {
  Require(MemorySave::ReadSetup(MemorySave::Write(setup)) == setup, property);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto choices = fuzzcheck::ParseBoard(data, size);
  if (!choices) return 0;
  const MemorySetup read = MemorySave::ReadSetup(choices);
  RequireRoundTrip(read, "read choices write and read back equal");

  std::mt19937 random = fuzzcheck::RandomFor(data, size);
  const std::vector<std::function<void(MemorySetup&)>> steps{
      [](MemorySetup&) {},
      [](MemorySetup& s) { s.AddPlayer(); },
      [](MemorySetup& s) { s.RemovePlayer(0); },
      [](MemorySetup& s) { s.ChangeLook(s.Players.size() - 1); },
      [&](MemorySetup& s) { s.SurpriseMe(random); },
  };
  const VillageHelp help = fuzzcheck::GenerousHelp();
  for (const auto& step : steps) {
    MemorySetup setup = read;
    step(setup);
    RequireRoundTrip(setup, "changed choices write and read back equal");
    const MemoryRound round = MemoryRound::Start(setup, help, random);
    Require(round.IsValid(), "a round dealt from read choices is valid");
    const auto again = MemorySave::ReadRound(MemorySave::Write(round));
    Require(again.has_value() && *again == round, "a round dealt from read choices writes and reads back equal");
  }
  return 0;
}
