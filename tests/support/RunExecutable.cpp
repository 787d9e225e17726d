/*
 * Runs a program as a child process with its output and errors sent to files; a pid from
 * StartExecutable() goes to WaitExecutable(), which collects the exit code.
 */
#include "support/RunExecutable.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

int RunExecutable(std::vector<std::string> args, const std::filesystem::path& stdoutFile,
                  const std::filesystem::path& stderrFile) {
  return WaitExecutable(StartExecutable(std::move(args), stdoutFile, stderrFile));
}

int StartExecutable(std::vector<std::string> args, const std::filesystem::path& stdoutFile,
                    const std::filesystem::path& stderrFile) {
  pid_t pid = fork();
  if (pid == 0) {
    int out = ::open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and buffers copied from the
    // parent.
    _exit(127);
  }
  return pid;
}

int WaitExecutable(int pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit code and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
