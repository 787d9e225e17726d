// Runs the built executable headless, as a player's script or CI would.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunExecutable.hpp"
#include "support/TestFiles.hpp"
#include "support/WaitUntil.hpp"

namespace fs = std::filesystem;
using test::ReadFile;

namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempFolder("idle-driver");
    ASSERT_FALSE(dir_.empty());
    std::ofstream(dir_ / "settings.json") << "{}";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Runs the game with its data and settings in the temporary folder plus the given arguments.
  Outcome Run(std::vector<std::string> args) {
    args.insert(args.begin(), {IDLE_BINARY, "--data-dir", (dir_ / "data").string(), "--settings",
                               (dir_ / "settings.json").string()});
    int status = test::RunExecutable(std::move(args), dir_ / "stdout", dir_ / "stderr");
    return {status, ReadFile(dir_ / "stdout"), ReadFile(dir_ / "stderr")};
  }

  fs::path Script(const std::string& text) {
    std::ofstream(dir_ / "script.txt") << text;
    return dir_ / "script.txt";
  }

  fs::path dir_;
};

TEST_F(DriverTest, HeadlessRunForSomeSecondsEndsCleanly) {
  auto r = Run({"--headless", "--seconds", "2"});
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(DriverTest, ScriptNamingNoObjectFailsWithTheReason) {
  auto r = Run({"--headless", "--script", Script("# try a missing button\nwait 0.5\nclick Nothing/Here\n").string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Nothing/Here"), std::string::npos) << r.err;
}

TEST_F(DriverTest, BadInvocationsExitWithUsageOrStartError) {
  auto badOption = Run({"--headless", "--frobnicate"});
  EXPECT_EQ(badOption.status, 2);
  EXPECT_NE(badOption.err.find("usage"), std::string::npos) << badOption.err;

  auto badScript = Run({"--headless", "--script", Script("wait 1\nfly away\n").string()});
  EXPECT_EQ(badScript.status, 2);
  EXPECT_NE(badScript.err.find("line 2"), std::string::npos) << badScript.err;

  std::ofstream(dir_ / "broken.json") << "{ \"clockUrl\": ";
  auto broken = Run({"--headless", "--seconds", "1", "--settings", (dir_ / "broken.json").string()});
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.err.find("broken.json"), std::string::npos) << broken.err;
}

// With neither a time limit nor a script a headless run goes on until interrupted, says how to
// stop it, and an interrupt ends it cleanly.
TEST_F(DriverTest, OpenEndedHeadlessRunStopsCleanlyWhenInterrupted) {
  const int pid = test::StartExecutable({IDLE_BINARY, "--headless", "--data-dir", (dir_ / "data").string(),
                                         "--settings", (dir_ / "settings.json").string()},
                                        dir_ / "stdout", dir_ / "stderr");
  ASSERT_GT(pid, 0);
  // Waits for the notice, which comes once the run has begun.
  test::WaitUntil([this] { return ReadFile(dir_ / "stderr").find("Ctrl+C") != std::string::npos; });
  EXPECT_NE(ReadFile(dir_ / "stderr").find("until interrupted"), std::string::npos);
  kill(pid, SIGINT);
  EXPECT_EQ(test::WaitExecutable(pid), 0) << ReadFile(dir_ / "stderr");
}

TEST_F(DriverTest, QuitEndsTheRunBeforeItsTime) {
  auto r = Run({"--headless", "--seconds", "600", "--script", Script("wait 0.1\nquit\n").string()});
  EXPECT_EQ(r.status, 0) << r.err;
}

}  // namespace
