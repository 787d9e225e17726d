// The network clock: readings of a web page's Date header, and the daily reset they trigger.
#include <algorithm>
#include <cctype>

#include "engine/core/Log.hpp"
#include "engine/io/Http.hpp"
#include "engine/io/Settings.hpp"
#include "game/core/MainController.hpp"
#include "game/core/MainControllerRolls.hpp"
#include "game/core/SafeMath.hpp"
#include "game/core/TaskModel.hpp"

namespace game {

namespace {

constexpr double kClockTimeoutSeconds = 10;

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

void EraseAll(std::string& text, const std::string& what) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

std::string Trim(std::string text) {
  size_t b = text.find_first_not_of(' ');
  size_t e = text.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
}

}  // namespace

// Readings at once, after the first wait, then every 49 to 120 s for as long as the game runs.
engine::Routine MainController::TimeListening(float waitSeconds) {
  StartCoroutine(GetWebTime());
  co_await engine::Wait(waitSeconds);
  if (time != 0 && mainData) {
    if (mainData->phTime == 0) mainData->phTime = time;
    if (mainData->oneDayTime == 0) mainData->oneDayTime = time6;
  }
  StartCoroutine(TimeListening(static_cast<float>(rolls::Roll(49, 120))));
}

engine::Routine MainController::GetWebTime() {
  // One reading at a time: a page that hangs until its time-out must not pile up requests.
  if (clockRequest_ && !clockRequest_->IsDone()) {
    engine::Log::Info("clock reading skipped: the previous request is still open");
    co_return;
  }
  engine::DateTime localBefore = engine::Clock::LocalNow();
  // Only the headers are read: a page of any length gives its Date as soon as they are in. A redirect
  // is an answer too (not followed: its Date is the server's clock); an error status is not.
  std::shared_ptr<engine::HttpRequest> request = engine::Http::GetHeaders(engine::Settings::String("clockUrl"),
                                                                          kClockTimeoutSeconds);
  request->quiet = true;
  clockRequest_ = request;
  co_await *request;
  if (request->result() != engine::HttpResult::Success) {
    ReportClockFailure(request->error());
    UpdateOneDay(localBefore);
    co_return;
  }
  if (clockUnreachable_) {
    clockUnreachable_ = false;
    engine::Log::Info("network clock answers again");
  }
  std::optional<std::string> date = request->GetResponseHeader("DATE");
  if (!date || date->empty()) {
    engine::Log::Error("没有获取到key为DATE对应的Value值...");
    co_return;
  }
  // A date that does not parse counts as a failed reading: the device's clock serves.
  UpdateOneDay(FormattingGMT(*date).value_or(localBefore));
}

// A clock page that cannot be reached is told once, not at every reading until it comes back.
void MainController::ReportClockFailure(const std::string& error) {
  if (clockUnreachable_) return;
  clockUnreachable_ = true;
  engine::Log::Warn("API request failed: {}; the device clock serves until the page answers again", error);
}

std::optional<engine::DateTime> MainController::FormattingGMT(const std::string& text) {
  std::optional<engine::DateTime> utc;
  if (text.find("+0") != std::string::npos) {
    // The numeric offset gives the zone ("GMT+0800" once its GMT is gone).
    std::string stripped = text;
    EraseAll(stripped, "GMT");
    utc = engine::Clock::ParseDate(Trim(stripped));
  } else if (Upper(text).find("GMT") != std::string::npos) {
    utc = engine::Clock::ParseHttpDate(Trim(text));
  } else {
    utc = engine::Clock::ParseDate(Trim(text));
  }
  if (!utc) {
    engine::Log::Error("时间转换错误...not a date: \"{}\"", engine::Log::Excerpt(text));
    return std::nullopt;
  }
  return engine::Clock::ToLocal(*utc);
}

void MainController::UpdateOneDay(const engine::DateTime& localNow) {
  if (!mainData) return;
  engine::DateTime six = localNow;
  six.hour = 6;
  six.minute = six.second = six.millisecond = 0;
  time = GetTimeStamp(localNow);
  time6 = GetTimeStamp(six);
  // Due when strictly more than 24 hours have passed since the anchor (a new game's anchor 0 is due).
  updateTime = 24.0f - static_cast<float>(time - mainData->oneDayTime) / 3600.0f;
  if (updateTime < 0) RunDailyReset();
}

// Renews the daily state of every screen; the next hub refresh saves it.
void MainController::RunDailyReset() {
  MainData& d = *mainData;
  d.firstOpen = true;
  d.showTimeBtn = true;
  d.vipPrize = true;
  d.oneDayTime = time6;
  d.guanggaoNumber = 20;
  d.newGift = d.newGift_Check;
  d.prize = 0;
  d.daily = d.daily_Check;
  for (size_t b = 0; b < 4 && b < d.yishouHp.size(); ++b)
    if (d.yishouHp[b] <= 9'999'999'999) d.yishouHp[b] += 5'000'000;
  TaskModel::ResetDaily(d);
  if (d.daily > 30) d.daily = d.daily_Check = 0;
  d.shop = DailyShopStock();
  d.fb.assign(MainData::kFbLength, 3);
}

}  // namespace game
