// Wall-clock time for the game: UTC and device-local dates, calendar arithmetic, HTTP dates, and a settable clock for tests.
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A calendar date and time of day with no time zone attached; fields compare in order.
struct DateTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0, millisecond = 0;

  auto operator<=>(const DateTime&) const = default;
  DateTime AddSeconds(double seconds) const;  // carries over into minutes, days, months and years
  DateTime AddDays(int days) const;
  int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
};

class Clock {
 public:
  static DateTime UtcNow();
  // The device's local time now: UtcNow() through ToLocal.
  static DateTime LocalNow();
  // A UTC time in the device's time zone: the fixed offset when one is set, else the C library's (TZ honoured).
  static DateTime ToLocal(const DateTime& utc);

  // Whole seconds from 1970-01-01 00:00:00 to the given calendar values, taken as they are (no zone conversion).
  static int64_t SecondsSinceEpoch(const DateTime& time);
  static DateTime FromSecondsSinceEpoch(int64_t seconds);

  // The RFC 1123 form "Sat, 26 Dec 2026 02:00:00 GMT" as a UTC time; nothing for a malformed text,
  // unknown names, out-of-range fields or a weekday that does not fit the date.
  static std::optional<DateTime> ParseHttpDate(std::string_view text);
  // The date forms a server may send, as a UTC time: the layout above with the zone GMT, UTC, UT, Z
  // or a numeric offset ("+0800", "-05:00"), or asctime "Sat Dec 26 02:00:00 2026" (" 6" for the
  // 6th), which carries no zone and is GMT as every HTTP date. Nothing for any other text.
  static std::optional<DateTime> ParseDate(std::string_view text);

  // Test and script support: a fixed UTC time instead of the system clock (nothing: the system clock again),
  static void SetFixedUtc(std::optional<DateTime> utc);
  // a fixed device time zone as seconds east of UTC (nothing: the C library's zone),
  static void SetUtcOffsetSeconds(std::optional<int> seconds);
  // and moving the fixed time on (nothing when the clock is not fixed).
  static void AdvanceFixed(double seconds);
};

}  // namespace engine
