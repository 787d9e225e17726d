#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/io/Clock.hpp"
#include "game/core/MainController.hpp"
#include "support/ClockPage.hpp"
#include "support/GameHarness.hpp"
#include "support/WaitUntil.hpp"

using engine::Clock;
using engine::DateTime;
using game::MainController;

namespace {

constexpr DateTime kDeviceUtc{2026, 12, 26, 2, 0, 0};
constexpr const char* kPageDate = "Sat, 26 Dec 2026 09:00:00 GMT";

// Boots the real game against the loopback clock page, the device's clock seven hours behind it.
class NetworkClockTest : public ::testing::Test {
 protected:
  test::GameHarness::Options Options() {
    test::GameHarness::Options o;
    o.settings = {{"clockUrl", page.Url()}};
    o.fixedUtc = kDeviceUtc;
    o.utcOffsetSeconds = 0;
    return o;
  }
  // Frames until the start-up reading has ended (it sets the time, from the page or the device).
  static void StepUntilRead(test::GameHarness& game) {
    game.Step(0.1);
    ASSERT_TRUE(test::WaitUntil([] { return MainController::Instance->time != 0; }, test::kPatience,
                                [&] { game.Step(1.0 / 60); }))
        << "no clock reading";
  }

  test::ClockPage page;
};

// Only the headers count: a page far longer than any body the game reads, or one that never
// ends, still gives its Date.
TEST_F(NetworkClockTest, LongPageGivesItsDate) {
  const struct {
    const char* what;
    std::function<void(test::ClockPage&)> body;
  } cases[] = {
      {"1 MB body", [](test::ClockPage& p) { p.LongBody(1 << 20); }},
      {"endless chunked body", [](test::ClockPage& p) { p.EndlessBody(); }},
  };
  for (const auto& c : cases) {
    page.Answer(200, kPageDate);
    c.body(page);
    test::GameHarness game(Options());
    StepUntilRead(game);
    EXPECT_EQ(MainController::Instance->time, Clock::SecondsSinceEpoch({2026, 12, 26, 9, 0, 0})) << c.what;
  }
}

// A Date laden with terminal escape sequences is logged as a short line with nothing raw in it.
TEST_F(NetworkClockTest, UnreadableDateLeavesAShortCleanLogLine) {
  std::string date = kPageDate;
  while (date.size() < 90'000) date += "\x1b[2J\x1b]0;owned\x07\x1b[31m";
  page.Answer(200, date);
  engine::Log::Clear();
  test::GameHarness game(Options());
  StepUntilRead(game);
  auto lines = engine::Log::Lines();
  auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("时间转换错误..."); });
  ASSERT_NE(line, lines.end());
  EXPECT_LT(line->size(), 1000u);
  EXPECT_NE(line->find("Sat, 26 Dec 2026 09:00:00 GMT\\x1B[2J"), std::string::npos) << *line;
  for (const auto& l : lines)
    EXPECT_TRUE(std::none_of(l.begin(), l.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; })) << l.size();
}

}  // namespace
