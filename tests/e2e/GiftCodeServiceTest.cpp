// A player above level 24 redeems gift codes through the settings screen against a gift-code
// service on loopback, pressing the real game's buttons; the no-ads code then makes the floor-info
// panel's move pay at once. Each step waits for the service's thread and the game's answer, so a
// slow machine only makes the test longer.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/io/Sha1.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/core/MainController.hpp"
#include "support/GameHarness.hpp"
#include "support/WaitUntil.hpp"

namespace {

// The floor of the hub's label "地牢N层".
int FloorOf(const std::string& label) {
  // stoi stops at the first character after the digits, so "地牢12层" gives 12. A label without
  // digits gives -1.
  size_t digits = label.find_first_of("0123456789");
  return digits == std::string::npos ? -1 : std::stoi(label.substr(digits));
}

// Shared by the game's settings and the service's signature check; the two sides have to agree for
// a request to count as well signed.
constexpr const char* kClient = "abcdefghijklmnop12";
constexpr const char* kNonce = "N0nc3";

constexpr const char* kPays = R"({"success":true,"activity_id":"act-2"})";

// An answer that would pay if read whole: the paying object, then spaces without end, or up to 300 MB.
void SetPayingFlood(httplib::Response& res, bool endless) {
  auto chunk = std::make_shared<std::string>(std::string(kPays) + std::string(16 * 1024, ' '));
  if (endless) {
    res.set_chunked_content_provider("application/json", [chunk](size_t, httplib::DataSink& sink) {
      return sink.write(chunk->data(), chunk->size());
    });
    return;
  }
  res.set_content_provider(size_t{300} << 20, "application/json", [chunk](size_t, size_t, httplib::DataSink& sink) {
    return sink.write(chunk->data(), chunk->size());
  });
}

// The service: answers by code; "HANG" holds its answer until the test ends.
class GiftService {
 public:
  GiftService() {
    server_.Post("/api/v1.0/cdk/game/submit-simple", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
      std::string code = body.is_object() ? body.value("gift_code", "") : "";
      codes_.push_back(code);
      signedWell_[code] = SignedWell(body) && req.get_header_value("Content-Type") == "application/json";
      if (code == "HANG") held_.wait(lock, [this] { return released_; });
      if (code == "HUGE" || code == "ENDLESS") return SetPayingFlood(res, code == "ENDLESS");
      if (code == "MOVED" || code == "EMPTY") {
        res.status = code == "MOVED" ? 302 : 204;
        if (code == "MOVED") res.set_header("Location", "/elsewhere");
        res.set_content(kPays, "application/json");
        return;
      }
      static const std::map<std::string, std::string> kAnswers = {
          {"COINS", kPays},
          {"NOADS", R"({"success":true,"activity_id":"act-1"})"},
          {"JUNK", "\x01garbage{"}};
      auto answer = kAnswers.find(code);
      res.set_content(answer == kAnswers.end() ? R"({"success":false})" : answer->second, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    test::WaitUntil([this] { return server_.is_running(); });
  }
  ~GiftService() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    held_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> codes() {
    std::lock_guard lock(mutex_);
    return codes_;
  }
  bool signedWell(const std::string& code) {
    std::lock_guard lock(mutex_);
    return signedWell_[code];
  }

 private:
  static bool SignedWell(const nlohmann::json& body) {
    if (!body.is_object() || !body.contains("timestamp") || !body["timestamp"].is_number_integer()) return false;
    // The signed text is the timestamp's digits, the nonce and the client id, joined without
    // separators, and sign must be its SHA-1 in hex. A timestamp sent as a string has already been
    // turned down above.
    std::string text = std::to_string(body["timestamp"].get<int64_t>()) + kNonce + kClient;
    return body.value("sign", "") == engine::Sha1::Hex(text) && body.value("client_id", "") == kClient &&
           body.value("nonce_str", "") == kNonce;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable held_;
  bool released_ = false;
  std::vector<std::string> codes_;
  std::map<std::string, bool> signedWell_;
};

class GiftCodeServiceTest : public ::testing::Test {
 protected:
  // A saved game above level 24, past its starter weapon, on the settings screen's gift-code dialog.
  void SetUp() override {
    test::GameHarness::Options o;
    o.settings = {{"giftCodeUrl", service_.Url()},
                  {"giftCodeNonce", kNonce},
                  {"storeClientId", kClient},
                  {"giftCodeActivityIds", {"act-1", "act-2", "act-3", "act-4"}}};
    game_ = std::make_unique<test::GameHarness>(o);
    game_->Step(0.5);
    Record().level = 30;
    Record().guideType = 1;
    game::MainController::Instance->SaveData();
    game_->Restart();
    game_->Step(1);
    for (const char* button : {"StartPanel/StartBtn", "MainPanel/setBtn", "SetBtnPanel/CDKey"}) {
      ASSERT_TRUE(game_->Click(button).ok) << button;
      game_->Step(0.5);
    }
    start_ = Record();
  }

  static game::MainData& Record() { return *game::MainController::Instance->mainData; }
  // Runs frames until the fact holds; false at the deadline.
  bool StepUntil(const std::function<bool()>& fact) {
    return test::WaitUntil(fact, test::kPatience, [this] { game_->Step(1.0 / 60); });
  }
  void TypeAndPressYes(const std::string& code) {
    EXPECT_TRUE(game_->Type("SetBtnPanel/DialogText", code).ok);
    EXPECT_TRUE(game_->Click("SetBtnPanel/DialogYesBtn").ok) << code;
  }
  // Sends the code and runs frames until the game has the service's answer; the toast it left.
  std::string Redeem(const std::string& code) {
    engine::Log::Clear();
    engine::PanelManager::Close("TipMessage");
    TypeAndPressYes(code);
    EXPECT_TRUE(StepUntil([] { return engine::Log::Contains("API request"); })) << code << " was not answered";
    game_->Step(0.05);
    return game_->Text("TipMessage/TipText");
  }
  // Sends the code, which the service holds, and waits until the service has it.
  void RedeemHanging() {
    TypeAndPressYes("HANG");
    EXPECT_TRUE(StepUntil([this] { return !service_.codes().empty() && service_.codes().back() == "HANG"; }));
  }
  // The record as the next boot reads it from the save.
  game::MainData SavedRecord() {
    game_->Restart();
    game_->Step(0.1);
    return Record();
  }

  GiftService service_;  // outlives the game, whose shutdown ends the held request
  std::unique_ptr<test::GameHarness> game_;
  game::MainData start_;
};

TEST_F(GiftCodeServiceTest, CodesPayTheirActivityAndABrokenOrHangingServicePaysNothing) {
  EXPECT_EQ(Redeem("COINS"), "兑换获得99999金币");
  game::MainData coins = Record();
  EXPECT_EQ(coins.coin, start_.coin + 99999);
  EXPECT_FALSE(coins.adFree);

  Redeem("NOADS");
  Redeem("JUNK");
  RedeemHanging();
  // With the entitlement the floor-info panel's move pays at once, without a video.
  game_->Step(1);
  for (const char* button : {"SetBtnPanel/DialogNoBtn", "SetBtnPanel/ShopCloseBtn"})
    ASSERT_TRUE(game_->Click(button).ok) << button;
  game_->Step(0.3);
  std::string before = game_->Text("MainPanel/GameLevel");
  ASSERT_TRUE(game_->Click("MainPanel/ChengjiuBtn").ok);
  game_->Step(0.5);
  ASSERT_TRUE(game_->Click("LevelPanel/UpBtn").ok);
  game_->Step(0.2);
  EXPECT_EQ(FloorOf(game_->Text("MainPanel/GameLevel")), FloorOf(before) + 5) << before;
  EXPECT_EQ(game_->Text("MainPanel/LevelText"), "30") << "the game plays on while the service hangs";
  game::MainData noAds = SavedRecord();
  EXPECT_TRUE(noAds.adFree);
  EXPECT_EQ(noAds.coin, coins.coin + 200000);
  EXPECT_EQ(noAds.gem, coins.gem + 2000);
  EXPECT_EQ(noAds.ss, coins.ss + 20);
  EXPECT_EQ(service_.codes(), (std::vector<std::string>{"COINS", "NOADS", "JUNK", "HANG"}));
  for (const char* code : {"COINS", "NOADS", "JUNK", "HANG"}) EXPECT_TRUE(service_.signedWell(code)) << code;
}

// Answers that must not pay: a redirect and a 204 fail with the failure toast, a flooding answer ends
// at the body bound; a second Yes while a code is checked says so.
TEST_F(GiftCodeServiceTest, RedirectsEmptyAndFloodingAnswersPayNothingAndASecondPressIsTold) {
  for (const char* code : {"MOVED", "EMPTY", "HUGE", "ENDLESS"}) EXPECT_EQ(Redeem(code), "兑换无效或已经兑换") << code;
  RedeemHanging();
  game_->Step(0.1);
  ASSERT_TRUE(game_->Click("SetBtnPanel/DialogYesBtn").ok);
  EXPECT_EQ(game_->Text("TipMessage/TipText"), "正在兑换 请稍候");
  game_->Step(0.5);
  EXPECT_EQ(game_->Text("MainPanel/LevelText"), "30");
  game::MainData after = SavedRecord();
  EXPECT_EQ(after.coin, start_.coin);
  EXPECT_EQ(after.gem, start_.gem);
  EXPECT_FALSE(after.adFree);
  EXPECT_EQ(service_.codes(), (std::vector<std::string>{"MOVED", "EMPTY", "HUGE", "ENDLESS", "HANG"}));
}

}  // namespace
