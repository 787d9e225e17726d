/*
 * Checks how the game hands web addresses to xdg-open, using a shell script in its place that
 * records what it receives. The tests cover which addresses are refused, what headless mode logs,
 * how the address reaches the child process and where the child's output goes. PATH and the
 * headless switch belong to the whole process, so the fixture saves PATH in SetUp and puts both
 * back in TearDown.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/io/Browser.hpp"
#include "support/TestFiles.hpp"
#include "support/WaitUntil.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Browser::SetHeadless(true);
    oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    dir = fs::temp_directory_path() / ("browser-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    Browser::SetHeadless(false);
    setenv("PATH", oldPath.c_str(), 1);
    fs::remove_all(dir);
  }

  // Puts a stand-in xdg-open first on PATH that writes its argument count and arguments to a file.
  fs::path FakeXdgOpen() {
    auto script = dir / "xdg-open";
    auto out = dir / "args";
    // The script writes to a .part file and then renames it, so a reader never sees half the
    // arguments. It calls mv by its full path because PATH will hold only the test folder.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << ".part'\n/bin/mv '"
                          << out.string() << ".part' '" << out.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    // Replaces PATH instead of extending it, so a real xdg-open cannot be started by these tests.
    setenv("PATH", dir.c_str(), 1);
    return out;
  }

  std::string oldPath;
  fs::path dir;
};

// What the child wrote to the file, once that is the expected text (or whatever is there at the deadline).
std::string WaitForText(const fs::path& path, const std::string& expected) {
  std::string text;
  // The wait's result is ignored on purpose: after a timeout the caller compares the last text
  // read and the failure shows it.
  test::WaitUntil([&] { return (text = test::ReadFile(path)) == expected; });
  return text;
}

// ECHILD means the process has no children at all. A child still running would make waitpid return
// 0, and a finished but unreaped one would return its pid.
bool NoChildLeft() { return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

}  // namespace

TEST_F(BrowserTest, RefusesEverythingButWebPages) {
  // Headless is turned off so that a wrongly accepted address would really start the script and
  // create the file.
  Browser::SetHeadless(false);
  auto out = FakeXdgOpen();
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "JavaScript:alert(1)", "ftp://example.com/",
                          "mailto:a@example.com", "", "https://", "http://example.com/a b", "-https://example.com"}) {
    EXPECT_FALSE(Browser::Open(url)) << url;
  }
  EXPECT_TRUE(Log::Contains("refused to open url file:///etc/passwd"));
  EXPECT_FALSE(Log::Contains("open url: "));
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(BrowserTest, HeadlessOnlyLogsAndKeepsQueryKeysOutOfTheLog) {
  auto out = FakeXdgOpen();
  // The scheme is matched without regard to case, and the address is logged as it was given.
  EXPECT_TRUE(Browser::Open("HTTPS://store.example.com/game/review"));
  EXPECT_TRUE(Browser::Open("https://chat.example.com/join?group=7&key=s3cr3t"));
  EXPECT_TRUE(Log::Contains("open url: HTTPS://store.example.com/game/review"));
  EXPECT_TRUE(Log::Contains("open url: https://chat.example.com/join"));
  // The log keeps the address only up to the question mark, because a query can carry keys.
  EXPECT_FALSE(Log::Contains("s3cr3t"));
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(BrowserTest, StartsXdgOpenWithTheAddressAsOneArgumentAndReapsIt) {
  Browser::SetHeadless(false);
  auto out = FakeXdgOpen();
  // Full of characters a shell would act on. They must arrive unchanged, which shows that the
  // address does not pass through a shell.
  const std::string url = "https://example.com/?a=1;touch${IFS}injected&b=$(id)|x'\"";
  ASSERT_TRUE(Browser::Open(url));
  // Checked as soon as Open returns, so Open itself must have collected its direct child and not
  // left that to a later call.
  EXPECT_TRUE(NoChildLeft());
  // The script's first line is its argument count, so a split address would show a number above 1.
  const std::string args = "1\n" + url + "\n";
  EXPECT_EQ(WaitForText(out, args), args);
}

// What the browser prints (its own address with the page's keys) reaches neither of the game's streams.
TEST_F(BrowserTest, BrowserOutputStaysOffTheTerminal) {
  Browser::SetHeadless(false);
  auto out = dir / "args";
  auto script = dir / "xdg-open";
  std::ofstream(script) << "#!/bin/sh\necho \"out $1\"\necho \"err $1\" >&2\nprintf done > '" << out.string() << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  setenv("PATH", dir.c_str(), 1);
  auto caught = dir / "terminal";
  int terminal = ::open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Copies of the real streams, kept so that they can be put back after both are pointed at the
  // file.
  int savedOut = dup(STDOUT_FILENO), savedErr = dup(STDERR_FILENO);
  dup2(terminal, STDOUT_FILENO);
  dup2(terminal, STDERR_FILENO);
  bool opened = Browser::Open("https://chat.example.com/join?key=s3cr3t");
  // The script writes this word after both echoes, so by then anything it printed has been sent.
  std::string done = WaitForText(out, "done");
  // The streams are restored before the first expectation, or its failure message would end up in
  // the file.
  dup2(savedOut, STDOUT_FILENO);
  dup2(savedErr, STDERR_FILENO);
  for (int fd : {terminal, savedOut, savedErr}) close(fd);
  EXPECT_TRUE(opened);
  EXPECT_EQ(done, "done");
  std::ifstream in(caught);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str().find("s3cr3t"), std::string::npos) << text.str();
}

TEST_F(BrowserTest, MissingXdgOpenIsReported) {
  Browser::SetHeadless(false);
  // The folder is empty, so the search for xdg-open finds nothing.
  setenv("PATH", dir.c_str(), 1);
  EXPECT_FALSE(Browser::Open("https://example.com/"));
  EXPECT_TRUE(Log::Contains("cannot open url https://example.com/"));
  // A failed start must not leave a zombie behind either.
  EXPECT_TRUE(NoChildLeft());
}
