// Another program started, watched and stopped by a real-window harness: the
// real `hollowmere`, or the peer it is compared with (bench/PeerProgram.h).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace programs {

// What the shell command prints on its standard output.
std::string Shell(const std::string& command);

// Starts the program (args[0], looked up on the PATH) with the environment of
// this process, less LD_PRELOAD and HOLLOWMERE_* variables, plus `extraEnv`;
// standard output is dropped and standard error goes into the file `errors`.
// Throws when it cannot be started.
pid_t Spawn(std::vector<std::string> args, std::vector<std::string> extraEnv, const std::string& errors);

// Asks the program to end, and kills it when it has not ended within 5 s.
void Stop(pid_t pid);

// The id of the first visible window with exactly this name, waiting up to
// 60 s for it (a start on a busy machine). Throws when none appears or the
// program ends first, with what it wrote on its standard error.
std::string WaitForWindow(const std::string& name, pid_t pid, const std::string& errors);

}  // namespace programs
