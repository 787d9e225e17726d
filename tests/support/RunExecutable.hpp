// Runs a program to its end with its standard output and error sent to files (end-to-end tests).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

// args[0] is the program's path. Returns its exit status, or -1 when it did not exit normally.
int RunExecutable(std::vector<std::string> args, const std::filesystem::path& stdoutFile,
                  const std::filesystem::path& stderrFile);

// Starts the program without waiting for it; returns its process id. env holds "NAME=value"
// entries set for the program on top of this process's environment.
int StartExecutable(std::vector<std::string> args, const std::filesystem::path& stdoutFile,
                    const std::filesystem::path& stderrFile, const std::vector<std::string>& env = {});
// Waits for a started program; its exit status, or -1 when it did not exit normally.
int WaitExecutable(int pid);
// The same, giving up after the given seconds: then the program is killed and nothing is returned.
std::optional<int> WaitExecutableFor(int pid, double seconds);

}  // namespace test
