// Gift codes: the signature and body on the wire, and what each answer of the service grants.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "engine/core/Log.hpp"
#include "support/LoopbackServer.hpp"
#include "engine/io/Settings.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainController.hpp"
#include "game/services/GiftCode.hpp"
#include "support/GameHarness.hpp"
#include "support/WaitUntil.hpp"

using game::GiftCode;
using game::MainController;

namespace {

constexpr const char* kClient = "abcdefghijklmnop12";
constexpr const char* kNonce = "ab12Z";

TEST(GiftCodeTest, SignatureIsSha1OfTimestampNonceAndClientIdWithoutSeparators) {
  struct Case {
    int32_t t;
    const char* nonce;
    const char* client;
    const char* hex;
  };
  // The second, third and fourth cases change one input of the first by a single step, which shows
  // that timestamp, nonce and client id all reach the hash. The fifth uses the lowest int32_t,
  // since a wire timestamp can be negative.
  for (Case c : {Case{1767225600, kNonce, kClient, "36099c077da7f86f21e225a0144f707f733d24fc"},
                 Case{1767225601, kNonce, kClient, "91520ccf9a4c53eb482dc2e33eb5a67df583a2a8"},
                 Case{1767225600, "ab12Y", kClient, "b3db240ff6e41d9c307037186683047cca7a8718"},
                 Case{1767225600, kNonce, "abcdefghijklmnop13", "cd398b092f47216450165f553563f2707afa8fa7"},
                 Case{-2147483647 - 1, "n0nce", "local-client", "cfc32a485aee9b89ec759cb818a375369b3478f6"},
                 Case{0, "", "", "b6589fc6ab0dc82cf12099d1c2d40ab994e8410c"}})
    EXPECT_EQ(MainController::GetSign(c.t, c.nonce, c.client), c.hex) << c.t << c.nonce << c.client;
}

TEST(GiftCodeTest, WireTimestampKeepsTheLow32BitsOfUnixTime) {
  struct Case {
    int64_t unix;
    int32_t wire;
  };
  // Beyond 2147483647 the value wraps: 2147483655 - 4294967296 = -2147483641. A full turn of 2^32
  // drops out, so 2^32 + 5 gives 5.
  for (Case c : {Case{0, 0}, Case{1798250400, 1798250400}, Case{2147483647, 2147483647},
                 Case{2147483648 + 7, -2147483641}, Case{(int64_t{1} << 32) + 5, 5}})
    EXPECT_EQ(GiftCode::WireTimestamp(c.unix), c.wire) << c.unix;
}

TEST(GiftCodeTest, BodyKeepsTheKeyOrderAndEscapesTheCode) {
  struct Case {
    const char* code;
    const char* written;
  };
  for (Case c : {Case{"VIP2024", R"("VIP2024")"}, Case{R"(a"b\c)", R"("a\"b\\c")"}, Case{"礼包\n", R"("礼包\n")"}}) {
    std::string body = GiftCode::Body(kClient, c.code, "177000000012345", kNonce, -5, "sig");
    // Compared as text, because parsing would hide a changed key order. The negative timestamp
    // must appear as a plain number without quotes.
    EXPECT_EQ(body, std::string(R"({"client_id":"abcdefghijklmnop12","gift_code":)") + c.written +
                        R"(,"character_id":"177000000012345","nonce_str":"ab12Z","timestamp":-5,"sign":"sig"})");
    // Parsing the body must give back the exact code the player typed.
    EXPECT_EQ(nlohmann::json::parse(body)["gift_code"], c.code);
  }
}

// A booted game whose gift-code service is a loopback server answering what the test sets.
class GiftCodeRedemptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::GameHarness::Options o;
    o.settings = {{"giftCodeUrl", server.Url("")},
                  {"giftCodeNonce", kNonce},
                  {"storeClientId", kClient},
                  {"giftCodeActivityIds", {"act-1", "act-2", "act-3", "act-4"}}};
    o.fixedUtc = engine::DateTime{2026, 12, 26, 2, 0, 0};
    game = std::make_unique<test::GameHarness>(o);
    game->Step(0.1);
    // A fatal failure in SetUp skips the test body, so no test runs against a game that never got
    // past the start panel.
    ASSERT_TRUE(game->Click("StartPanel/StartBtn").ok);
    game->Step(0.1);
  }
  void TearDown() override {
    // A test that stops early may leave hold set, with the server's thread still waiting in
    // Answer. It has to be let go before the server is torn down.
    Release();
    game.reset();
  }

