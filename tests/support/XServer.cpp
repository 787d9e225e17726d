/*
 * Starts a private Xvfb and drives it through command-line tools. The constructor looks for the
 * tools, forks the server and waits on a pipe for its display number; whatever fails on the way
 * ends up as text in missing_. The window, click and screenshot methods all go through Tool, which
 * runs one program on that display and treats a timeout or a non-zero status as no result. The
 * destructor ends the server and reaps it.
 */
#include "support/XServer.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/RunExecutable.hpp"
#include "support/TestFiles.hpp"
#include "support/WaitUntil.hpp"

namespace test {
namespace fs = std::filesystem;

namespace {

// Searches PATH by hand, skipping empty entries, and returns the full path because execv does no
// search of its own.
std::string FindProgram(const std::string& name) {
  std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
  for (std::string dir; std::getline(path, dir, ':');)
    if (!dir.empty() && ::access((fs::path(dir) / name).c_str(), X_OK) == 0) return (fs::path(dir) / name).string();
  return {};
}

// The display number Xvfb writes to the pipe once it takes connections; empty when it does not
// within the patience.
std::string ReadDisplay(int fd) {
  std::string number;
  auto giveUp = std::chrono::steady_clock::now() + kPatience;
  while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
    pollfd p{fd, POLLIN, 0};
    // Waiting in slices of 100 ms lets the loop look at the deadline even when nothing is ever
    // written.
    if (::poll(&p, 1, 100) <= 0) continue;
    char c[16];
    ssize_t n = ::read(fd, c, sizeof c);
    // End of file means that every write end is closed, so the server exited without giving a
    // number.
    if (n <= 0) return {};
    number.append(c, static_cast<size_t>(n));
  }
  if (number.find('\n') == std::string::npos) return {};
  // The number may come in pieces, so only the text before the newline counts: "99\n" becomes
  // ":99".
  return ":" + number.substr(0, number.find('\n'));
}

// The next number of a PPM header, past blanks and "#" comments.
int HeaderNumber(std::istream& in) {
  while (in >> std::ws && in.peek() == '#') in.ignore(1 << 20, '\n');
  // Stays 0 when no number can be read, which ReadPpm then rejects.
  int n = 0;
  in >> n;
  return n;
}

// A binary PPM (as ImageMagick writes it) read back.
std::optional<Grab> ReadPpm(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string magic(2, ' ');
  in.read(magic.data(), 2);
  Grab g;
  g.width = HeaderNumber(in);
  g.height = HeaderNumber(in);
  int maxValue = HeaderNumber(in);
  // Exactly one whitespace byte separates the header from the pixels; skipping more could swallow
  // pixel bytes that look like blanks.
  in.get();
  if (magic != "P6" || maxValue != 255 || g.width <= 0 || g.height <= 0) return std::nullopt;
  g.rgb.resize(static_cast<size_t>(g.width) * g.height * 3);
  in.read(reinterpret_cast<char*>(g.rgb.data()), static_cast<std::streamsize>(g.rgb.size()));
  // A file shorter than its header promises sets the fail state and gives no grab.
  if (!in) return std::nullopt;
  return g;
}

}  // namespace

Rgb8 Grab::At(int x, int y) const {
  // Rows are packed with three bytes a pixel: in a grab 4 wide, (1, 2) starts at (2 * 4 + 1) * 3 =
  // 27. The point must lie inside the grab, as nothing checks it.
  size_t i = (static_cast<size_t>(y) * width + x) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

XServer::XServer(const std::string& screen, const fs::path& dir) : dir_(dir) {
  for (const char* tool : {"Xvfb", "xdotool", "xwd", "convert"})
    if (FindProgram(tool).empty()) missing_ += std::string(missing_.empty() ? "" : ", ") + tool + " is not installed";
  if (!missing_.empty()) return;
  int ready[2];
  if (::pipe(ready) != 0) {
    missing_ = "no pipe for Xvfb";
    return;
  }
  // The pipe's write end stays open across execv, so its descriptor number is still valid in Xvfb.
  std::vector<std::string> args = {FindProgram("Xvfb"), "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                   screen, "-fp", "built-ins", "-nolisten", "tcp"};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until execv.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string log = (dir_ / "xvfb.log").string();
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ready[0]);
    // Its notes (display numbers already taken, on the way to a free one) go to a file.
    int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(ready[1]);
  // The parent's copy of the write end is closed by now; otherwise a dead server would never show
  // as end of file.
  display_ = ReadDisplay(ready[0]);
  ::close(ready[0]);
  if (display_.empty()) missing_ = "Xvfb did not start";
}

XServer::~XServer() {
  // No child exists when a tool or the pipe was missing, or when the fork failed.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  if (!WaitExecutableFor(pid_, kPatience.count())) ::waitpid(pid_, nullptr, 0);
}

// Mesa's software GL driver stays loaded to the end, so that LeakSanitizer can still name it; its
// blocks are reachable then. The system's own leaks are in tests/lsan.supp.
std::vector<std::string> XServer::GameEnvironment() const {
  std::vector<std::string> env = {"DISPLAY=" + display_,
                                  "LSAN_OPTIONS=suppressions=" IDLE_SOURCE_DIR "/tests/lsan.supp",
                                  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0"};
  for (const char* driver : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so"})
    if (fs::exists(driver)) env.push_back(std::string("LD_PRELOAD=") + driver);
  return env;
}

std::optional<std::string> XServer::Tool(std::vector<std::string> args) const {
  args[0] = FindProgram(args[0]);
  // Every call reuses these two files, so the output is read back before another tool runs.
  fs::path out = dir_ / "tool.out", err = dir_ / "tool.err";
  int pid = StartExecutable(std::move(args), out, err, {"DISPLAY=" + display_});
  auto status = WaitExecutableFor(pid, kPatience.count());
  if (!status || *status != 0) return std::nullopt;
  return ReadFile(out);
}

std::string XServer::WaitForWindow(int pid) const {
  auto found = Tool({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(pid)});
  if (!found) return {};
  // With several matches, one id a line, the first is taken.
  return found->substr(0, found->find('\n'));
}

std::optional<WindowGeometry> XServer::Geometry(const std::string& window) const {
  auto shell = Tool({"xdotool", "getwindowgeometry", "--shell", window});
  if (!shell) return std::nullopt;
  WindowGeometry g;
  std::istringstream lines(*shell);
  for (std::string line; std::getline(lines, line);) {
    // The tool prints KEY=VALUE lines: "WIDTH=1080" splits at index 5 into the key WIDTH and the
    // value 1080. Keys not asked for below are passed over.
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    int value = std::atoi(line.c_str() + eq + 1);
    if (key == "X") g.x = value;
    if (key == "Y") g.y = value;
    if (key == "WIDTH") g.width = value;
    if (key == "HEIGHT") g.height = value;
  }
  return g;
}

bool XServer::Click(const std::string& window, int x, int y) const {
  // Move and press share one xdotool run, and the coordinates count from the window's corner, not
  // the screen's.
  return Tool({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"})
      .has_value();
}

std::optional<Grab> XServer::Shoot(const fs::path& png) const {
  fs::path xwd = dir_ / "screen.xwd", ppm = dir_ / "screen.ppm";
  if (!Tool({"xwd", "-root", "-silent", "-out", xwd.string()})) return std::nullopt;
  // The dump is converted twice: the PNG is kept for the caller, the PPM is simple enough to parse
  // here without an image library.
  if (!Tool({"convert", xwd.string(), png.string()}) || !Tool({"convert", xwd.string(), ppm.string()}))
    return std::nullopt;
  return ReadPpm(ppm);
}

}  // namespace test
