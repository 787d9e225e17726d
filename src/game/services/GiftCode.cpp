/*
 * Covers the steps around a gift code request without sending it: building the request text,
 * reading the answer, finding the activity number and paying it into the record. No state is kept
 * between calls. Failures end in values that grant nothing: an answer not marked readable, or
 * activity 0, which falls to Grant's default branch.
 */
#include "game/services/GiftCode.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/io/Settings.hpp"
#include "game/core/MainData.hpp"
#include "game/core/SafeMath.hpp"

namespace game {

namespace {
constexpr size_t kActivities = 4;
constexpr size_t kHsGranted = 6;
}  // namespace

// Keeps the low 32 bits instead of clamping, so 2147483648 becomes -2147483648.
int32_t GiftCode::WireTimestamp(int64_t unixSeconds) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(unixSeconds)));
}

std::string GiftCode::Body(std::string_view clientId, std::string_view giftCode, std::string_view characterId,
                           std::string_view nonce, int32_t timestamp, std::string_view sign) {
  // The ordered type writes keys in the order they are added; plain nlohmann::json would sort them
  // by name.
  nlohmann::ordered_json body;
  body["client_id"] = clientId;
  body["gift_code"] = giftCode;
  body["character_id"] = characterId;
  body["nonce_str"] = nonce;
  body["timestamp"] = timestamp;
  body["sign"] = sign;
  // Text that is not UTF-8 is sent with replacement characters rather than refused.
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

GiftCode::Answer GiftCode::Read(std::string_view body) {
  Answer answer;
  // With exceptions turned off, malformed text yields a discarded value, which the next check
  // catches.
  nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Error("gift code answer is not a JSON object");
    return answer;
  }
  auto success = json.find("success");
  if (success == json.end() || !success->is_boolean()) {
    engine::Log::Error("gift code answer has no boolean \"success\"");
    return answer;
  }
  // Set once "success" is known to be a boolean, so readable together with a false success means a
  // real refusal rather than a broken answer. A missing or non-text id leaves activityId at its
  // default.
  answer.readable = true;
  answer.success = success->get<bool>();
  auto id = json.find("activity_id");
  if (id != json.end() && id->is_string()) answer.activityId = id->get<std::string>();
  else if (answer.success && id != json.end()) engine::Log::Error("gift code answer's \"activity_id\" is not a text");
  return answer;
}

int GiftCode::ActivityNumber(std::string_view activityId) {
  const nlohmann::json& ids = engine::Settings::Get("giftCodeActivityIds");
  if (!ids.is_array()) return 0;
  // The number is the id's position plus one, so reordering the setting changes what a code pays.
  // An entry that is not text is skipped but still takes up its position, and entries after the
  // fourth are not looked at.
  for (size_t i = 0; i < std::min(ids.size(), kActivities); ++i)
    if (ids[i].is_string() && ids[i].get_ref<const std::string&>() == activityId) return static_cast<int>(i) + 1;
  return 0;
}

// The returned text is a message, not a result code: activity 1 pays and still returns an empty
// string, just as an unknown number does.
std::string GiftCode::Grant(MainData& record, int activity) {
  switch (activity) {
    case 1:
      record.adFree = true;
      record.coin = SatAdd(record.coin, 200000);
      record.gem = SatAdd(record.gem, 2000);
      record.ss = SatAdd(record.ss, 20);
      for (size_t i = 0; i < std::min(record.hs.size(), kHsGranted); ++i) record.hs[i] = SatAdd(record.hs[i], 5);
      engine::Log::Info("免广告开启");
      return "";
    case 2:
      record.coin = SatAdd(record.coin, 99999);
      return "兑换获得99999金币";
    case 3:
      record.gem = SatAdd(record.gem, 100);
      return "兑换获得100钻石";
    case 4:
      record.ss = SatAdd(record.ss, 10);
      return "兑换获得10卷轴";
    default:
      return "";
  }
}

}  // namespace game
