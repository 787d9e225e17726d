// A new player through the executable: title, starter weapon, the hub's battle field, and the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/ScriptedGameTest.hpp"

namespace fs = std::filesystem;

namespace {

class TitleToHubTest : public test::ScriptedGameTest {
 protected:
  void SetUp() override { Prepare("idle-title"); }
};

TEST_F(TitleToHubTest, NewPlayerChoosesABowAndTheHubShowsAndSavesIt) {
  // The script is joined at run time because both shots are written under dir_. Its six prints
  // come in the order in which out[0] to out[5] are read below, so a print that is added, dropped
  // or moved shifts those indexes.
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
  ASSERT_EQ(Run(script), 0) << Err();
  std::vector<std::string> out = OutLines();
  // This has to be an ASSERT: with fewer lines, the reads up to out[5] would run past the end of
  // the vector.
  ASSERT_EQ(out.size(), 6u) << Out();
  std::optional<game::MainData> saved = Saved();
  ASSERT_TRUE(saved);
  // The expected labels are built from the save, not from fixed numbers. That works because no
  // wait stands between the prints and quit; a wait there could let the values move on after they
  // were printed.
  EXPECT_EQ(out[0], std::to_string(saved->gem));
  EXPECT_EQ(out[1], std::to_string(saved->coin));
  EXPECT_EQ(out[2], "战力:" + std::to_string(saved->power));
  EXPECT_EQ(out[3], std::to_string(saved->level));
  // The second number grows with the level: 200 at level 1, 600 at level 3.
  EXPECT_EQ(out[4], std::to_string(saved->exp) + "/" + std::to_string(saved->level * 200));
  EXPECT_EQ(out[5], "地牢" + std::to_string(saved->gameLevel) + "层");
  EXPECT_EQ(saved->guideType, 1);
  EXPECT_EQ(saved->ll, 1);
  EXPECT_EQ(saved->tz, 1);
  ASSERT_FALSE(saved->zhuangbeiList.empty());
  bool bow = false;
  // The whole bag is searched, so the bow's place in it doesn't matter, but a single item has to
  // match name, star and type together.
  for (const game::ZhuangbeiData& item : saved->zhuangbeiList)
    bow = bow || (item.name == "Good_2_1" && item.star == 3 && item.type == 2);
  EXPECT_TRUE(bow) << "the chosen 3-star bow is in the saved bag";
  EXPECT_TRUE(fs::exists(dir_ / "title.png"));
  EXPECT_TRUE(fs::exists(dir_ / "hub.png"));
}

}  // namespace
