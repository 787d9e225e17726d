// The game in a real window on a small laptop screen (an X server of the test's own): the window
// opens wholly on the screen at the size the placement gives, and a quit by the system ends it cleanly.
#include <gtest/gtest.h>
#include <signal.h>

#include "engine/sdl/WindowPlacement.hpp"
#include "support/RunExecutable.hpp"
#include "support/SavedGameRun.hpp"
#include "support/TestFiles.hpp"
#include "support/WaitUntil.hpp"
#include "support/XServer.hpp"

namespace {

TEST(DesktopWindowTest, OnALaptopScreenTheWindowOpensWhollyOnTheScreenAndQuitsCleanly) {
  test::SavedGameRun run("window-laptop");
  ASSERT_TRUE(run.ok());
  test::XServer x("1366x768x24", run.dir());
  if (!x.missing().empty()) GTEST_SKIP() << x.missing();
  int game = test::StartExecutable({IDLE_BINARY, "--seed", "3", "--data-dir", (run.dir() / "data").string(),
                                    "--settings", (run.dir() / "settings.json").string()},
                                   run.dir() / "game.out", run.dir() / "game.err", x.GameEnvironment());
  std::string window = x.WaitForWindow(game);
  ASSERT_FALSE(window.empty()) << test::ReadFile(run.dir() / "game.err");
  auto at = x.Geometry(window);
  ASSERT_TRUE(at);
  EXPECT_GE(at->x, 0);
  EXPECT_GE(at->y, 0) << "the top bar is not cut off";
  EXPECT_LE(at->x + at->width, 1366);
  EXPECT_LE(at->y + at->height, 768) << "the tab bar does not run past the bottom";
  engine::WindowRect expected = engine::WindowPlacement::OnDisplay({0, 0, 1366, 768});
  EXPECT_EQ(engine::WindowRect({at->x, at->y, at->width, at->height}), expected);

  ::kill(game, SIGTERM);  // as the desktop does at a log-out: the game quits as at its window's close
  EXPECT_EQ(test::WaitExecutableFor(game, test::kPatience.count()), 0) << test::ReadFile(run.dir() / "game.err");
}

}  // namespace
