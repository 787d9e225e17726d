/*
 * Counts calendar dates as milliseconds from 1970-01-01 and back, and rests date arithmetic, zone
 * conversion and HTTP date parsing on that count. ToMs and FromMs are the two directions; adding
 * seconds or days goes out through one and back through the other, so carries into months and
 * years need no code of their own. Parsing cuts a text by a fixed layout, checks the fields, then
 * applies the zone. The fixed time and fixed offset are shared by the whole process without a
 * lock, so set them while no other thread reads the clock.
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

// The static lives inside the function, so it is built at first use, even when that comes from
// another file's static initialiser.
std::optional<int64_t>& FixedMs() {
  static std::optional<int64_t> fixed;
  return fixed;
}

std::optional<int>& FixedOffset() {
  static std::optional<int> offset;
  return offset;
}

// C++ division rounds towards zero, which would put times before 1970 in the wrong day: -1 /
// 86'400'000 is 0, while FloorDiv gives -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's civil-date algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, so a leap day falls at a year's end; January and February belong
  // to the year before.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // The months from March on run in five-month groups of 153 days: 1 March gives 0, 1 January
  // gives (153 * 10 + 2) / 5 = 306.
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 days make 400 years, and 719468 is the count from 0000-03-01 to 1970-01-01, so the
  // latter comes out as 0.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, DateTime& out) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. On an era's last day, 146096, this is (146096
  // - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, a year too many.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Undoes the March start: January and February go back to the following calendar year.
  out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2));
}

int64_t ToMs(const DateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * kMsPerDay +
         ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

DateTime FromMs(int64_t ms) {
  DateTime t;
  CivilFromDays(FloorDiv(ms, kMsPerDay), t);
  // Rounding down keeps this in 0..86'399'999 for negative times too: ms = -1 gives day -1 and
  // 23:59:59.999.
  int64_t inDay = ms - FloorDiv(ms, kMsPerDay) * kMsPerDay;
  t.millisecond = static_cast<int>(inDay % 1000);
  t.second = static_cast<int>(inDay / 1000 % 60);
  t.minute = static_cast<int>(inDay / 60'000 % 60);
  t.hour = static_cast<int>(inDay / 3'600'000);
  return t;
}

// The month must be 1..12, as it indexes the table. 1900 gets 28 days in February, 2000 gets 29.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Digits only, exactly the width of the field.
std::optional<int> Number(std::string_view text) {
  // An empty text would give 0; the callers pass one, two or four characters, which also keeps the
  // value from overflowing.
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

// Where a date's fields stand: ' ', ',' and ':' in the mask must stand in the text as they are; any
// other mask character marks a field's place.
struct Layout {
  std::string_view mask;
  // Offsets into the text. Minute and second have none of their own: they stand 3 and 6 characters
  // after the hour.
  size_t weekday, day, month, year, hour;
  bool spacePaddedDay;  // " 6" for the 6th
};
constexpr Layout kFixdate{"www, dd mmm yyyy hh:mm:ss", 0, 5, 8, 12, 17, false};  // then a zone
constexpr Layout kAsctime{"www mmm dd hh:mm:ss yyyy", 0, 8, 4, 20, 11, true};    // GMT, as every HTTP date

bool SeparatorsFit(std::string_view text, std::string_view mask) {
  // The equal length is what keeps every substr and index in ParseLayout inside the text.
  if (text.size() != mask.size()) return false;
  for (size_t i = 0; i < mask.size(); ++i)
    if ((mask[i] == ' ' || mask[i] == ',' || mask[i] == ':') && text[i] != mask[i]) return false;
  return true;
}

std::optional<DateTime> ParseLayout(std::string_view s, const Layout& layout) {
  if (!SeparatorsFit(s, layout.mask)) return std::nullopt;
  std::string_view dayText = s.substr(layout.day, 2);
  if (layout.spacePaddedDay && dayText[0] == ' ') dayText.remove_prefix(1);
  auto weekday = NameIndex(kDayNames, s.substr(layout.weekday, 3));
  auto month = NameIndex(kMonthNames, s.substr(layout.month, 3));
  auto day = Number(dayText), year = Number(s.substr(layout.year, 4));
  auto hour = Number(s.substr(layout.hour, 2)), minute = Number(s.substr(layout.hour + 3, 2)),
       second = Number(s.substr(layout.hour + 6, 2));
  if (!weekday || !month || !day || !year || !hour || !minute || !second) return std::nullopt;
  DateTime t{*year, *month + 1, *day, *hour, *minute, *second, 0};
  // The month comes from the name table, so it is within DaysInMonth's range. The weekday is
  // compared last, once the date is known to exist; a leap second (":60") is refused.
  if (t.year < 1 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 ||
      t.second > 59 || t.DayOfWeek() != *weekday)
    return std::nullopt;
  return t;
}

// Seconds east of UTC: a name of UTC itself, or "+hhmm", "+hh:mm", "-hhmm", "-hh:mm" up to 14 hours.
// Other zone names are refused: several stand for more than one zone ("CST").
std::optional<int> ZoneOffset(std::string_view zone) {
  if (zone == "GMT" || zone == "UTC" || zone == "UT" || zone == "Z") return 0;
  const bool colon = zone.size() == 6 && zone[3] == ':';
  // The size is tested first, so an empty zone is never indexed.
  if (zone.size() != (colon ? 6u : 5u) || (zone[0] != '+' && zone[0] != '-')) return std::nullopt;
  auto hours = Number(zone.substr(1, 2)), minutes = Number(zone.substr(colon ? 4 : 3, 2));
  if (!hours || !minutes || *hours > 14 || *minutes > 59) return std::nullopt;
  int seconds = *hours * 3600 + *minutes * 60;
  return zone[0] == '-' ? -seconds : seconds;
}

}  // namespace

DateTime DateTime::AddSeconds(double seconds) const { return FromMs(ToMs(*this) + std::llround(seconds * 1000)); }

DateTime DateTime::AddDays(int days) const { return FromMs(ToMs(*this) + days * kMsPerDay); }

// The remainder lies in -6..6, and adding 11 (4 for Thursday plus 7) keeps the sum positive: day
// -1 gives 10 % 7 = 3, a Wednesday.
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
  // time_t holds whole seconds, so the milliseconds are left out here and put back from utc below.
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
  if (!s.ends_with(" GMT")) return std::nullopt;
  return ParseLayout(s.substr(0, s.size() - 4), kFixdate);
}

std::optional<DateTime> Clock::ParseDate(std::string_view s) {
  // The two forms cannot be confused: asctime is exactly 24 characters long, the zoned form at
  // least 27.
  if (auto asctime = ParseLayout(s, kAsctime)) return asctime;
  const size_t zoneAt = kFixdate.mask.size() + 1;
  if (s.size() <= zoneAt || s[zoneAt - 1] != ' ') return std::nullopt;
  auto offset = ZoneOffset(s.substr(zoneAt));
  auto inZone = ParseLayout(s.substr(0, zoneAt - 1), kFixdate);
  if (!offset || !inZone) return std::nullopt;
  // A zone east of UTC is ahead of it, so its offset is subtracted: 02:00:00 +0800 becomes
  // 18:00:00 of the day before.
  return inZone->AddSeconds(-*offset);
}

void Clock::SetFixedUtc(std::optional<DateTime> utc) {
  FixedMs() = utc ? std::optional<int64_t>(ToMs(*utc)) : std::nullopt;
}

void Clock::SetUtcOffsetSeconds(std::optional<int> seconds) { FixedOffset() = seconds; }

void Clock::AdvanceFixed(double seconds) {
  // Each step is rounded to whole milliseconds, so one of 0.0004 seconds leaves the time where it
  // is.
  if (FixedMs()) *FixedMs() += std::llround(seconds * 1000);
}

}  // namespace engine
