// A new player through the executable: title, starter weapon, the hub's battle field, and the save.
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
using test::ReadFile;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TitleToHubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::MakeTempFolder("idle-title");
    ASSERT_FALSE(dir_.empty());
    std::ofstream(dir_ / "settings.json") << R"({"clockUrl": "http://127.0.0.1:9/"})";
  }
  void TearDown() override {
    engine::Settings::Clear();
    engine::Files::SetDataDir({});
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Runs the game headless with the script; stdout and stderr are kept in the folder.
  int Run(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    std::vector<std::string> args = {IDLE_BINARY, "--headless", "--seed", "7", "--data-dir", (dir_ / "data").string(),
                                     "--settings", (dir_ / "settings.json").string(), "--script",
                                     (dir_ / "script.txt").string()};
    return test::RunExecutable(std::move(args), dir_ / "stdout", dir_ / "stderr");
  }

  // The save file as the game reads it, with the same settings.
  std::optional<game::MainData> Saved() {
    std::string error;
    EXPECT_TRUE(engine::Settings::Load(engine::Settings::DefaultsPath(), dir_ / "settings.json", error)) << error;
    engine::Files::SetDataDir(dir_ / "data");
    return game::JsonFileSystem::LoadFromJson("mainData");
  }

  fs::path dir_;
};

TEST_F(TitleToHubTest, NewPlayerChoosesABowAndTheHubShowsAndSavesIt) {
  const std::string script =
      "wait 1\n"
      "shot " + (dir_ / "title.png").string() + "\n"
      "click StartPanel/StartBtn\n"
      "wait 0.5\n"
      "click WeaponPanel/D2\n"
      "click WeaponPanel/ZEnterBtn\n"
      "wait 12\n"
      "click MainPanel/shuxingBtn\n"
      "click MainPanel/llBtn\n"
      "wait 3\n"
      "click MainPanel/tzBtn\n"
      "print MainPanel/GemNumber\n"
      "print MainPanel/CoinNumber\n"
      "print MainPanel/UserName\n"
      "print MainPanel/LevelText\n"
      "print MainPanel/LevelValue\n"
      "print MainPanel/GameLevel\n"
      "shot " + (dir_ / "hub.png").string() + "\n"
      "quit\n";
  ASSERT_EQ(Run(script), 0) << ReadFile(dir_ / "stderr");
  std::vector<std::string> out = Lines(ReadFile(dir_ / "stdout"));
  ASSERT_EQ(out.size(), 6u) << ReadFile(dir_ / "stdout");
  std::optional<game::MainData> saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(out[0], std::to_string(saved->gem));
  EXPECT_EQ(out[1], std::to_string(saved->coin));
  EXPECT_EQ(out[2], "战力:" + std::to_string(saved->power));
  EXPECT_EQ(out[3], std::to_string(saved->level));
  EXPECT_EQ(out[4], std::to_string(saved->exp) + "/" + std::to_string(saved->level * 200));
  EXPECT_EQ(out[5], "地牢" + std::to_string(saved->gameLevel) + "层");
  EXPECT_EQ(saved->guideType, 1);
  EXPECT_EQ(saved->ll, 1);
  EXPECT_EQ(saved->tz, 1);
  ASSERT_FALSE(saved->zhuangbeiList.empty());
  bool bow = false;
  for (const game::ZhuangbeiData& item : saved->zhuangbeiList)
    bow = bow || (item.name == "Good_2_1" && item.star == 3 && item.type == 2);
  EXPECT_TRUE(bow) << "the chosen 3-star bow is in the saved bag";
  EXPECT_TRUE(fs::exists(dir_ / "title.png"));
  EXPECT_TRUE(fs::exists(dir_ / "hub.png"));
}

}  // namespace
