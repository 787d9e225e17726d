/*
 * Starts programs with fork and execve and collects their exit status with waitpid. A started
 * process has to be waited for once, by either wait function, since that both reads its status and
 * frees its entry in the process table. RunExecutable joins a start and a wait without a time
 * limit.
 */
#include "support/RunExecutable.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

extern char** environ;

namespace test {
namespace {

// This process's environment with the given entries replacing those of the same name.
std::vector<std::string> Environment(const std::vector<std::string>& overrides) {
  std::vector<std::string> entries(overrides);
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    // The name keeps its equals sign so that only whole names match: without it, an override AB=1
    // would also drop an inherited A=0.
    std::string name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const auto& o : overrides) replaced = replaced || o.starts_with(name);
    if (!replaced) entries.push_back(entry);
  }
  return entries;
}

}  // namespace

int RunExecutable(std::vector<std::string> args, const std::filesystem::path& stdoutFile,
                  const std::filesystem::path& stderrFile) {
  return WaitExecutable(StartExecutable(std::move(args), stdoutFile, stderrFile));
}

int StartExecutable(std::vector<std::string> args, const std::filesystem::path& stdoutFile,
                    const std::filesystem::path& stderrFile, const std::vector<std::string>& env) {
  // Built before the fork: the child only calls what is safe between fork and exec.
  std::vector<std::string> environment = Environment(env);
  // The pointers lead into environment and args, so neither may change before the fork. execve
  // finds the end of each list by its closing null.
  std::vector<char*> envp;
  for (auto& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int out = ::open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied from
    // the parent, which would otherwise run or be written twice. 127 is also the shell's status
    // for a command not found.
    _exit(127);
  }
  return pid;
}

int WaitExecutable(int pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<int> WaitExecutableFor(int pid, double seconds) {
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  // With WNOHANG, 0 means the program is still running, so the loop polls every 5 ms until it ends
  // or the time is up.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > giveUp) {
      kill(pid, SIGKILL);
      // A killed program would stay behind as a zombie until waited for.
      waitpid(pid, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
