// The gift-code service's wire format: the signed request body, the answer, and the activity rewards.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct MainData;

class GiftCode {
 public:
  static constexpr const char* kPath = "/api/v1.0/cdk/game/submit-simple";
  static constexpr const char* kContentType = "application/json";
  static constexpr double kTimeoutSeconds = 15;
  static constexpr const char* kFailedToast = "兑换无效或已经兑换";
  static constexpr const char* kBusyToast = "正在兑换 请稍候";
  // The one status whose answer may grant.
  static constexpr long kGrantingStatus = 200;

  // The wire's 32-bit timestamp: the low 32 bits of the Unix seconds, read as signed.
  static int32_t WireTimestamp(int64_t unixSeconds);
  // The JSON body with its keys in the service's order; the code is escaped as a JSON string.
  static std::string Body(std::string_view clientId, std::string_view giftCode, std::string_view characterId,
                          std::string_view nonce, int32_t timestamp, std::string_view sign);

  struct Answer {
    bool readable = false;  // a JSON object with a boolean "success"
    bool success = false;
    std::optional<std::string> activityId;  // when "activity_id" is a string
  };
  // Reads the service's body without trusting it; what cannot be read is logged.
  static Answer Read(std::string_view body);

  // 1 to 4 for the activity ids of the settings (compared in that order), 0 for any other.
  static int ActivityNumber(std::string_view activityId);
  // Grants an activity's reward to the record; returns its toast ("" for none).
  static std::string Grant(MainData& record, int activity);
};

}  // namespace game