  // Runs on the server's thread. The body is stored before the wait, so a test can see that a
  // request arrived while its answer is held back. Waiting gives up the mutex, which lets Received
  // and Release take it, and the reply is read only after the release.
  test::LoopbackServer::Reply Answer(const test::LoopbackServer::Request& request) {
    std::unique_lock lock(mutex);
    received.push_back(request.body);
    released.wait(lock, [this] { return !hold; });
    return reply;
  }
  void SetReply(int status, std::string body) {
    std::lock_guard lock(mutex);
    reply = {status, {{"Content-Type", "application/json"}}, std::move(body)};
  }
  void Release() {
    {
      std::lock_guard lock(mutex);
      hold = false;
    }
    // Notifies after the lock is gone, so the woken thread can take the mutex at once.
    released.notify_all();
  }
  size_t Received() {
    std::lock_guard lock(mutex);
    return received.size();
  }
  // Sends a code and steps the game until the routine has its answer.
  void Redeem(const std::string& code) {
    // Clearing the log keeps an earlier code's API request line from ending the wait too soon.
    // Closing the tip removes an earlier toast, which the cases expecting an empty text rely on.
    engine::Log::Clear();
    engine::PanelManager::Close("TipMessage");
    MainController::Instance->GetCDKey(code);
    EXPECT_TRUE(StepUntil([] { return engine::Log::Contains("API request"); })) << code << " was not answered";
    // One more frame after the log line, so that what follows the answer is done before the caller
    // checks it.
    game->Step(0.02);
  }
  // Runs frames until the server's thread has brought the fact about; false at the deadline.
  bool StepUntil(const std::function<bool()>& fact) {
    // The game advances only when stepped, so the wait has to run frames between its checks.
    // Merely sleeping would never let the routine take its answer.
    return test::WaitUntil(fact, test::kPatience, [this] { game->Step(0.02); });
  }
  static game::MainData& Record() { return *MainController::Instance->mainData; }

  std::mutex mutex;
  std::condition_variable released;
  bool hold = false;
  test::LoopbackServer::Reply reply;
  std::vector<std::string> received;
  // Declared after the mutex, the condition and the reply, because its thread uses them through
  // Answer. Members are destroyed in reverse order, so the server goes first and they outlive it.
  test::LoopbackServer server{[this](const test::LoopbackServer::Request& r) { return Answer(r); }};
  std::unique_ptr<test::GameHarness> game;
};

