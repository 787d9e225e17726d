// The store platform's start-up and anti-addiction check against a scripted SDK.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/io/Settings.hpp"
#include "game/screens/IdentifoerPanel.hpp"
#include "game/screens/ShiMingPanel.hpp"
#include "game/services/PlatformSDKManager.hpp"
#include "support/HubFixture.hpp"

using game::PlatformSDKManager;

namespace {

// Records the calls; answers with the scripted age, and inside the start-up call when asked to.
struct FakeStoreSdk : game::store::StoreSdk {
  // The calls in the order they came, noted before any scripted throw, so a step that fails still
  // shows up here.
  std::vector<std::string> calls;
  game::store::BootstrapConfig bootstrap;
  game::store::AntiAddictionConfig config;
  game::store::AntiAddictionCallback callback;
  bool throwOnBootstrap = false, throwOnInit = false;
  std::optional<int> answerInside;  // a code sent back from inside every start-up
  int age = kUnknownAge;

  void BootstrapInit(const game::store::BootstrapConfig& c) override {
    calls.push_back("bootstrap");
    bootstrap = c;
    if (throwOnBootstrap) throw std::runtime_error("no network");
  }
  void AntiAddictionInit(const game::store::AntiAddictionConfig& c, game::store::AntiAddictionCallback cb) override {
    calls.push_back("init");
    config = c;
    // Kept before the throw, so a test can still send a result after a failed init.
    callback = std::move(cb);
    if (throwOnInit) throw std::runtime_error("module missing");
  }
  void AntiAddictionStartup(const std::string& userId) override {
    calls.push_back("startup " + userId);
    // Runs the game's callback before this call has returned, the case in which a direct restart
    // would recurse without end.
    if (answerInside && callback) callback(*answerInside, "at once");
  }
  int CurrentAgeRange() override {
    calls.push_back("age");
    return age;
  }
};

class PlatformSDKManagerTest : public HubFixture {
 protected:
  // Only installs the scripted SDK; the boot waits for Start(), so a test can first set what the
  // SDK throws or answers. The override is static and must be reset, or the next test would
  // inherit this SDK.
  void SetUp() override { PlatformSDKManager::sdkOverride = sdk; }
  void TearDown() override { PlatformSDKManager::sdkOverride.reset(); }
  static constexpr const char* kToken = "T0kenT0kenT0kenT0kenT0kenT0kenT0kenT0ken";
  void Start() {
    Boot();
    // Has to come after the boot, which loads the settings, and before the hub, during whose start
    // the SDK is given the token.
    engine::Settings::Set("storeClientToken", kToken);
    StartHub();
    id = Record().id;
  }
  std::vector<std::string> Startups() const {
    std::vector<std::string> out;
    for (const std::string& call : sdk->calls)
      if (call.starts_with("startup")) out.push_back(call);
    return out;
  }
  bool NoticeOpen() const { return engine::PanelManager::Get<game::ShiMingPanel>() != nullptr; }

  std::shared_ptr<FakeStoreSdk> sdk = std::make_shared<FakeStoreSdk>();
  std::string id;
};

// The order matters: the platform first, then the anti-addiction module, then the check for the
// player. Both modules get the same client id, the second one as its gameId.
TEST_F(PlatformSDKManagerTest, StartsTheSdkWithTheSettingsAndTheCheckForThePlayerId) {
  engine::Log::Clear();
  Start();
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"bootstrap", "init", "startup " + id}));
  EXPECT_EQ(sdk->bootstrap.clientId, engine::Settings::String("storeClientId"));
  EXPECT_EQ(sdk->bootstrap.serverUrl, engine::Settings::String("storeServerUrl"));
  EXPECT_EQ(sdk->bootstrap.region, game::store::Region::MainlandChina);
  EXPECT_EQ(sdk->config.gameId, sdk->bootstrap.clientId);
  EXPECT_TRUE(sdk->config.usePlatformLogin);
  EXPECT_FALSE(sdk->config.showSwitchAccount);
  EXPECT_TRUE(engine::Log::Contains("防沉迷开始"));
}

// Code 9002 restarts the check without reading the age. Code 500 is final: 18 passes, while 17, 16
// and even -5 bring up the notice. Code 1000 with age -1 reads the age, then restarts and shows no
// notice.
TEST_F(PlatformSDKManagerTest, ResultsRestartTheCheckLaterOrShowAMinorTheNotice) {
  struct Case {
    int code, age;
    bool ageRead, restarted, notice;
  };
  for (Case c : {Case{9002, 18, false, true, false}, Case{500, 18, true, false, false}, Case{500, 17, true, false, true},
                 Case{500, 16, true, false, true}, Case{1000, -1, true, true, false}, Case{500, -5, true, false, true}}) {
    SCOPED_TRACE(std::to_string(c.code) + " age " + std::to_string(c.age));
    Start();
    // Drops the calls of the start itself, so that the lists below hold only what the result
    // caused.
    sdk->calls.clear();
    sdk->age = c.age;
    engine::Log::Clear();
    sdk->callback(c.code, "result");
    EXPECT_TRUE(engine::Log::Contains("code: " + std::to_string(c.code) + " error Message: result"));
    EXPECT_EQ(engine::Log::Contains("###age:" + std::to_string(c.age)), c.ageRead);
    EXPECT_EQ(sdk->calls, c.ageRead ? std::vector<std::string>{"age"} : std::vector<std::string>{})
        << "nothing starts inside the callback";
    // A little more than the first delay, so a planned restart has happened by now.
    game->Step(PlatformSDKManager::kFirstRestartSeconds + 0.1);
    EXPECT_EQ(Startups(), c.restarted ? std::vector<std::string>{"startup " + id} : std::vector<std::string>{});
    EXPECT_EQ(NoticeOpen(), c.notice);
  }
}

