#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/Http.hpp"
#include "engine/io/Settings.hpp"
#include "game/core/MainController.hpp"
#include "support/ClockPage.hpp"
#include "support/LoopbackServer.hpp"
#include "support/WaitUntil.hpp"

using engine::Clock;
using engine::DateTime;
using game::MainController;
using game::MainData;

namespace {

int64_t Seconds(DateTime t) { return Clock::SecondsSinceEpoch(t); }

// The day comes last because it is the part least often changed: At(9) is 09:00:00 on the 26th,
// At(6, 0, 1, 27) is one second past 06:00 on the 27th.
DateTime At(int hour, int minute = 0, int second = 0, int day = 26) { return {2026, 12, day, hour, minute, second}; }

class DailyResetTest : public ::testing::Test {
 protected:
  DailyResetTest() {
    engine.AddSystem(&http);
    engine::Settings::Set("clockUrl", page.Url());
    // With no offset, local time equals UTC and the At() values can be compared directly with what
    // the page sends.
    Clock::SetUtcOffsetSeconds(0);
    Clock::SetFixedUtc(At(12, 34, 56));  // the device's clock, for readings that fall back to it
    mc = engine::GameObject::New("MainController")->AddComponent<MainController>();
    // Never started: start-up would load the save over this record and open the first screens.
    mc->SetEnabled(false);
    mc->mainData = std::make_unique<MainData>();
  }
  ~DailyResetTest() override {
    // Members are destroyed in reverse order, so http goes before engine. It has to be taken out
    // here, while both still exist.
    engine.RemoveSystem(&http);
    // The clock overrides and the settings are static state, so they are undone here to keep them
    // out of later tests.
    Clock::SetFixedUtc(std::nullopt);
    Clock::SetUtcOffsetSeconds(std::nullopt);
    engine::Settings::Clear();
  }
  MainData& d() { return *mc->mainData; }

  // Takes one reading through the real request and waits (frame by frame) until it has ended.
  void Read() {
    auto routine = mc->StartCoroutine(mc->GetWebTime());
    ASSERT_TRUE(StepUntil([&] { return !routine.running(); })) << "the clock request did not end";
  }
  // Runs frames until the page's thread has brought the fact about; false at the deadline.
  bool StepUntil(const std::function<bool()>& fact, float frameSeconds = 1.f / 60) {
    return test::WaitUntil(fact, test::kPatience, [&] { engine.Frame(frameSeconds); });
  }