TEST_F(GiftCodeRedemptionTest, EachAnswerGrantsItsActivityOrNothing) {
  struct Case {
    const char* what;
    int status;
    const char* body;
    const char* toast;
    int coin, gem, ss, hs;
    bool adFree, refreshed;
  };
  // The status counts before the body: the 500 answer grants nothing although its body reports
  // success. A boolean success is enough for the refresh, even when it is false or the id is
  // missing, unknown or a number. Text in place of the boolean gives neither grant nor refresh.
  // The activity 1 cases must stay last, because adFree is compared as it stands and remains true
  // from then on.
  const Case cases[] = {
      {"transport refused", -1, "", "兑换无效或已经兑换", 0, 0, 0, 0, false, false},
      {"HTTP 500 with the service's error", 500, R"({"success":true,"activity_id":"act-2"})", "兑换无效或已经兑换", 0, 0,
       0, 0, false, false},
      {"declined", 200, R"({"success":false,"activity_id":"act-2"})", "", 0, 0, 0, 0, false, true},
      {"activity 2", 200, R"({"success":true,"activity_id":"act-2"})", "兑换获得99999金币", 99999, 0, 0, 0, false, true},
      {"activity 3", 200, R"({"success":true,"activity_id":"act-3"})", "兑换获得100钻石", 0, 100, 0, 0, false, true},
      {"activity 4", 200, R"({"success":true,"activity_id":"act-4"})", "兑换获得10卷轴", 0, 0, 10, 0, false, true},
      {"unknown id", 200, R"({"success":true,"activity_id":"act-9"})", "", 0, 0, 0, 0, false, true},
      {"missing id", 200, R"({"success":true})", "", 0, 0, 0, 0, false, true},
      {"numeric id", 200, R"({"success":true,"activity_id":2})", "", 0, 0, 0, 0, false, true},
      {"not JSON", 200, "<html>busy</html>", "", 0, 0, 0, 0, false, false},
      {"not an object", 200, R"(["act-2"])", "", 0, 0, 0, 0, false, false},
      {"success as text", 200, R"({"success":"true","activity_id":"act-2"})", "", 0, 0, 0, 0, false, false},
      {"activity 1", 200, R"({"success":true,"activity_id":"act-1"})", "", 200000, 2000, 20, 5, true, true},
      {"activity 1 again", 200, R"({"success":true,"activity_id":"act-1"})", "", 200000, 2000, 20, 5, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A negative status stands for a failed transport: the game is pointed at a port where the
    // test server does not listen, so the reply set below is not used.
    if (c.status < 0) engine::Settings::Set("giftCodeUrl", "http://127.0.0.1:9");
    else engine::Settings::Set("giftCodeUrl", server.Url(""));
    SetReply(c.status, c.body);
    game::MainData before = Record();
    // Memory is now ahead of the disk. If the disk holds 4 and memory 5, the two agree at the end
    // only when the answer led to a save.
    Record().prize = before.prize + 1;  // saved only by a refresh
    Redeem("CODE");
    EXPECT_EQ(Record().coin - before.coin, c.coin);
    EXPECT_EQ(Record().gem - before.gem, c.gem);
    EXPECT_EQ(Record().ss - before.ss, c.ss);
    // Six entries of hs are paid alike, 5 apiece for activity 1.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Record().hs[i] - before.hs[i], c.hs) << i;
    EXPECT_EQ(Record().adFree, c.adFree);
    EXPECT_EQ(game->Text("TipMessage/TipText"), c.toast);
    EXPECT_EQ(game::JsonFileSystem::LoadFromJson("mainData")->prize == Record().prize, c.refreshed);
  }
}

TEST_F(GiftCodeRedemptionTest, RequestCarriesTheSignedBodyForTheDeviceClock) {
  SetReply(200, R"({"success":true,"activity_id":"act-3"})");
  Redeem(R"(x"\y)");
  ASSERT_EQ(Received(), 1u);
  // The plain json type sorts its keys, so the order on the wire can be read back only with
  // ordered_json.
  nlohmann::ordered_json body = nlohmann::ordered_json::parse(received[0]);
  std::vector<std::string> keys;
  for (auto& [key, value] : body.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"client_id", "gift_code", "character_id", "nonce_str", "timestamp", "sign"}));
  EXPECT_EQ(body["client_id"], kClient);
  EXPECT_EQ(body["gift_code"], R"(x"\y)");
  EXPECT_EQ(body["character_id"], Record().id);
  EXPECT_EQ(body["nonce_str"], kNonce);
  // The fixed clock from SetUp as Unix seconds. The signature below depends on it, so changing the
  // clock means changing both.
  EXPECT_EQ(body["timestamp"], 1798250400);
  EXPECT_EQ(body["sign"], "f6f1d45ce565a9005504bf1c149737241b069f69");
  // The nonce is part of the body, so logging the whole request would fail here as well.
  EXPECT_FALSE(engine::Log::Contains(kNonce)) << "the nonce is never logged";
}

TEST_F(GiftCodeRedemptionTest, PlainHttpToAnotherHostIsRefusedWithoutSending) {
  engine::Settings::Set("giftCodeUrl", "http://gift.example.com");
  SetReply(200, R"({"success":true,"activity_id":"act-2"})");
  int coin = Record().coin;
  // A refused address ends like a failed transport, with the same toast and no coins. Redeem also
  // waits for the API request line, so this path has to log it too.
  Redeem("CODE");
  EXPECT_EQ(Record().coin, coin);
  EXPECT_EQ(game->Text("TipMessage/TipText"), "兑换无效或已经兑换");
}

TEST_F(GiftCodeRedemptionTest, YesWhileACodeIsBeingCheckedSendsNothingNew) {
  SetReply(200, R"({"success":true,"activity_id":"act-2"})");
  {
    std::lock_guard lock(mutex);
    // Set before the code is sent, since otherwise the server could answer before the test had a
    // chance to hold it.
    hold = true;
  }
  int coin = Record().coin;
  MainController::Instance->GetCDKey("FIRST");
  ASSERT_TRUE(StepUntil([this] { return Received() == 1; }));
  // A second of game time passes with the answer still pending, which shows that the request does
  // not block the frames.
  game->Step(1);
  EXPECT_EQ(Record().coin, coin) << "a hanging service pays nothing and the game goes on";
  Release();
  // No frame runs between the release and this call, so Redeem clears the log before the game can
  // handle the first answer. The line it then waits for belongs to FIRST, as SECOND is dropped
  // while that check is open.
  Redeem("SECOND");
  EXPECT_EQ(Received(), 1u);
  EXPECT_EQ(Record().coin, coin + 99999) << "the first code's answer still pays once";
}

}  // namespace
