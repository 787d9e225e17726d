// A player above level 24 redeems gift codes through the settings screen against a gift-code
// service on loopback, driven through the executable's script; the no-ads code then makes the
// floor-info panel's move pay at once.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Sha1.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "support/ScriptedGameTest.hpp"
#include "support/WaitUntil.hpp"

namespace {

// The floor of the hub's label "地牢N层".
int FloorOf(const std::string& label) {
  size_t digits = label.find_first_of("0123456789");
  return digits == std::string::npos ? -1 : std::stoi(label.substr(digits));
}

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
  // The codes sent, once there are `count` of them (the server's thread may still be reading the
  // last when the game has quit); what came by the deadline otherwise.
  std::vector<std::string> codes(size_t count) {
    test::WaitUntil([&] { return Codes().size() >= count; });
    return Codes();
  }
  bool signedWell(const std::string& code) {
    std::lock_guard lock(mutex_);
    return signedWell_[code];
  }

 private:
  std::vector<std::string> Codes() {
    std::lock_guard lock(mutex_);
    return codes_;
  }
  static bool SignedWell(const nlohmann::json& body) {
    if (!body.is_object() || !body.contains("timestamp") || !body["timestamp"].is_number_integer()) return false;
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

class GiftCodeServiceTest : public test::ScriptedGameTest {
 protected:
  // A saved game above level 24, past its starter weapon.
  void SetUp() override {
    Prepare("idle-giftcode", {{"giftCodeUrl", service_.Url()},
                              {"giftCodeNonce", kNonce},
                              {"storeClientId", kClient},
                              {"giftCodeActivityIds", {"act-1", "act-2", "act-3", "act-4"}}});
    ASSERT_EQ(Run("wait 0.5\nquit\n", 3), 0) << Err();
    game::MainData record = *Saved();
    record.level = 30;
    record.guideType = 1;
    ASSERT_TRUE(game::JsonFileSystem::SaveByJson(record, "mainData"));
  }

  // Types a code and presses Yes; the shot between frames gives the service real time to answer.
  std::string Redeem(const std::string& code, const std::string& after) {
    return "type SetBtnPanel/DialogText " + code + "\nclick SetBtnPanel/DialogYesBtn\nwait 0.05\nshot " +
           (dir_ / (code + ".png")).string() + "\nwait 0.5\n" + after;
  }

  GiftService service_;
};

TEST_F(GiftCodeServiceTest, CodesPayTheirActivityAndABrokenOrHangingServicePaysNothing) {
  game::MainData start = *Saved();
  const std::string open =
      "wait 1\nclick StartPanel/StartBtn\nwait 0.5\nclick MainPanel/setBtn\nwait 0.5\nclick SetBtnPanel/CDKey\n";
  ASSERT_EQ(Run(open + Redeem("COINS", "print TipMessage/TipText\nquit\n"), 3), 0) << Err();
  EXPECT_EQ(Out(), "兑换获得99999金币\n");
  game::MainData coins = *Saved();
  EXPECT_EQ(coins.coin, start.coin + 99999);
  EXPECT_FALSE(coins.adFree);

  // With the entitlement the floor-info panel's move pays at once, without a video.
  const std::string floorMove =
      "wait 1\nclick SetBtnPanel/DialogNoBtn\nclick SetBtnPanel/ShopCloseBtn\nwait 0.3\nprint MainPanel/GameLevel\n"
      "click MainPanel/ChengjiuBtn\nwait 0.5\nclick LevelPanel/UpBtn\nwait 0.2\nprint MainPanel/GameLevel\n"
      "print MainPanel/LevelText\nquit\n";
  ASSERT_EQ(Run(open + Redeem("NOADS", "") + Redeem("JUNK", "") + Redeem("HANG", floorMove), 3), 0) << Err();
  std::vector<std::string> out = OutLines();
  ASSERT_EQ(out.size(), 3u) << Out();
  EXPECT_EQ(FloorOf(out[1]), FloorOf(out[0]) + 5) << out[0] << " -> " << out[1];
  EXPECT_EQ(out[2], "30") << "the game plays on while the service hangs";
  game::MainData noAds = *Saved();
  EXPECT_TRUE(noAds.adFree);
  EXPECT_EQ(noAds.coin, coins.coin + 200000);
  EXPECT_EQ(noAds.gem, coins.gem + 2000);
  EXPECT_EQ(noAds.ss, coins.ss + 20);
  EXPECT_EQ(service_.codes(4), (std::vector<std::string>{"COINS", "NOADS", "JUNK", "HANG"}));
  for (const char* code : {"COINS", "NOADS", "JUNK", "HANG"}) EXPECT_TRUE(service_.signedWell(code)) << code;
}

// Answers that must not pay: a redirect and a 204 fail with the failure toast, a flooding answer ends
// at the body bound; a second Yes while a code is checked says so.
TEST_F(GiftCodeServiceTest, RedirectsEmptyAndFloodingAnswersPayNothingAndASecondPressIsTold) {
  game::MainData start = *Saved();
  const std::string open =
      "wait 1\nclick StartPanel/StartBtn\nwait 0.5\nclick MainPanel/setBtn\nwait 0.5\nclick SetBtnPanel/CDKey\n";
  const std::string toast = "print TipMessage/TipText\n";
  std::string script = open;
  for (const char* code : {"MOVED", "EMPTY", "HUGE", "ENDLESS"}) script += Redeem(code, toast);
  script += "type SetBtnPanel/DialogText HANG\nclick SetBtnPanel/DialogYesBtn\nwait 0.1\n"
            "click SetBtnPanel/DialogYesBtn\n" + toast + "wait 0.5\nprint MainPanel/LevelText\nquit\n";
  ASSERT_EQ(Run(script, 3), 0) << Err();
  EXPECT_EQ(OutLines(), (std::vector<std::string>{"兑换无效或已经兑换", "兑换无效或已经兑换", "兑换无效或已经兑换",
                                                  "兑换无效或已经兑换", "正在兑换 请稍候", "30"}));
  game::MainData after = *Saved();
  EXPECT_EQ(after.coin, start.coin);
  EXPECT_EQ(after.gem, start.gem);
  EXPECT_FALSE(after.adFree);
  EXPECT_EQ(service_.codes(5), (std::vector<std::string>{"MOVED", "EMPTY", "HUGE", "ENDLESS", "HANG"}));
}

}  // namespace
