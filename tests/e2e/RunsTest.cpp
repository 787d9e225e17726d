// A player comes back to a mid-game save and plays the runs through the script
// driver: a coin dungeon fought to its end, a tower climb that finishes while
// the hero fights on, and a realm whose cooldown shows on the next visit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/EncryptionSystem.hpp"
#include "game/core/MainController.hpp"
#include "game/core/MainData.hpp"
#include "support/GameHarness.hpp"
#include "support/RefusedClock.hpp"
#include "support/RunExecutable.hpp"
#include "support/TestFiles.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kFloor = 40;

// Writes a level-30 hero on floor 40 with a strong worn sword and two
// coin-dungeon entries left.
void WriteMidGameSave(const fs::path& dataDir) {
  test::GameHarness game;
  game.Step(0.1);
  game::MainData& d = *game::MainController::Instance->mainData;
  d.guideType = 1;
  d.firstOpen = false;
  d.level = 30;
  d.gameLevel = kFloor;
  d.fb[2] = 2;
  d.addSpeedTime = 5000;  // a watched speed-up video: the runs' clocks go twice as fast
  game::ZhuangbeiData sword;
  sword.name = "Good_1_1";
  sword.id = "900";
  sword.star = 3;
  sword.shuxing = {60, 3000, 500, 20000};
  sword.shuxing.resize(game::ZhuangbeiData::kShuxingLength);
  d.zhuangbeiList.push_back(sword);
  d.zhuangbeiAdd[0] = sword.id;
  game::MainController::Instance->SaveData();
  game.Restart();  // waits for the writer
  fs::create_directories(dataDir);
  fs::copy_file(game.dataDir() / "mainData", dataDir / "mainData");
}

game::MainData ReadSave(const fs::path& file) {
  auto text = game::EncryptionSystem::ReStrEncryption(test::ReadFile(file), "QingLong");
  return game::ReadMainData(nlohmann::ordered_json::parse(text.value_or("{}")));
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '[') lines.push_back(line);
  return lines;
}

TEST(RunsTest, CoinDungeonTowerAndRealmFromAMidGameSave) {
  const fs::path dir = test::MakeTempFolder("idle-runs");
  ASSERT_FALSE(dir.empty());
  ASSERT_NO_FATAL_FAILURE(WriteMidGameSave(dir / "data"));
  std::ofstream(dir / "settings.json") << test::PinClock(nlohmann::json::object()).dump();
  // The climb runs on the hub while the coin dungeon is fought.
  std::ofstream(dir / "script.txt") << R"(wait 1
click StartPanel/StartBtn
wait 2
click MainPanel/huoBtn
wait 0.5
click MoTaPanel/ZButton_YES
wait 3
click MainPanel/huoBtn
wait 0.5
print MoTaPanel/TimeText
click MoTaPanel/ZCloseBtn
wait 0.5
print MainPanel/CoinNumber
click MainPanel/MapBtn
wait 0.5
print MapBtnPanel/Item3Number
click MapBtnPanel/Item3
click MapBtnPanel/DialogYesBtn
wait 5
print MainPanel/GameLevel
wait 30
print MainPanel/CoinNumber
wait 60
print MainPanel/GameLevel
print MainPanel/CoinNumber
click MainPanel/mijingBtn
wait 0.5
click MjBtnPanel/Item1
click MjBtnPanel/DialogYesBtn
wait 1
click MainPanel/mijingBtn
wait 0.5
print MjBtnPanel/Item1Number
wait 12
quit
)";
  const int status =
      test::RunExecutable({IDLE_BINARY, "--headless", "--seed", "7", "--data-dir", (dir / "data").string(),
                           "--settings", (dir / "settings.json").string(), "--script", (dir / "script.txt").string()},
                          dir / "stdout", dir / "stderr");
  ASSERT_EQ(status, 0) << test::ReadFile(dir / "stderr");
  const std::vector<std::string> out = Lines(test::ReadFile(dir / "stdout"));
  ASSERT_EQ(out.size(), 8u) << test::ReadFile(dir / "stdout");
  EXPECT_EQ(out[0], "爬塔倒计时:1分钟") << "a minute of climbing, 3 s gone";
  const int64_t coinsBefore = std::stoll(out[1]);
  const int entriesBefore = std::stoi(out[2]);  // "2次", or "3次" after a daily reset
  EXPECT_EQ(out[3], "金币副本") << "the hero fights on the coin map";
  // The climb's reward is 10 coins; every coin picked up in the coin dungeon is worth 300 more.
  EXPECT_GT(std::stoll(out[4]), coinsBefore + 300) << "the coin map's monsters pay";
  EXPECT_EQ(out[5], "地牢" + std::to_string(kFloor) + "层") << "back on the main floor";
  EXPECT_GE(std::stoll(out[6]), std::stoll(out[4]));
  EXPECT_EQ(out[7], "CD:10分钟");

  const game::MainData saved = ReadSave(dir / "data" / "mainData");
  EXPECT_EQ(saved.fb[2], entriesBefore - 1);
  EXPECT_EQ(saved.gameLevel, kFloor);
  EXPECT_EQ(saved.motaLevel, 2);
  EXPECT_FALSE(saved.motaBegin);
  EXPECT_EQ(saved.taskNumber[24], 2);
  EXPECT_GE(saved.mjTime[0], 9);
  EXPECT_LE(saved.mjTime[0], 10);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
