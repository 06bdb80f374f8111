#include "app/SaveClaim.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The canonical form of a save path that may not exist yet: links and "." or ".." resolved as
// far as the path exists.
std::string CanonicalText(const fs::path& save) {
  std::error_code error;
  fs::path absolute = fs::absolute(save, error);
  if (error) absolute = save;
  fs::path canonical = fs::weakly_canonical(absolute, error);
  return (error ? absolute : canonical).string();
}

// 64-bit FNV-1a: paths longer than an abstract socket name still get a name of their own.
std::uint64_t Hash(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

sockaddr_un AddressOf(const std::string& name, socklen_t& length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // An abstract name: a NUL, then the name, which no file system holds.
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

// Whether the process at the other end of a connected socket is this user's.
bool SameUser(int connected) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(connected, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// Connects to the game holding the name, which answers the connection by coming to the front.
// The holder may be between binding and listening: the connection is tried for a moment. It never
// waits on a holder that takes no more connections (a game that hangs): that one is open too.
// False when what holds the name is no game of this user's.
bool AskTheHolder(const sockaddr_un& address, socklen_t length) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  for (;;) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return true;
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    const bool busy = !connected && errno == EAGAIN;
    const bool ours = connected && SameUser(fd);
    ::close(fd);
    if (connected) return ours;
    if (busy) return true;
    if (std::chrono::steady_clock::now() >= until) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace

std::string SaveClaim::NameFor(const fs::path& save) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Hash(CanonicalText(save))));
  return "io.github.hollowmere/save/" + std::to_string(::getuid()) + "/" + hash;
}

SaveClaim::SaveClaim(const fs::path& save, std::function<void()> asked) {
  socklen_t length = 0;
  const sockaddr_un address = AddressOf(NameFor(save), length);
  socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) return;
  if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    const bool taken = errno == EADDRINUSE;
    ::close(socket_);
    socket_ = -1;
    if (taken && AskTheHolder(address, length)) result_ = Outcome::OpenElsewhere;
    return;
  }
  if (::listen(socket_, 8) != 0) return;
  result_ = Outcome::Claimed;
  listener_ = std::thread([fd = socket_, asked = std::move(asked)] {
    for (;;) {
      const int connection = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
      // The claim is being given up (shutdown), or the socket failed.
      if (connection < 0) return;
      if (SameUser(connection)) asked();
      ::close(connection);
    }
  });
}

SaveClaim::~SaveClaim() {
  if (socket_ < 0) return;
  // Ends the listener's accept.
  ::shutdown(socket_, SHUT_RDWR);
  if (listener_.joinable()) listener_.join();
  ::close(socket_);
}
