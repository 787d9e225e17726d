// Gift-code redemption: the signed request to the store platform's service and the reward it names.
#include "engine/core/Log.hpp"
#include "engine/io/Http.hpp"
#include "engine/io/HttpUrl.hpp"
#include "engine/io/Settings.hpp"
#include "engine/io/Sha1.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/services/GiftCode.hpp"

namespace game {

// The three parts are joined without separators, so their order matters: timestamp 12, nonce "ab"
// and client id "c" hash the text "12abc".
std::string MainController::GetSign(int32_t timestamp, const std::string& nonce, const std::string& clientId) {
  return engine::Sha1::Hex(std::to_string(timestamp) + nonce + clientId);
}

// giftRequest_ stays set after an answer, so IsDone, not the pointer, decides whether a new code
// may go out.
void MainController::GetCDKey(const std::string& giftCode) {
  if (giftRequest_ && !giftRequest_->IsDone()) {
    TipMessage::Show(GiftCode::kBusyToast);
    engine::Log::Info("gift code not sent: the previous one is still being checked");
    return;
  }
  // Stored before the coroutine starts, because StartRequest puts characterId into the request
  // body.
  characterId = mainData->id;
  StartCoroutine(StartRequest(giftCode));
}

// The code is taken by value: the coroutine suspends while the request runs and may outlive the
// caller's string.
engine::Routine MainController::StartRequest(std::string giftCode) {
  const std::string clientId = engine::Settings::String("storeClientId");
  const std::string apiUrl = engine::Settings::String("giftCodeUrl") + GiftCode::kPath;
  nonceStr = engine::Settings::String("giftCodeNonce");
  // Checked before the body is built, so a refused address receives neither the code nor the
  // player id.
  if (!engine::HttpUrl::IsHttpsOrLoopback(apiUrl)) {
    TipMessage::Show(GiftCode::kFailedToast);
    engine::Log::Error("API request failed: the gift-code address {} is not https", engine::HttpUrl::ForLog(apiUrl));
    co_return;
  }
  // Read once and used for both the body and the signature; two readings could differ and the
  // signature would no longer match the body.
  int32_t timestamp = GiftCode::WireTimestamp(GetTimeStamp(engine::Clock::UtcNow()));
  std::string body = GiftCode::Body(clientId, giftCode, characterId, nonceStr, timestamp,
                                    GetSign(timestamp, nonceStr, clientId));
  std::shared_ptr<engine::HttpRequest> request =
      engine::Http::Post(apiUrl, std::move(body), GiftCode::kContentType, GiftCode::kTimeoutSeconds);
  // Kept in the member before the wait, so that GetCDKey can see the open request and turn a
  // second code away.
  giftRequest_ = request;
  co_await *request;
  // Only a whole 200 answer is read; a 204, a redirect or an error status fails like a lost connection.
  if (request->result() != engine::HttpResult::Success || request->status() != GiftCode::kGrantingStatus) {
    TipMessage::Show(GiftCode::kFailedToast);
    // A completed exchange with another status may carry no error text, so the status number is
    // logged instead.
    engine::Log::Error("API request failed: {}",
                       request->error().empty() ? "HTTP status " + std::to_string(request->status()) : request->error());
    co_return;
  }
  engine::Log::Info("API request succeeded");
  engine::Log::Info("{}", request->BodyForLog());
  GiftCode::Answer answer = GiftCode::Read(request->body());
  if (!answer.readable) co_return;
  if (answer.success && answer.activityId) {
    std::string toast = GiftCode::Grant(*mainData, GiftCode::ActivityNumber(*answer.activityId));
    if (!toast.empty()) TipMessage::Show(toast);
  }
  // The refresh follows each readable answer, including one that granted nothing, provided the hub
  // has been opened.
  if (mainPanel) mainPanel->UpdateUIData();
}

}  // namespace game
