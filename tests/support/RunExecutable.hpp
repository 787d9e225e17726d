// Runs a program to its end with its standard output and error sent to files (end-to-end tests).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace test {

// args[0] is the program's path. Returns its exit status, or -1 when it did not exit normally.
int RunExecutable(std::vector<std::string> args, const std::filesystem::path& stdoutFile,
                  const std::filesystem::path& stderrFile);

// Starts the program without waiting for it; returns its process id.
int StartExecutable(std::vector<std::string> args, const std::filesystem::path& stdoutFile,
                    const std::filesystem::path& stderrFile);
// Waits for a started program; its exit status, or -1 when it did not exit normally.
int WaitExecutable(int pid);

}  // namespace test
