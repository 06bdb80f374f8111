// The speech-dispatcher client against services that are not there or never
// answer: it gives up within its patience, and no call waits for the service.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Speech.h"

namespace {

using Clock = std::chrono::steady_clock;
// In seconds, as the duration<double> comparisons below show.
constexpr double Patience = 0.3;
// Far below Patience, so a call that sat out the patience would break this limit.
constexpr auto AtOnce = std::chrono::milliseconds(50);
// Ends the polling loops, so that a client stuck in Opening fails the test instead of hanging it.
constexpr auto Decided = std::chrono::seconds(3);

// A unix socket that takes connections (the kernel queues them) and never says a word.
struct SilentService {
  int Socket = -1;
  explicit SilentService(const std::string& path) {
    Socket = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy writes no terminating zero. The zeroed address and the byte held back from the length
    // supply it.
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    EXPECT_EQ(bind(Socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Nothing calls accept here, yet a client's connect succeeds once the socket listens, and its
    // reads then find nothing.
    EXPECT_EQ(listen(Socket, 8), 0);
  }
  ~SilentService() { close(Socket); }
  // A copy would close the same descriptor a second time.
  SilentService(const SilentService&) = delete;
  SilentService& operator=(const SilentService&) = delete;
};

struct Case {
  const char* Name;
  bool Listening;  // a socket is there and takes the connection, but never answers
};

// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

class SpeechDispatcherWithout : public testing::TestWithParam<Case> {};

TEST_P(SpeechDispatcherWithout, GivesUpWithinItsPatienceAndNeverWaits) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("speech-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "speechd.sock").string();
  std::optional<SilentService> service;
  // Without the service no socket file exists at the path, so connecting has nothing to reach.
  if (GetParam().Listening) service.emplace(path);
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + path).c_str(), 1);

  const auto start = Clock::now();
  auto voice = platform::OpenSpeechDispatcher(Patience, false);
  voice->Say("Plot 7, empty", platform::SpeechKind::Move);
  voice->Say("+2 Water", platform::SpeechKind::Event);
  // Covers opening and both calls to Say, made while the service is absent or silent.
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
    // A lower bound too: giving up on a silent service before the patience has run out is also
    // wrong.
    EXPECT_GE(Clock::now() - start, std::chrono::duration<double>(Patience));
  } else {
    EXPECT_LT(Clock::now() - start, std::chrono::duration<double>(Patience));
  }

  // Speaking to a service already found missing and destroying the voice must both return without
  // waiting.
  const auto closing = Clock::now();
  voice->Say("Hint, 3 left", platform::SpeechKind::Event);
  voice.reset();
  EXPECT_LT(Clock::now() - closing, AtOnce);
  unsetenv("SPEECHD_ADDRESS");
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Services, SpeechDispatcherWithout,
                         testing::Values(Case{"NoService", false}, Case{"ServiceThatNeverAnswers", true}));

// A service that answers every command as speech-dispatcher does and keeps
// what each connection sent, by the connection's name ("moves", "events").
class AnsweringService {
 public:
  // Borrows SilentService for the listening socket and adds the answers. The thread starts in the
  // constructor's body, when all members it uses already exist.
  explicit AnsweringService(const std::string& path) : Listening(path) {
    Acceptor = std::thread([this] {
      // Two connections are expected, one for moves and one for events, and each gets its own
      // thread.
      for (int i = 0; i < 2; ++i) {
        const int client = accept(Listening.Socket, nullptr, nullptr);
        if (client < 0) return;
        Clients.emplace_back([this, client] { Serve(client); });
      }
    });
  }
  ~AnsweringService() {
    // Wakes an accept that still waits, which then fails and ends the acceptor. That thread is
    // joined first because it alone adds to Clients. Each client thread ends when its peer closes,
    // so the voice must be gone before the service.
    shutdown(Listening.Socket, SHUT_RDWR);
    Acceptor.join();
    for (std::thread& client : Clients) client.join();
  }
  AnsweringService(const AnsweringService&) = delete;
  AnsweringService& operator=(const AnsweringService&) = delete;