  test::ClockPage page;
  engine::Engine engine;
  engine::Http http;
  MainController* mc = nullptr;
};

TEST_F(DailyResetTest, ReadingsAndResets) {
  // A reset needs more than 86400 seconds between anchor and reading, and then moves the anchor to
  // 06:00 of the reading's day. At 03:00 on the 26th with an anchor at 02:00 on the 25th, 25 hours
  // have passed, so the anchor becomes 06:00, three hours ahead. The 09:00 reading is then 3 hours
  // past it and resets nothing, while 06:00:01 on the 27th is 86401 seconds past it and does. A
  // failed request or unreadable date falls back to the pinned 12:34:56; a missing header changes
  // nothing.
  const struct {
    const char* what;
    int status;
    std::optional<std::string> date;
    int offsetHours;
    int64_t anchor;
    bool resets;
    int64_t time;  // 0: the reading changes nothing
    int64_t anchorAfter;
  } cases[] = {
      {"never reset", 200, "Sat, 26 Dec 2026 09:00:00 GMT", 0, 0, true, Seconds(At(9)), Seconds(At(6))},
      {"exactly a day", 200, "Sat, 26 Dec 2026 09:00:00 GMT", 0, Seconds(At(9)) - 86400, false, Seconds(At(9)),
       Seconds(At(9)) - 86400},
      {"a day and a second", 200, "Sat, 26 Dec 2026 09:00:00 GMT", 0, Seconds(At(9)) - 86401, true,
       Seconds(At(9)), Seconds(At(6))},
      {"03:00 anchors ahead", 200, "Sat, 26 Dec 2026 03:00:00 GMT", 0, Seconds(At(2, 0, 0, 25)), true,
       Seconds(At(3)), Seconds(At(6))},
      {"09:00 after a 03:00 reset", 200, "Sat, 26 Dec 2026 09:00:00 GMT", 0, Seconds(At(6)), false, Seconds(At(9)),
       Seconds(At(6))},
      {"next day after 06:00", 200, "Sun, 27 Dec 2026 06:00:01 GMT", 0, Seconds(At(6)), true,
       Seconds(At(6, 0, 1, 27)), Seconds(At(6, 0, 0, 27))},
      {"failed request", 500, "Sat, 26 Dec 2026 09:00:00 GMT", 0, 0, true, Seconds(At(12, 34, 56)), Seconds(At(6))},
      {"no header", 200, std::nullopt, 0, 0, false, 0, 0},
      {"bad header", 200, "Sat, 26 Dec 0001 99:00:00 GMT", 0, 0, true, Seconds(At(12, 34, 56)), Seconds(At(6))},
      {"device at UTC+8", 200, "Sat, 26 Dec 2026 00:00:00 GMT", 8, 0, true, Seconds(At(8)), Seconds(At(6))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Times are kept in local seconds: with an offset of 8 hours, midnight GMT is stored as 08:00.
    Clock::SetUtcOffsetSeconds(c.offsetHours * 3600);
    page.Answer(c.status, c.date);
    // Zero and 3 are values that a successful reading or a reset would replace, so a row in which
    // nothing happens can be told apart.
    mc->time = 0;
    d().oneDayTime = c.anchor;
    d().guanggaoNumber = 3;
    Read();
    EXPECT_EQ(mc->time, c.time);
    EXPECT_EQ(d().oneDayTime, c.anchorAfter);
    EXPECT_EQ(d().guanggaoNumber, c.resets ? 20 : 3);
  }
}

TEST_F(DailyResetTest, FailuresAreLogged) {
  const struct {
    int status;
    std::optional<std::string> date;
    const char* line;
  } cases[] = {
      {404, "Sat, 26 Dec 2026 09:00:00 GMT", "API request failed: "},
      {200, std::nullopt, "没有获取到key为DATE对应的Value值..."},
      {200, "yesterday", "时间转换错误..."},
  };
  for (const auto& c : cases) {
    // Cleared for each row, so that a line left by an earlier failure cannot satisfy this one.
    engine::Log::Clear();
    page.Answer(c.status, c.date);
    Read();
    EXPECT_TRUE(engine::Log::Contains(c.line)) << c.line;
  }
}

// The Date of any final answer short of an error is the reading: a redirect's (not followed: its
// target refuses) and one in asctime form. An error status leaves the device's clock, with a warning.
TEST_F(DailyResetTest, AnyAnswerShortOfAnErrorGivesItsDate) {
  const std::string refused = test::RefusedUrl();
  const struct {
    int status;
    const char* date;
    int64_t time;
    bool warned;
  } cases[] = {
      {301, "Sat, 26 Dec 2026 09:00:00 GMT", Seconds(At(9)), false},
      {302, "Sat, 26 Dec 2026 10:00:00 GMT", Seconds(At(10)), false},
      {200, "Sat Dec 26 11:00:00 2026", Seconds(At(11)), false},
      {404, "Sat, 26 Dec 2026 09:00:00 GMT", Seconds(At(12, 34, 56)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    engine::Log::Clear();
    page.Answer(c.status, c.date, refused);
    mc->time = 0;
    Read();
    EXPECT_EQ(mc->time, c.time);
    EXPECT_EQ(engine::Log::Contains("API request failed"), c.warned);
  }
}

// A page that cannot be reached is told once, then nothing more until it answers again.
TEST_F(DailyResetTest, AnUnreachableClockIsToldOnceUntilItComesBack) {
  // Counts matching lines, since Contains() could not tell one report from three.
  auto told = [] {
    int n = 0;
    for (const auto& line : engine::Log::Lines()) n += line.find("request failed") != std::string::npos ? 1 : 0;
    return n;
  };
  engine::Log::Clear();
  page.Answer(503, "Sat, 26 Dec 2026 09:00:00 GMT");
  for (int i = 0; i < 3; ++i) Read();
  EXPECT_EQ(told(), 1);
  EXPECT_FALSE(engine::Log::Contains("answered 503")) << "no second line of the same failure";
  page.Answer(200, "Sat, 26 Dec 2026 09:00:00 GMT");
  Read();
  EXPECT_TRUE(engine::Log::Contains("answers again"));
  page.Answer(503, "Sat, 26 Dec 2026 09:00:00 GMT");
  // The good answer in between ended the first outage, so these two failures add one new line,
  // making two in total.
  Read();
  Read();
  EXPECT_EQ(told(), 2);
}

// A page that hangs gets no second request until the first has ended.
TEST_F(DailyResetTest, OneRequestAtATime) {
  page.Answer(200, "Sat, 26 Dec 2026 09:00:00 GMT");
  page.Hold(true);
  auto first = mc->StartCoroutine(mc->GetWebTime());
  ASSERT_TRUE(StepUntil([&] { return page.requests() == 1; }));
  mc->StartCoroutine(mc->GetWebTime());
  engine.Frame(1.f / 60);
  page.Hold(false);
  ASSERT_TRUE(StepUntil([&] { return !first.running(); }));
  EXPECT_EQ(page.requests(), 1);
  EXPECT_EQ(mc->time, Seconds(At(9)));
  Read();  // once the first has ended, readings go out again
  EXPECT_EQ(page.requests(), 2);
}

TEST_F(DailyResetTest, ResetRenewsTheDailyState) {
  d().oneDayTime = 0;
  // Each value set from here on differs from what the reset should leave, so a field it skips
  // shows up in the checks.
  d().firstOpen = d().showTimeBtn = d().vipPrize = false;
  // The reset copies newGift_Check into newGift, hence the 5 expected below.
  d().newGift = 2, d().newGift_Check = 5;
  d().prize = 4;
  d().daily = 7, d().daily_Check = 31;
  // The first four places gain 5,000,000 if they are below 10,000,000,000. The sum is not capped:
  // 9,999,999,999 becomes 10,004,999,999, while exactly 10,000,000,000 stays. The last four places
  // are left alone.
  d().yishouHp = {9'999'999'999, 10'000'000'000, 0, 42, 1, 1, 1, 1};
  d().taskNumber.assign(MainData::kTaskLength, 9);
  d().taskDone.assign(MainData::kTaskLength, 1);
  d().shop.assign(MainData::kShopLength, 0);
  d().fb.assign(MainData::kFbLength, 0);
  mc->UpdateOneDay(At(9));
  EXPECT_TRUE(d().firstOpen && d().showTimeBtn && d().vipPrize);
  EXPECT_EQ(d().newGift, 5);
  EXPECT_EQ(d().prize, 0);
  EXPECT_EQ(d().daily, 0);  // day 31 claimed: the calendar starts over
  EXPECT_EQ(d().daily_Check, 0);
  EXPECT_EQ(d().yishouHp, (std::vector<int64_t>{10'004'999'999, 10'000'000'000, 5'000'000, 5'000'042, 1, 1, 1, 1}));
  // Rows 0 to 10 are the daily tasks and start again; progress in the later rows must survive the
  // reset.
  for (size_t row = 0; row < MainData::kTaskLength; ++row) {
    EXPECT_EQ(d().taskNumber[row], row <= 10 ? 0 : 9) << "row " << row;
    EXPECT_EQ(d().taskDone[row], row <= 10 ? 0 : 1) << "row " << row;
  }
  EXPECT_EQ(d().shop, game::DailyShopStock());
  EXPECT_EQ(d().fb, std::vector<int32_t>(6, 3));
  EXPECT_FLOAT_EQ(mc->updateTime, 24.0f - static_cast<float>(Seconds(At(9))) / 3600.0f);
}

// The listener fills the offline-income mark once, at the end of its wait.
TEST_F(DailyResetTest, ListenerSetsTheOfflineMarkOnce) {
  page.Answer(200, "Sat, 26 Dec 2026 09:00:00 GMT");
  mc->StartCoroutine(mc->TimeListening(18));
  // Frames of no length: however long the page takes, none of the listener's 18 s go by.
  ASSERT_TRUE(StepUntil([&] { return mc->time != 0; }, 0));
  EXPECT_EQ(d().phTime, 0);
  engine.Step(18.5);
  EXPECT_EQ(d().phTime, Seconds(At(9)));
  d().phTime = 77;
  engine.Step(121);
  EXPECT_EQ(d().phTime, 77);
}

}  // namespace