// Every start-up answers 9002 at once, so each restart plans the next one. The delay doubles from
// 1 to 32 seconds and then stops at 60 where doubling would give 64.
TEST_F(PlatformSDKManagerTest, AnAnswerInsideTheCallRestartsWithAGrowingCappedDelay) {
  sdk->answerInside = 9002;
  Start();
  ASSERT_EQ(Startups().size(), 1u);
  for (float expected : {1.f, 2.f, 4.f, 8.f, 16.f, 32.f, 60.f, 60.f}) {
    SCOPED_TRACE(expected);
    ASSERT_TRUE(PlatformSDKManager::Instance->restartPending());
    size_t before = Startups().size();
    double waited = 0;
    // Counts game time in steps of 0.05 seconds until a new start-up appears, giving up a second
    // after the expected delay. The tolerance of 0.1 is two such steps.
    for (; Startups().size() == before && waited < expected + 1; waited += 0.05) game->Step(0.05);
    EXPECT_NEAR(waited, expected, 0.1);
    EXPECT_EQ(Startups().size(), before + 1) << "one start-up per restart";
  }
  // With no answer scripted, the restart still pending fires within the 61 seconds, which is
  // longer than the cap, and plans no other. The adult result then sets the delay back to its
  // first value.
  sdk->answerInside.reset();
  sdk->age = 18;
  game->Step(61);
  sdk->callback(500, "adult");
  EXPECT_EQ(PlatformSDKManager::Instance->restartDelay(), PlatformSDKManager::kFirstRestartSeconds)
      << "a final answer starts the delays over";
}

// The second call is made although the first threw, and the start-up although both did. Each error
// leaves its own log line.
TEST_F(PlatformSDKManagerTest, SdkErrorsEndOnlyTheirStepAndTheGameGoesOn) {
  sdk->throwOnBootstrap = true;
  sdk->throwOnInit = true;
  engine::Log::Clear();
  Start();
  EXPECT_EQ(sdk->calls, (std::vector<std::string>{"bootstrap", "init", "startup " + id}));
  EXPECT_TRUE(engine::Log::Contains("store platform start failed: no network"));
  EXPECT_TRUE(engine::Log::Contains("anti-addiction init failed: module missing"));
  game->Step(1);
  EXPECT_NE(hub(), nullptr);
}

TEST_F(PlatformSDKManagerTest, TheTokenGoesToTheSdkAndNeverToTheLog) {
  // A failing start makes the manager log the error too, so the search below also covers that
  // path.
  sdk->throwOnBootstrap = true;
  engine::Log::Clear();
  Start();
  sdk->callback(500, "x");
  EXPECT_EQ(sdk->bootstrap.clientToken, kToken);
  for (const std::string& line : engine::Log::Lines()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST_F(PlatformSDKManagerTest, LocalStandInReportsAnAdultOnALaterFrame) {
  // Undoes what SetUp() installed before the game starts, so the manager falls back to its own
  // local SDK.
  PlatformSDKManager::sdkOverride.reset();
  engine::Log::Clear();
  Start();
  // No result may arrive during the start itself; the steps below bring code 500 with age 18,
  // which needs neither notice nor restart.
  EXPECT_FALSE(engine::Log::Contains("code: "));
  game->Step(1);
  EXPECT_TRUE(engine::Log::Contains("code: 500 error Message: "));
  EXPECT_TRUE(engine::Log::Contains("###age:18"));
  EXPECT_FALSE(NoticeOpen());
  EXPECT_FALSE(PlatformSDKManager::Instance->restartPending());
}

}  // namespace

namespace {

TEST_F(PlatformSDKManagerTest, TheMinorsNoticeStaysAndTheIdentityNoticeOpensTheHomePage) {
  Start();
  sdk->age = 16;
  sdk->callback(500, "minor");
  game->Step(0.1);
  ASSERT_TRUE(NoticeOpen());
  // The button takes the press, yet the notice stays open, and so it does after a tap elsewhere on
  // the canvas.
  ASSERT_TRUE(game->Click("ShiMingPanel/ZButton_YES").ok);
  ASSERT_TRUE(game->Tap(40, 40).ok);
  game->Step(0.1);
  EXPECT_TRUE(NoticeOpen()) << "nothing closes it";
  EXPECT_FALSE(game->Click("MainPanel/setBtn").ok) << "it stays over the game";

  // Opened while the minors' notice is still up; its button must be reachable all the same.
  engine::PanelManager::Open<game::IdentifoerPanel>();
  engine::Log::Clear();
  ASSERT_TRUE(game->Click("IdentifoerPanel/ZButton_YES").ok);
  EXPECT_TRUE(engine::Log::Contains("open url: " + engine::Settings::String("storeHomeUrl")));
}

}  // namespace
