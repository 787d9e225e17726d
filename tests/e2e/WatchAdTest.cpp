// A saved game through the executable: the floor-info dialog's video moves the floor, a skipped
// video pays nothing, and the attribute reset's video resets every point; the save holds it all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Files.hpp"
#include "engine/io/Settings.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "support/RunExecutable.hpp"
#include "support/TestFiles.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kFloor = 12;
constexpr int kLevel = 10;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class WatchAdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempFolder("idle-ads");
    ASSERT_FALSE(dir_.empty());
    std::ofstream(dir_ / "settings.json") << R"({"clockUrl": "http://127.0.0.1:9/"})";
    UseGameFiles();
    game::MainData d;
    d.guideType = 1;
    d.gameLevel = kFloor;
    d.level = kLevel;
    d.shuxing = 3;
    d.ll = 20;
    d.tz = 10;
    d.mj = 5;
    d.zh = 2;
    ASSERT_TRUE(game::JsonFileSystem::SaveByJson(d, "mainData"));
  }
  void TearDown() override {
    engine::Settings::Clear();
    engine::Files::SetDataDir({});
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void UseGameFiles() {
    std::string error;
    ASSERT_TRUE(engine::Settings::Load(engine::Settings::DefaultsPath(), dir_ / "settings.json", error)) << error;
    engine::Files::SetDataDir(dir_ / "data");
  }
  // Runs the game headless on the saved game; returns what it printed, line by line.
  std::vector<std::string> Play(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    std::vector<std::string> args = {IDLE_BINARY, "--headless", "--seed", "5", "--data-dir", (dir_ / "data").string(),
                                     "--settings", (dir_ / "settings.json").string(), "--script",
                                     (dir_ / "script.txt").string()};
    EXPECT_EQ(test::RunExecutable(std::move(args), dir_ / "stdout", dir_ / "stderr"), 0)
        << test::ReadFile(dir_ / "stderr");
    return Lines(test::ReadFile(dir_ / "stdout"));
  }
  game::MainData Saved() {
    UseGameFiles();
    auto saved = game::JsonFileSystem::LoadFromJson("mainData");
    EXPECT_TRUE(saved.has_value());
    return saved.value_or(game::MainData{});
  }

  fs::path dir_;
};

TEST_F(WatchAdTest, VideosMoveTheFloorAndResetTheAttributesAndASkippedOnePaysNothing) {
  const std::string deeper = "地牢" + std::to_string(kFloor + 15) + "层";
  auto watched = Play(
      "wait 1\n"
      "click StartPanel/StartBtn\n"
      "wait 1\n"
      "click MainPanel/ChengjiuBtn\n"
      "wait 0.5\n"
      "print LevelPanel/Message1Text\n"
      "click LevelPanel/UpBtn\n"
      "wait 0.5\n"
      "print AdVideoPanel/RewardText\n"
      "wait 6\n"
      "print MainPanel/GameLevel\n"
      "click AdVideoPanel/CloseBtn\n"
      "wait 11\n"
      "quit\n");
  EXPECT_EQ(watched, (std::vector<std::string>{"目前" + std::to_string(kFloor) + "层", "观看视频获得: 下潜15层", deeper}));
  game::MainData first = Saved();
  EXPECT_EQ(first.gameLevel, kFloor + 15);
  EXPECT_EQ(first.guanggaoNumber, 19);

  auto skipped = Play(
      "wait 1\n"
      "click StartPanel/StartBtn\n"
      "wait 1\n"
      "click MainPanel/ChengjiuBtn\n"
      "wait 0.5\n"
      "click LevelPanel/UpBtn\n"
      "wait 1\n"
      "click AdVideoPanel/SkipBtn\n"
      "wait 6\n"
      "print MainPanel/GameLevel\n"
      "click MainPanel/shuxingBtn\n"
      "click MainPanel/sxBtn\n"
      "wait 0.5\n"
      "click ADPanel/YesBtn\n"
      "wait 6\n"
      "click AdVideoPanel/CloseBtn\n"
      "wait 0.5\n"
      "print MainPanel/sxText\n"
      "quit\n");
  EXPECT_EQ(skipped, (std::vector<std::string>{deeper, "属性:" + std::to_string(kLevel * 5 + 20)}));
  game::MainData last = Saved();
  EXPECT_EQ(last.gameLevel, kFloor + 15);
  EXPECT_EQ(last.guanggaoNumber, 18) << "the skipped video kept the allowance";
  EXPECT_EQ(last.shuxing, kLevel * 5 + 20);
  EXPECT_EQ(last.ll + last.tz + last.mj + last.zh, 0);
}

}  // namespace
