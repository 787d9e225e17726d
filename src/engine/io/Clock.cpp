/*
 * Converts between calendar fields and a signed count of milliseconds from 1970-01-01. Arithmetic
 * on dates goes through that count: ToMs, add, then FromMs, which normalises the carry. The
 * current time comes from the system clock unless a fixed count is stored, and the local time from
 * the C library unless a fixed offset is stored. Both overrides live in function-local statics
 * shared by all callers. HTTP dates are checked field by field and then against their weekday.
 */
#include "engine/io/Clock.hpp"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;
constexpr std::array<std::string_view, 7> kDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::optional<int64_t>& FixedMs() {
  static std::optional<int64_t> fixed;
  return fixed;
}

std::optional<int>& FixedOffset() {
  static std::optional<int> offset;
  return offset;
}

// Rounds towards minus infinity where C++ division rounds towards zero, so times before 1970 land
// on the right day: FloorDiv(-1, 86400000) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's civil-date algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the year's end.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Day within the March-based year: March starts at 0, April at (153 + 2) / 5 = 31, May at (306 +
  // 2) / 5 = 61.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 2000-03-01 the era is 5 and doe is 0, giving 5 * 146097 - 719468 = 11017 days.
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil; sets the date fields and leaves the time of day alone. Day 11017
// becomes 730485, era 5 with doe 0, and so 2000-03-01.
void CivilFromDays(int64_t z, DateTime& out) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2));
}

int64_t ToMs(const DateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * kMsPerDay +
         ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

DateTime FromMs(int64_t ms) {
  DateTime t;
  CivilFromDays(FloorDiv(ms, kMsPerDay), t);
  // Never negative, thanks to the floored day: -1 ms is day -1 with 86399999 ms left, 1969-12-31
  // 23:59:59.999.
  int64_t inDay = ms - FloorDiv(ms, kMsPerDay) * kMsPerDay;
  t.millisecond = static_cast<int>(inDay % 1000);
  t.second = static_cast<int>(inDay / 1000 % 60);
  t.minute = static_cast<int>(inDay / 60'000 % 60);
  t.hour = static_cast<int>(inDay / 3'600'000);
  return t;
}

// The month must be 1..12, as it indexes the table.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Digits only, exactly the width of the field.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

template <size_t N>
std::optional<int> NameIndex(const std::array<std::string_view, N>& names, std::string_view text) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<int>(i);
  return std::nullopt;
}

// The length is tested first, which keeps the fixed positions here and in ParseHttpDate within the
// text.
bool SeparatorsFit(std::string_view s) {
  return s.size() == 29 && s.substr(3, 2) == ", " && s[7] == ' ' && s[11] == ' ' && s[16] == ' ' && s[19] == ':' &&
         s[22] == ':' && s.substr(25) == " GMT";
}

}  // namespace

DateTime DateTime::AddSeconds(double seconds) const { return FromMs(ToMs(*this) + std::llround(seconds * 1000)); }

DateTime DateTime::AddDays(int days) const { return FromMs(ToMs(*this) + days * kMsPerDay); }

// Adding 11 (Thursday's 4 plus 7) keeps the sum positive for earlier dates: day -1 gives 10 % 7 =
// 3, a Wednesday.
int DateTime::DayOfWeek() const {
  // 1970-01-01 was a Thursday.
  return static_cast<int>((DaysFromCivil(year, month, day) % 7 + 11) % 7);
}

DateTime Clock::UtcNow() {
  if (FixedMs()) return FromMs(*FixedMs());
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return FromMs(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

DateTime Clock::LocalNow() { return ToLocal(UtcNow()); }

DateTime Clock::ToLocal(const DateTime& utc) {
  if (FixedOffset()) return utc.AddSeconds(*FixedOffset());
  // Whole seconds drop the milliseconds, which are put back from utc in the result.
  auto seconds = static_cast<std::time_t>(SecondsSinceEpoch(utc));
  std::tm local{};
  tzset();  // localtime_r alone may keep a zone read before TZ changed
  if (!localtime_r(&seconds, &local)) return utc;
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min,         local.tm_sec,     utc.millisecond};
}

int64_t Clock::SecondsSinceEpoch(const DateTime& time) { return FloorDiv(ToMs(time), 1000); }

DateTime Clock::FromSecondsSinceEpoch(int64_t seconds) { return FromMs(seconds * 1000); }

std::optional<DateTime> Clock::ParseHttpDate(std::string_view s) {
  if (!SeparatorsFit(s)) return std::nullopt;
  auto weekday = NameIndex(kDayNames, s.substr(0, 3));
  auto month = NameIndex(kMonthNames, s.substr(8, 3));
  auto day = Number(s.substr(5, 2)), year = Number(s.substr(12, 4));
  auto hour = Number(s.substr(17, 2)), minute = Number(s.substr(20, 2)), second = Number(s.substr(23, 2));
  if (!weekday || !month || !day || !year || !hour || !minute || !second) return std::nullopt;
  DateTime t{*year, *month + 1, *day, *hour, *minute, *second, 0};
  // The weekday is compared last, once the date is known to exist. A leap second (":60") is
  // refused.
  if (t.year < 1 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 ||
      t.second > 59 || t.DayOfWeek() != *weekday)
    return std::nullopt;
  return t;
}

void Clock::SetFixedUtc(std::optional<DateTime> utc) {
  FixedMs() = utc ? std::optional<int64_t>(ToMs(*utc)) : std::nullopt;
}

void Clock::SetUtcOffsetSeconds(std::optional<int> seconds) { FixedOffset() = seconds; }

// Each step is rounded to whole milliseconds, so 0.25 adds 250.
void Clock::AdvanceFixed(double seconds) {
  if (FixedMs()) *FixedMs() += std::llround(seconds * 1000);
}

}  // namespace engine