  // The lines a connection sent, once `count` of them have come (or after a second).
  std::vector<std::string> Sent(const std::string& connection, std::size_t count) {
    std::unique_lock lock(Lock);
    // The lock is held whenever the condition runs. On a timeout the lines received so far are
    // returned, so the comparison in the test shows what is absent.
    Arrived.wait_for(lock, std::chrono::seconds(1), [&] { return Lines[connection].size() >= count; });
    return Lines[connection];
  }

 private:
  void Serve(int client) {
    std::string name, buffer;
    bool data = false;
    char chunk[512];
    for (;;) {
      const ssize_t got = read(client, chunk, sizeof chunk);
      if (got <= 0) break;
      buffer.append(chunk, static_cast<std::size_t>(got));
      // One read may bring several lines or only part of one. Complete lines are taken off the
      // front and the rest waits for the next read.
      for (std::size_t end; (end = buffer.find("\r\n")) != std::string::npos;) {
        const std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 2);
        std::string answer = "200 OK\r\n";
        if (line.starts_with("SET SELF CLIENT_NAME")) {
          // A line ending in :moves" leaves moves" after the last colon, and dropping the quote
          // gives the key used in Lines.
          name = line.substr(line.rfind(':') + 1);
          name.pop_back();  // the closing quote
          answer = "208 OK CLIENT NAME SET\r\n";
        } else if (line == "speak" || line == "SPEAK") {
          // From here to the line with a single dot the client sends text, which gets no answer of
          // its own.
          data = true;
          answer = "230 OK RECEIVING DATA\r\n";
        } else if (data && line == ".") {
          data = false;
          answer = "225-1\r\n225 OK MESSAGE QUEUED\r\n";
        } else if (data) {
          answer.clear();
        }
        {
          const std::lock_guard lock(Lock);
          // Keeps just what the test compares: the naming line, the speak command and the closing
          // dot are left out. The line is stored before its answer is written, so a client that
          // has its answer can rely on the line being there.
          if (!line.starts_with("SET SELF CLIENT_NAME") && line != "speak" && line != "SPEAK" && line != ".")
            Lines[name].push_back(line);
        }
        Arrived.notify_all();
        // Leaves only the loop over lines. The outer loop reads again and stops when the
        // connection yields nothing more.
        if (!answer.empty() && write(client, answer.data(), answer.size()) < 0) break;
      }
    }
    close(client);
  }

  SilentService Listening;
  std::thread Acceptor;
  std::vector<std::thread> Clients;
  // Guards Lines, which the client threads fill while the test thread reads it in Sent.
  std::mutex Lock;
  std::condition_variable Arrived;
  std::map<std::string, std::vector<std::string>> Lines;
};

TEST(SpeechDispatcher, AMoveCutsOffTheMoveBeforeAndEventsQueueOnTheirOwnConnection) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("speech-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "speechd.sock").string();
  {
    AnsweringService service(path);
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + path).c_str(), 1);
    auto voice = platform::OpenSpeechDispatcher(Patience, false);
    const auto start = Clock::now();
    while (voice->State() == platform::SpeechState::Opening && Clock::now() - start < Decided)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(voice->State(), platform::SpeechState::Ready);
    voice->Say("Plot 7, empty", platform::SpeechKind::Move);
    voice->Say("+2 Water", platform::SpeechKind::Event);
    // The move is preceded by CANCEL SELF on its own connection, while the event's connection sees
    // no cancel, so a new move cannot silence a queued event.
    EXPECT_EQ(service.Sent("moves", 3),
              (std::vector<std::string>{"CANCEL SELF", "SET SELF PRIORITY TEXT", "Plot 7, empty"}));
    EXPECT_EQ(service.Sent("events", 2), (std::vector<std::string>{"SET SELF PRIORITY MESSAGE", "+2 Water"}));
    // Closes the client's side first, since the service's destructor joins threads that read until
    // then.
    voice.reset();
  }
  unsetenv("SPEECHD_ADDRESS");
  std::filesystem::remove_all(folder);
}

}  // namespace
