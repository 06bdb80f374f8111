#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Helpers for tests that need a process of their own: to be killed, to run under a resource
// limit, or to mount a file system in a mount namespace of its own.
namespace childprocess {

// Exit code of a child whose body could not set up what it needed (the test is then skipped).
constexpr int kCannotSetUp = 77;

// Runs body in a forked child and waits for it: the child's exit code (body's return value), or
// 128 + the signal that ended it. An exception from body ends the child with code 70.
int Run(const std::function<int()>& body);

// In a child process: gives it a mount namespace of its own whose mounts never reach the parent,
// and mounts a fresh tmpfs of the given size at folder. False when the system does not allow it.
bool MountPrivateTmpfs(const std::filesystem::path& folder, const std::string& size);

// In a child process: remounts the tmpfs at folder read-only. False when refused.
bool RemountReadOnly(const std::filesystem::path& folder);

// Starts measuring this process's peak resident memory afresh from its current use.
void ResetPeakMemory();
// How far the resident memory of this process rose above its use at the last ResetPeakMemory,
// in bytes.
long long PeakMemoryGrowth();

}  // namespace childprocess
