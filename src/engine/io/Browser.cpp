#include "engine/io/Browser.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/io/HttpUrl.hpp"

namespace engine {
namespace {

bool gHeadless = false;

// Child side of the launch: a grandchild runs xdg-open and the child exits at once, so the parent
// reaps the child straight away and init adopts the browser (no zombie, no waiting). An exec
// failure is sent back through the close-on-exec pipe as an errno value. The browser's output goes
// to /dev/null: what it prints (the page's address with its keys among it) stays off the terminal.
[[noreturn]] void RunLauncher(char* const argv[], int report) {
  pid_t grandchild = fork();
  if (grandchild == 0) {
    int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    if (nowhere > STDERR_FILENO) close(nowhere);
    execvp(argv[0], argv);
    int error = errno;
    ssize_t written = write(report, &error, sizeof error);
    (void)written;
    _exit(127);
  }
  _exit(grandchild < 0 ? 1 : 0);
}

bool Launch(const std::string& url) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    Log::Error("cannot open url {}: {}", HttpUrl::ForLog(url), std::strerror(errno));
    return false;
  }
  pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    RunLauncher(argv, pipeFds[1]);
  }
  close(pipeFds[1]);
  int status = 0;
  bool forked = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  int execError = 0;
  bool execFailed = forked && read(pipeFds[0], &execError, sizeof execError) == sizeof execError;
  close(pipeFds[0]);
  if (!forked) Log::Error("cannot open url {}: cannot start a process", HttpUrl::ForLog(url));
  else if (execFailed) Log::Error("cannot open url {}: xdg-open: {}", HttpUrl::ForLog(url), std::strerror(execError));
  return forked && !execFailed;
}

}  // namespace

bool Browser::Open(std::string_view url) {
  if (!HttpUrl::IsWeb(url)) {
    Log::Warn("refused to open url {}: only http:// and https:// pages are opened", HttpUrl::ForLog(url));
    return false;
  }
  Log::Info("open url: {}", HttpUrl::ForLog(url));
  if (gHeadless) return true;
  return Launch(std::string(url));
}

void Browser::SetHeadless(bool headless) { gHeadless = headless; }

}  // namespace engine
