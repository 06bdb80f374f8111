// The speech-dispatcher client against services that are not there or never
// answer: it gives up within its patience, and no call waits for the service.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Speech.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double Patience = 0.3;
constexpr auto AtOnce = std::chrono::milliseconds(50);
constexpr auto Decided = std::chrono::seconds(3);

// A unix socket that takes connections (the kernel queues them) and never says a word.
struct SilentService {
  int Socket = -1;
  explicit SilentService(const std::string& path) {
    Socket = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    EXPECT_EQ(bind(Socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(listen(Socket, 8), 0);
  }
  ~SilentService() { close(Socket); }
  SilentService(const SilentService&) = delete;
  SilentService& operator=(const SilentService&) = delete;
};

struct Case {
  const char* Name;
  bool Listening;  // a socket is there and takes the connection, but never answers
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

class SpeechDispatcherWithout : public testing::TestWithParam<Case> {};

TEST_P(SpeechDispatcherWithout, GivesUpWithinItsPatienceAndNeverWaits) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("speech-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "speechd.sock").string();
  std::optional<SilentService> service;
  if (GetParam().Listening) service.emplace(path);
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + path).c_str(), 1);

  const auto start = Clock::now();
  auto voice = platform::OpenSpeechDispatcher(Patience, false);
  voice->Say("Plot 7, empty", platform::SpeechKind::Move);
  voice->Say("+2 Water", platform::SpeechKind::Event);
  EXPECT_LT(Clock::now() - start, AtOnce);

  platform::SpeechState state = voice->State();
  while (state == platform::SpeechState::Opening && Clock::now() - start < Decided) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state = voice->State();
  }
  EXPECT_EQ(state, platform::SpeechState::Missing);
  EXPECT_LT(Clock::now() - start, Decided);
  // No service is told at once; one that never answers, by the patience.
  if (GetParam().Listening) {
    EXPECT_GE(Clock::now() - start, std::chrono::duration<double>(Patience));
  } else {
    EXPECT_LT(Clock::now() - start, std::chrono::duration<double>(Patience));
  }

  const auto closing = Clock::now();
  voice->Say("Hint, 3 left", platform::SpeechKind::Event);
  voice.reset();
  EXPECT_LT(Clock::now() - closing, AtOnce);
  unsetenv("SPEECHD_ADDRESS");
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Services, SpeechDispatcherWithout,
                         testing::Values(Case{"NoService", false}, Case{"ServiceThatNeverAnswers", true}));

}  // namespace
