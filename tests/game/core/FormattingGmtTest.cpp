#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/io/Clock.hpp"
#include "game/core/MainController.hpp"

using engine::Clock;
using engine::DateTime;
using game::MainController;

namespace {

// The device eight hours ahead of GMT, so every accepted form shows its conversion to local time.
class FormattingGmtTest : public ::testing::Test {
 protected:
  FormattingGmtTest() { Clock::SetUtcOffsetSeconds(8 * 3600); }
  ~FormattingGmtTest() override { Clock::SetUtcOffsetSeconds(std::nullopt); }
};

constexpr DateTime kLocal{2031, 6, 17, 18, 20, 30};  // 10:20:30 GMT at UTC+8

}  // namespace

TEST_F(FormattingGmtTest, AcceptsTheDateFormsServersSend) {
  const struct {
    const char* text;
    DateTime local;
  } cases[] = {
      {"Tue, 17 Jun 2031 10:20:30 GMT", kLocal},
      {"  Tue, 17 Jun 2031 10:20:30 GMT ", kLocal},
      {"Tue, 17 Jun 2031 10:20:30 UTC", kLocal},
      {"Tue, 17 Jun 2031 10:20:30 UT", kLocal},
      {"Tue, 17 Jun 2031 10:20:30 Z", kLocal},
      {"Tue, 17 Jun 2031 10:20:30 -0000", kLocal},
      {"Tue, 17 Jun 2031 10:20:30 +0000", kLocal},
      {"Tue Jun 17 10:20:30 2031", kLocal},  // asctime: GMT, as every HTTP date
      {"Tue Jun  3 10:20:30 2031", {2031, 6, 3, 18, 20, 30}},
      {"Tue Jun 03 10:20:30 2031", {2031, 6, 3, 18, 20, 30}},
      {"Tue, 17 Jun 2031 10:20:30 +0200", {2031, 6, 17, 16, 20, 30}},
      {"Tue, 17 Jun 2031 10:20:30 +02:00", {2031, 6, 17, 16, 20, 30}},
      {"Tue, 17 Jun 2031 10:20:30 GMT+0200", {2031, 6, 17, 16, 20, 30}},
      {"Tue, 17 Jun 2031 10:20:30 +1000", {2031, 6, 17, 8, 20, 30}},
      {"Tue, 17 Jun 2031 10:20:30 -07:30", {2031, 6, 18, 1, 50, 30}},
  };
  for (const auto& c : cases) EXPECT_EQ(MainController::FormattingGMT(c.text), c.local) << '"' << c.text << '"';
}

TEST_F(FormattingGmtTest, RefusesOtherTextsWithALogLine) {
  for (const char* text : {
           "",
           "yesterday",
           "Tuesday, 17-Jun-31 10:20:30 GMT",  // a GMT text must be the usual HTTP form
           "Tue, 17 Jun 2031 10:20:30 gmt",
           "Tue, 17 Jun 2031 10:20:30 utc",
           "Tue, 17 Jun 2031 10:20:30 CST",    // a zone name that stands for several zones
           "Tue, 17 Jun 2031 10:20:30",        // no zone
           "Tue, 17 Jun 2031 10:20:30 +1500",  // offset out of range
           "Tue, 17 Jun 2031 10:20:30 UTC+0200",
           "Tue Jun 17 10:20:30 2031 UTC",     // asctime carries no zone
           "Wed Jun 17 10:20:30 2031",         // weekday does not fit the date
           "Tue Jun 17 10:20:30 31",
           "Tue Jun 3 10:20:30 2031",
           "Tue Jun 31 10:20:30 2031",
           "2031-06-17T10:20:30Z",
       }) {
    engine::Log::Clear();
    EXPECT_EQ(MainController::FormattingGMT(text), std::nullopt) << '"' << text << '"';
    EXPECT_TRUE(engine::Log::Contains("时间转换错误...")) << '"' << text << '"';
  }
}
