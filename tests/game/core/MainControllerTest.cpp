/*
 * Checks the main controller inside a booted game, with the device time fixed and a loopback HTTP
 * server supplying the network time. The fixture owns that server, and Options() passes its
 * address and the fixed time to the harness a test creates. A test then steps at least one frame
 * before it touches MainController::Instance, and afterwards reads the live record through
 * Record() or loads the saved JSON from disk. Restart() boots again on the same data, which shows
 * what really reached the disk. The time stamp cases need no game and call a static function
 * directly.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Settings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/battle/HitPanel.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/StartPanel.hpp"
#include "support/GameHarness.hpp"
#include "support/WaitUntil.hpp"

namespace fs = std::filesystem;
using engine::Clock;
using engine::DateTime;
using game::JsonFileSystem;
using game::MainController;
using game::MainData;

namespace {

constexpr DateTime kUtc{2026, 12, 26, 2, 0, 0};

// The clock page on loopback, always answering with one Date header.
class ClockPage {
 public:
  explicit ClockPage(std::string date) : date_(std::move(date)) {
    server_.Get("/", [this](const httplib::Request&, httplib::Response& res) {
      res.set_header("Date", date_);
      res.set_content("ok", "text/plain");
    });
    // Binding comes first so that the port is known before Url() can be called.
    // listen_after_bind() blocks until the server stops, hence the thread. Waiting for
    // is_running() means the page can answer before any game boots, and that the destructor's
    // stop() meets a running server.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    test::WaitUntil([this] { return server_.is_running(); });
  }
  ~ClockPage() {
    // stop() has to precede join(), since the thread ends only when listening ends.
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::string date_;
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

// Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened gives an
// empty string.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Boots the real game against the loopback clock page on a device at UTC+8.
class MainControllerTest : public ::testing::Test {
 protected:
  // The beforeBoot callback receives the data directory, so a test can plant a save there for the
  // game to find.
  test::GameHarness::Options Options(std::function<void(const fs::path&)> beforeBoot = nullptr) {
    test::GameHarness::Options o;
    o.settings = {{"clockUrl", page.Url()}};
    o.fixedUtc = kUtc;
    o.utcOffsetSeconds = 8 * 3600;
    o.beforeBoot = std::move(beforeBoot);
    return o;
  }
  // Frames until the first clock reading has arrived.
  static void StepUntilRead(test::GameHarness& game) {
    // This step comes before the wait because the predicate dereferences Instance. A time of 0
    // means no reading yet, and frames go on running during the wait so that the game can take in
    // the answer.
    game.Step(0.1);
    test::WaitUntil([] { return MainController::Instance->time != 0; }, test::kPatience,
                    [&] { game.Step(1.0 / 60); });
  }
  // Looked up afresh on each call, so after Restart() it reaches the record of the controller then
  // in Instance.
  static MainData& Record() { return *MainController::Instance->mainData; }

  // As a fixture member the page outlives the harness, which is a local of the test body. Its date
  // is the same instant as kUtc, so network and device time agree.
  ClockPage page{"Sat, 26 Dec 2026 02:00:00 GMT"};
};

TEST_F(MainControllerTest, NewGameIsWrittenAndKeptAcrossRestarts) {
  test::GameHarness game(Options());
  game.Step(0.1);
  ASSERT_NE(MainController::Instance, nullptr);
  std::optional<MainData> saved = JsonFileSystem::LoadFromJson("mainData");
  ASSERT_TRUE(saved);
  std::string stamp = std::to_string(Clock::SecondsSinceEpoch(kUtc));
  // The id is the creation time followed by five digits: 1798250400 has ten, so the id has
  // fifteen. The length is asserted because substr() and stoi() below would throw on a shorter id.
  ASSERT_EQ(saved->id.size(), stamp.size() + 5);
  EXPECT_EQ(saved->id.substr(0, stamp.size()), stamp);
  int r = std::stoi(saved->id.substr(stamp.size()));
  EXPECT_GE(r, 10000);
  EXPECT_LE(r, 99998);
  EXPECT_FALSE(saved->showKey);
  EXPECT_TRUE(saved->zhuangbeiList.empty());
  EXPECT_EQ(MainController::Instance->mapNumber, game::GameMode::MainDungeon);

  game.Restart();
  game.Step(0.1);
  EXPECT_EQ(Record().id, saved->id);
}

// Saves asked for at every frame for 10 s go to the background writer; quitting waits for the newest.
TEST_F(MainControllerTest, ASaveEveryFrameLeavesTheNewestRecordOnDiskAtQuit) {
  test::GameHarness game(Options());
  game.Step(0.1);
  for (int32_t frame = 1; frame <= 600; ++frame) {
    // The coin count carries the frame number, so the value read after the restart tells which
    // save was written last; 599 would mean the final one was lost.
    Record().coin = frame;
    MainController::Instance->SaveData();
    game.Step(1.0 / 60);
  }
  game.Restart();
  game.Step(0.1);
  EXPECT_EQ(Record().coin, 600);
  EXPECT_TRUE(JsonFileSystem::LoadFromJson("mainData.bak").has_value());
}

TEST_F(MainControllerTest, DamagedSaveIsKeptAsideAndANewGameStarts) {
  // The explicit length of 22 keeps the text beyond the embedded zero byte; without it the string
  // would end after 14 bytes.
  const std::string garbage = std::string("\x01\xff not a save \0 at all", 22);
  test::GameHarness game(Options([&](const fs::path& dir) { std::ofstream(dir / "mainData", std::ios::binary) << garbage; }));
  game.Step(0.1);
  bool kept = false;
  // Only the start of the file name is fixed, so the directory is searched for it.
  for (const auto& entry : fs::directory_iterator(game.dataDir()))
    if (entry.path().filename().string().rfind("mainData.damaged-", 0) == 0)
      kept = kept || ReadBytes(entry.path()) == garbage;
  EXPECT_TRUE(kept) << "the damaged file is kept byte for byte";
  std::optional<MainData> fresh = JsonFileSystem::LoadFromJson("mainData");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->id, Record().id);
  EXPECT_EQ(fresh->level, 1);
}

// The controller's time is the local wall clock counted as seconds: 1798250400 + 28800 =
// 1798279200. The reset anchor lies four hours earlier, at 1798264800.
TEST_F(MainControllerTest, FirstReadingRunsTheDailyResetAnchoredAtSixLocal) {
  test::GameHarness game(Options());
  StepUntilRead(game);
  // 02:00 GMT is 10:00 on the device; the anchor is 06:00 of that local day.
  EXPECT_EQ(MainController::Instance->time, Clock::SecondsSinceEpoch({2026, 12, 26, 10, 0, 0}));
  EXPECT_EQ(Record().oneDayTime, Clock::SecondsSinceEpoch({2026, 12, 26, 6, 0, 0}));
  EXPECT_EQ(Record().guanggaoNumber, 20);
}

// The saved record's settings apply at start-up, and the key flag follows the level.
TEST_F(MainControllerTest, RecordSettingsApplyAfterLoading) {
  // Levels 25 and 24 sit on either side of the threshold for the key flag.
  const struct {
    int level;
    bool showKey;
    bool music;
    int frameRate;
  } cases[] = {{25, true, false, 30}, {24, false, true, 60}};
  for (auto c : cases) {
    test::GameHarness game(Options([&](const fs::path& dir) {
      std::string error;
      ASSERT_TRUE(engine::Settings::Load(engine::Settings::DefaultsPath(), dir / "none.json", error)) << error;
      // The data directory must be set before SaveByJson(), so that the record lands where the
      // game will look for it. A failed ASSERT in here leaves only this lambda, not the test.
      engine::Files::SetDataDir(dir);
      MainData d;
      d.id = "saved";
      d.level = c.level;
      // Saved with the opposite value, so the check passes only if the flag is worked out again
      // from the level.
      d.showKey = !c.showKey;
      d.musicValue = c.music;
      d.zhenlv = c.frameRate;
      ASSERT_TRUE(JsonFileSystem::SaveByJson(d, "mainData"));
    }));
    game.Step(0.1);
    EXPECT_EQ(Record().id, "saved");
    EXPECT_EQ(Record().showKey, c.showKey) << "level " << c.level;
    EXPECT_EQ(engine::Audio::Current().musicOn(), c.music);
    // The track is selected in both cases, even when the music is switched off.
    EXPECT_EQ(engine::Audio::Current().currentMusic(), "resources://Music/zhuye");
    EXPECT_EQ(engine::Time::targetFrameRate, c.frameRate);
  }
}

TEST_F(MainControllerTest, FirstScreensAndBattleFieldAreUp) {
  test::GameHarness game(Options());
  game.Step(0.1);
  for (const char* name : {"ObjectPool", "PlayerGenerator", "MonsterGenerator", "UIRoot"})
    EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
  EXPECT_TRUE(engine::PanelManager::IsOpen("HitPanel"));
  game::StartPanel* title = engine::PanelManager::Get<game::StartPanel>();
  ASSERT_NE(title, nullptr);
  EXPECT_NE(title->StartBtn, nullptr);  // the title screen itself, with its start button
}

// Whole seconds from 1970 as plain calendar values; the fraction is cut off toward zero on both sides.
TEST(MainControllerTimeStampTest, CountsWholeSecondsTowardZero) {
  // The last field is milliseconds. Half a second before 1970 gives 0, and 1.999 seconds before
  // gives -1, where rounding down would give -1 and -2.
  const struct {
    DateTime date;
    int64_t seconds;
  } cases[] = {
      {{1970, 1, 1, 0, 0, 0, 0}, 0},
      {{2026, 12, 26, 2, 0, 0, 999}, 1798250400},
      {{1969, 12, 31, 23, 59, 59, 500}, 0},
      {{1969, 12, 31, 23, 59, 58, 0}, -2},
      {{1969, 12, 31, 23, 59, 58, 1}, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(MainController::GetTimeStamp(c.date), c.seconds) << c.seconds;
}

// Opening one recorded screen closes the others that were recorded.
TEST_F(MainControllerTest, CloseShowPanelExceptClosesTheOtherRecordedScreens) {
  test::GameHarness game(Options());
  game.Step(0.1);
  MainController& mc = *MainController::Instance;
  // Each call also records the name it is given. StartPanel survives this one because it has not
  // been named yet, but after the next call it can be closed like the others.
  mc.CloseShowPanelExcept("HitPanel");
  EXPECT_TRUE(engine::PanelManager::IsOpen("StartPanel")) << "never recorded, never closed";
  mc.CloseShowPanelExcept("StartPanel");
  EXPECT_FALSE(engine::PanelManager::IsOpen("HitPanel"));
  engine::PanelManager::Open<game::HitPanel>();
  mc.CloseShowPanelExcept("HitPanel");
  EXPECT_FALSE(engine::PanelManager::IsOpen("StartPanel"));
  EXPECT_TRUE(engine::PanelManager::IsOpen("HitPanel"));
}

TEST_F(MainControllerTest, CloseShowMapExceptHidesTheOtherRecordedMaps) {
  test::GameHarness game(Options());
  game.Step(0.1);
  MainController& mc = *MainController::Instance;
  auto* mainMap = engine::GameObject::New("MainMap");
  auto* boss = engine::GameObject::New("BossMap");
  auto* exp = engine::GameObject::New("ExpMap");
  mc.CloseShowMapExcept(boss);
  mc.CloseShowMapExcept(exp);
  EXPECT_FALSE(boss->activeSelf());
  EXPECT_TRUE(exp->activeSelf());
  EXPECT_TRUE(mainMap->activeSelf()) << "the main map is never recorded";
  // Hiding a map does not remove it from the record. The map to be kept is activated here first,
  // then the call hides ExpMap, recorded by the earlier call.
  boss->SetActive(true);
  mc.CloseShowMapExcept(boss);
  EXPECT_FALSE(exp->activeSelf());
  EXPECT_TRUE(boss->activeSelf());
}

TEST_F(MainControllerTest, WorldPointsMapOntoTheCanvas) {
  test::GameHarness game(Options());
  game.Step(0.1);
  MainController& mc = *MainController::Instance;
  // With the camera over the world origin, that point maps to the canvas origin.
  engine::Camera::main()->transform().localPosition = {0, 0, -10};
  // The camera shows twice its orthographic size in world units over the canvas's 1920 units.
  const float unit = 1920 / (2 * engine::Camera::main()->orthographicSize);
  // If the orthographic size were 5, one world unit would be 1920 / 10 = 192 canvas units, and
  // (-2, 0.5, 3) would map to (-384, 96, 0). Depth changes neither x nor y, and the resulting z is
  // exactly 0.
  const struct {
    engine::Vector3 world, ui;
  } cases[] = {{{0, 0, 0}, {0, 0, 0}}, {{1, 1, 0}, {unit, unit, 0}}, {{-2, 0.5f, 3}, {-2 * unit, 0.5f * unit, 0}}};
  for (auto c : cases) {
    engine::Vector3 ui = mc.WorldPointToUILocalPoint(c.world);
    EXPECT_NEAR(ui.x, c.ui.x, 0.01f);
    EXPECT_NEAR(ui.y, c.ui.y, 0.01f);
    EXPECT_EQ(ui.z, 0);
  }
}

}  // namespace
