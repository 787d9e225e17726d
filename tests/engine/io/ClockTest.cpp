/*
 * Checks HTTP date parsing, zone conversion, calendar arithmetic and the adjustable clock.
 * Expected values are DateTime literals, whose fields run from the year down to milliseconds. The
 * fixed time and the zone offset are set through static calls, so the fixture clears both after
 * each test, while TZ is put back by a scoped helper. Many dates sit at midnight, a month's end, a
 * leap day or the epoch, where a carry can go wrong.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/io/Clock.hpp"

using namespace engine;

namespace {

// Leaves the clock as the system's after each test.
class ClockTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Clock::SetFixedUtc(std::nullopt);
    Clock::SetUtcOffsetSeconds(std::nullopt);
  }
};

// Sets TZ for one test and puts the old value back.
class ScopedTz {
 public:
  explicit ScopedTz(const char* zone) {
    // Copied, because setenv may overwrite the text getenv points to. An unset TZ stays nullopt,
    // so the destructor removes the variable instead of setting it empty.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
  }
  ~ScopedTz() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
  }

 private:
  std::optional<std::string> old_;
};

}  // namespace

TEST_F(ClockTest, ParsesWellFormedHttpDates) {
  struct Case {
    const char* text;
    DateTime expected;
  } cases[] = {
      {"Sat, 26 Dec 2026 02:00:00 GMT", {2026, 12, 26, 2, 0, 0, 0}},
      {"Thu, 01 Jan 1970 00:00:00 GMT", {1970, 1, 1, 0, 0, 0, 0}},
      {"Tue, 29 Feb 2028 23:59:59 GMT", {2028, 2, 29, 23, 59, 59, 0}},
      {"Wed, 01 Mar 2000 12:00:00 GMT", {2000, 3, 1, 12, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(Clock::ParseHttpDate(c.text), c.expected) << c.text;
}

TEST_F(ClockTest, RejectsMalformedHttpDates) {
  for (const char* text : {
           "",
           "Sam, 26 Dec 2026 02:00:00 GMT",   // unknown weekday
           "sat, 26 Dec 2026 02:00:00 GMT",   // names are case-sensitive
           "Sat, 26 Dez 2026 02:00:00 GMT",   // unknown month
           "Fri, 26 Dec 2026 02:00:00 GMT",   // weekday does not fit the date
           "Sat, 32 Dec 2026 02:00:00 GMT",   // day out of range
           "Thu, 31 Apr 2026 02:00:00 GMT",   // April has 30 days
           "Mon, 29 Feb 2027 02:00:00 GMT",   // not a leap year
           "Sat, 00 Dec 2026 02:00:00 GMT",
           "Sat, 26 Dec 2026 24:00:00 GMT",   // hour out of range
           "Sat, 26 Dec 2026 02:60:00 GMT",
           "Sat, 26 Dec 2026 02:00:60 GMT",
           "Sat, 26 Dec 2026 02:00:00 UTC",
           "Sat, 26 Dec 2026 02:00:00 +0000",
           "Sat 26 Dec 2026 02:00:00 GMT",    // no comma
           "Sat,  6 Dec 2026 02:00:00 GMT",
           "Sat, 26 Dec 2026 02:00:00 GMT ",  // trailing text
           "Sat, 26 Dec 2O26 02:00:00 GMT",   // letter among the digits
           "Sat, 26 Dec 2026 2:00:00 GMT",
           "Sat, 26-Dec-2026 02:00:00 GMT",
       })
    EXPECT_EQ(Clock::ParseHttpDate(text), std::nullopt) << '"' << text << '"';
}

TEST_F(ClockTest, FixedOffsetZoneCarriesAcrossMidnightAndYearEnd) {
  Clock::SetUtcOffsetSeconds(8 * 3600);
  // 20:30 plus 8 hours is 28:30, which is 04:30 on the next day and here in the next year; the
  // milliseconds pass through.
  EXPECT_EQ(Clock::ToLocal({2026, 12, 31, 20, 30, 15, 250}), (DateTime{2027, 1, 1, 4, 30, 15, 250}));
  EXPECT_EQ(Clock::ToLocal({2026, 12, 26, 0, 0, 0, 0}), (DateTime{2026, 12, 26, 8, 0, 0, 0}));
  Clock::SetUtcOffsetSeconds(-5 * 3600);
  EXPECT_EQ(Clock::ToLocal({2028, 3, 1, 2, 0, 0, 0}), (DateTime{2028, 2, 29, 21, 0, 0, 0}));
}

TEST_F(ClockTest, DeviceZoneComesFromTz) {
  ScopedTz zone("CST-8");  // POSIX form of UTC+8
  EXPECT_EQ(Clock::ToLocal({2026, 12, 31, 20, 30, 0, 0}), (DateTime{2027, 1, 1, 4, 30, 0, 0}));
  // Saves CST-8 as the old value and is destroyed first, so the two helpers unwind to the original
  // TZ. The next conversion must follow the new zone, so a zone read once and kept would fail.
  ScopedTz utc("UTC0");
  EXPECT_EQ(Clock::ToLocal({2026, 12, 31, 20, 30, 0, 0}), (DateTime{2026, 12, 31, 20, 30, 0, 0}));
}

TEST_F(ClockTest, SecondsSinceEpochTakesCalendarValuesAsTheyAre) {
  struct Case {
    DateTime time;
    int64_t seconds;
  } cases[] = {
      {{1970, 1, 1, 0, 0, 0, 0}, 0},
      {{2026, 12, 26, 2, 0, 0, 0}, 1798250400},
      {{2028, 2, 29, 23, 59, 59, 0}, 1835481599},
      {{1969, 12, 31, 23, 59, 59, 0}, -1},
      {{2038, 1, 19, 3, 14, 8, 0}, 2147483648},  // past 32-bit seconds
  };
  for (const auto& c : cases) {
    // Both directions are checked; the values before 1970 and past 2^31 - 1 need a signed 64-bit
    // count.
    EXPECT_EQ(Clock::SecondsSinceEpoch(c.time), c.seconds) << c.seconds;
    EXPECT_EQ(Clock::FromSecondsSinceEpoch(c.seconds), c.time) << c.seconds;
  }
  Clock::SetUtcOffsetSeconds(8 * 3600);
  // 08:00 is 6 hours after the 02:00 in the table. The offset set above is ignored; subtracting it
  // would give the seconds of 00:00 instead.
  EXPECT_EQ(Clock::SecondsSinceEpoch({2026, 12, 26, 8, 0, 0, 0}), 1798250400 + 6 * 3600);
}

TEST_F(ClockTest, ArithmeticCarriesOverCalendarBoundaries) {
  DateTime leapEve{2028, 2, 28, 23, 59, 59, 500};
  // Half a second fills up the 500 ms and carries through to the day, 29 February, which exists
  // because 2028 is a leap year.
  EXPECT_EQ(leapEve.AddSeconds(0.5), (DateTime{2028, 2, 29, 0, 0, 0, 0}));
  EXPECT_EQ(leapEve.AddDays(2), (DateTime{2028, 3, 1, 23, 59, 59, 500}));
  EXPECT_EQ(DateTime({2027, 1, 1, 0, 0, 0, 0}).AddSeconds(-1), (DateTime{2026, 12, 31, 23, 59, 59, 0}));
  EXPECT_EQ(DateTime({2026, 12, 26, 6, 0, 0, 0}).AddDays(-365), (DateTime{2025, 12, 26, 6, 0, 0, 0}));
  EXPECT_EQ(DateTime({2026, 12, 26}).DayOfWeek(), 6);
  EXPECT_EQ(DateTime({1970, 1, 1}).DayOfWeek(), 4);
  // Sunday counts as 0 and Saturday as 6. This date lies four days before Thursday, 1 January
  // 1970, so 4 - 4 = 0.
  EXPECT_EQ(DateTime({1969, 12, 28}).DayOfWeek(), 0);
  EXPECT_LT((DateTime{2026, 12, 26, 23, 59, 59, 999}), (DateTime{2026, 12, 27, 0, 0, 0, 0}));
  EXPECT_LT((DateTime{2026, 11, 30}), (DateTime{2026, 12, 1}));
}

TEST_F(ClockTest, FixedClockStandsStillUntilAdvanced) {
  Clock::SetFixedUtc(DateTime{2026, 12, 26, 23, 59, 0, 0});
  Clock::SetUtcOffsetSeconds(3600);
  EXPECT_EQ(Clock::UtcNow(), (DateTime{2026, 12, 26, 23, 59, 0, 0}));
  Clock::AdvanceFixed(90);
  // 23:59:00 plus 90 seconds is 00:00:30 on the next day, and one hour of offset makes it
  // 01:00:30.
  EXPECT_EQ(Clock::UtcNow(), (DateTime{2026, 12, 27, 0, 0, 30, 0}));
  EXPECT_EQ(Clock::LocalNow(), (DateTime{2026, 12, 27, 1, 0, 30, 0}));
  Clock::SetFixedUtc(std::nullopt);
  // The system clock is back, so only a lower bound can be tested.
  EXPECT_GE(Clock::UtcNow().year, 2024);
}
