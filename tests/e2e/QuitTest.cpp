// Quitting the game, headless and in a window, while the clock page's name lookup never answers:
// every clean quit ends the process without waiting for the network and keeps the change the
// player made just before it (a settings switch, not yet saved by any refresh).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/JsonFileSystem.hpp"
#include "support/RunExecutable.hpp"
#include "support/ScriptedGameTest.hpp"
#include "support/WaitUntil.hpp"

namespace {

// Long enough for a sanitized game on a loaded machine (a window's 12 s run can take several times
// that); far below a lookup that never ends.
constexpr double kDeadlineSeconds = 180;

enum class Quit { Script, Term, Interrupt };

struct QuitCase {
  const char* name;
  bool window;
  Quit quit;
};

class QuitTest : public test::ScriptedGameTest, public ::testing::WithParamInterface<QuitCase> {
 protected:
  void SetUp() override {
    Prepare("idle-quit", {{"clockUrl", "http://clock.invalid/"}});
    ASSERT_EQ(Play(false, {"--script", Script("wait 0.5\nquit\n")}), 0) << Err();
    std::optional<game::MainData> record = Saved();
    ASSERT_TRUE(record.has_value());
    record->guideType = 1;  // past the starter weapon, so the hub takes presses
    ASSERT_TRUE(game::JsonFileSystem::SaveByJson(*record, "mainData"));
  }

  std::string Script(const std::string& text) {
    std::ofstream(dir_ / "script.txt") << text;
    return (dir_ / "script.txt").string();
  }

  // Starts the game with the hanging resolver preloaded; in a window on SDL's dummy drivers.
  int Start(bool window, std::vector<std::string> args) {
    std::vector<std::string> all = {IDLE_BINARY, "--seed", "7", "--data-dir", (dir_ / "data").string(),
                                    "--settings", (dir_ / "settings.json").string()};
    if (!window) all.push_back("--headless");
    all.insert(all.end(), args.begin(), args.end());
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The preload comes ahead of the sanitizer's runtime in the load order, which it accepts when told.
    std::vector<std::string> env = {std::string("LD_PRELOAD=") + IDLE_HANGING_RESOLVER,
                                    "ASAN_OPTIONS=" + std::string(asan ? asan + std::string(":") : "") +
                                        "verify_asan_link_order=0",
                                    "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    return test::StartExecutable(std::move(all), dir_ / "stdout", dir_ / "stderr", env);
  }

  // The exit status, or -1 when the game was still running at the deadline (then killed).
  int Finish(int pid) { return test::WaitExecutableFor(pid, kDeadlineSeconds).value_or(-1); }
  int Play(bool window, std::vector<std::string> args) { return Finish(Start(window, std::move(args))); }

  // Waits until the game has printed a line (the script got that far); false at the deadline.
  bool WaitForOutput() {
    return test::WaitUntil([this] { return Out().find('\n') != std::string::npos; },
                           std::chrono::duration<double>(kDeadlineSeconds));
  }

  void ExpectNoSanitizerReport() {
    EXPECT_EQ(Err().find("AddressSanitizer"), std::string::npos) << Err();
    EXPECT_EQ(Err().find("runtime error"), std::string::npos) << Err();
  }
};

TEST_P(QuitTest, QuitEndsAtOnceAndKeepsTheLastSwitch) {
  const QuitCase& c = GetParam();
  bool musicBefore = Saved()->musicValue;
  std::string script =
      "wait 1\nclick StartPanel/StartBtn\nwait 0.5\nclick MainPanel/setBtn\nwait 0.5\nclick SetBtnPanel/Music\n"
      "print MainPanel/LevelText\n";
  script += c.quit == Quit::Script ? "quit\n" : "wait 600\n";
  int pid = Start(c.window, {"--script", Script(script)});
  if (c.quit != Quit::Script) {
    bool switched = WaitForOutput();
    kill(pid, c.quit == Quit::Term ? SIGTERM : SIGINT);
    ASSERT_TRUE(switched) << Err();
  }
  ASSERT_EQ(Finish(pid), 0) << "the quit waited for the name lookup\n" << Err();
  EXPECT_EQ(Saved()->musicValue, !musicBefore) << "the switch made just before the quit was lost";
  ExpectNoSanitizerReport();
}

INSTANTIATE_TEST_SUITE_P(Quits, QuitTest,
                         ::testing::Values(QuitCase{"HeadlessScript", false, Quit::Script},
                                           QuitCase{"HeadlessTerm", false, Quit::Term},
                                           QuitCase{"HeadlessInterrupt", false, Quit::Interrupt},
                                           QuitCase{"WindowClosed", true, Quit::Term},
                                           QuitCase{"WindowScript", true, Quit::Script}),
                         [](const auto& info) { return std::string(info.param.name); });

// In a window frames follow the wall clock, so the clock page's 10 s time-out falls inside the run:
// ending the request with its lookup still open does not hold the frame.
TEST_F(QuitTest, LookupTimingOutInAWindowDoesNotHoldTheGame) {
  ASSERT_EQ(Play(true, {"--seconds", "12"}), 0) << "a frame waited for the name lookup\n" << Err();
  ExpectNoSanitizerReport();
}

}  // namespace
