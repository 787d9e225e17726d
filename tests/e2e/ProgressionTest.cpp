// A mid-game save through the executable: a talent upgraded and put on the bar, a timed potion
// drunk, a blessing point bought, the pet switched and the handbook opened; the save holds it all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/MainData.hpp"
#include "support/SavedGameRun.hpp"

namespace {

// The seconds in a potion icon's tap text ("<name>剩余时间<n>秒").
int SecondsLeft(const std::string& tap) {
  // The mark is skipped by its length in bytes, and std::stoi stops at the first non-digit, so
  // "剩余时间298秒" gives 298. Text without the mark gives -1, but a mark with no number after it makes
  // std::stoi throw.
  const std::string mark = "剩余时间";
  size_t at = tap.find(mark);
  return at == std::string::npos ? -1 : std::stoi(tap.substr(at + mark.size()));
}

class ProgressionTest : public ::testing::Test {
 protected:
  // A fatal assertion here makes GoogleTest skip the test body, so the script never plays on a
  // save that was not placed.
  void SetUp() override {
    ASSERT_TRUE(run_.ok());
    game::MainData d;
    d.guideType = 1;
    d.level = 40;
    d.coin = 500000;
    d.gem = 1000;
    d.ss = 100;
    // Talent 3 starts at level 2 because the expected prices depend on it: 4 of the 100 ss and
    // 14000 coins for this upgrade, then 6 and 21000 for the next.
    d.skill[3] = 2;
    // The entry counts from 0 and the button from 1: the script's yaoshui4 drinks from ys[3],
    // leaving 3.
    d.ys[3] = 4;
    d.petLevel = 100;
    d.petType = 1;
    d.tjLevel[0] = 2;
    d.tjLevel[4] = 1;
    ASSERT_TRUE(run_.Place(d));
  }

  test::SavedGameRun run_{"idle-progression"};
};

TEST_F(ProgressionTest, TalentPotionBlessingPetAndHandbookOnASavedGame) {
  const std::string shots = run_.dir().string();
  // The checks read the output by position, so a print added or moved in the script shifts the
  // indices after it.
  auto out = run_.Play(
      "wait 1\n"
      "click StartPanel/StartBtn\n"
      "wait 1\n"
      "click MainPanel/jinengBtn\n"
      "click MainPanel/skillPanel/3\n"
      "wait 0.5\n"
      "print SkillMessage/SUpText\n"
      "print MainPanel/CoinNumber\n"
      "shot " + shots + "/talent.png\n"
      "click SkillMessage/UpBtn\n"
      "print SkillMessage/SName\n"
      "print SkillMessage/SUpText\n"
      "print MainPanel/CoinNumber\n"
      "click SkillMessage/YesBtn\n"
      "wait 0.5\n"
      "click skillUsePanel/3\n"
      "wait 0.5\n"
      "print SkillMessage/SName\n"
      "click SkillMessage/SCloseBtn\n"
      "click MainPanel/yaoshuiBtn\n"
      "click MainPanel/yaoshuiPanel/yaoshui4\n"
      "wait 0.5\n"
      "shot " + shots + "/potion.png\n"
      "click YaoshuiMessage/ZButton_YES\n"
      "wait 2\n"
      "click MainPanel/zhuangbeiBtn\n"
      "click MainPanel/jinengUsePanel/3\n"
      "print TipMessage/TipText\n"
      "wait 3\n"
      "click MainPanel/jinengUsePanel/3\n"
      "print TipMessage/TipText\n"
      "wait 4\n"
      "print MainPanel/UserName\n"
      "click MainPanel/zhufuBtn\n"
      "wait 0.5\n"
      "click ZhufuBtnPanel/D2\n"
      "wait 4\n"
      "print MainPanel/UserName\n"
      "shot " + shots + "/blessing.png\n"
      "click ZhufuBtnPanel/ZCloseBtn\n"
      "click MainPanel/PetsBtn\n"
      "wait 0.5\n"
      "click PetsBtnPanel/D3\n"
      "shot " + shots + "/pets.png\n"
      "click PetsBtnPanel/ZCloseBtn\n"
      "click MainPanel/UserBtn\n"
      "wait 0.5\n"
      "shot " + shots + "/adventurer.png\n"
      "click UserBtnPanel/ZCloseBtn\n"
      "click MainPanel/autoBtn\n"
      "wait 0.5\n"
      "print TujianPanel/Contents/0/Level\n"
      "print TujianPanel/AddText\n"
      "shot " + shots + "/handbook.png\n"
      "wait 11\n"
      "quit\n",
      7);
  // The cost label's two lines print as two.
  ASSERT_EQ(out.size(), 14u);
  EXPECT_EQ(out[0] + "|" + out[1], "100/4|14000");
  EXPECT_NE(out[3].find("*Lv3 ]"), std::string::npos) << out[3];
  EXPECT_EQ(out[4] + "|" + out[5], "96/6|21000");
  // No wait stands between these two prints, so the difference is the upgrade price alone.
  EXPECT_EQ(std::stoll(out[2]) - std::stoll(out[6]), 14000);
  EXPECT_NE(out[7].find("*LV3 ]"), std::string::npos) << "the bar's button opens the talent: " << out[7];
  int first = SecondsLeft(out[8]), later = SecondsLeft(out[9]);
  EXPECT_GT(first, 290) << out[8];
  EXPECT_LT(later, first) << out[9];
  // The number after the first colon is compared, before and after the blessing point is bought.
  EXPECT_GT(std::stoll(out[11].substr(out[11].find(':') + 1)), std::stoll(out[10].substr(out[10].find(':') + 1)))
      << out[10] << " -> " << out[11];
  EXPECT_EQ(out[12], "2");
  EXPECT_EQ(out[13], "图鉴2级:攻击+2");

  game::MainData saved = run_.Saved();
  EXPECT_EQ(saved.skill[3], 3);
  // A lower bound: 100 less the 4 spent, leaving room for gains during the later waits.
  EXPECT_GE(saved.ss, 96);
  EXPECT_EQ(saved.skillAdd[0], "3");
  EXPECT_EQ(saved.ys[3], 3);
  // The waits after the drink add up to 26 s, so a count from 300 ends near 274.
  EXPECT_GT(saved.ysTime[3], 270);
  EXPECT_LE(saved.ysTime[3], 300);
  // Summing all entries shows that one press bought exactly one point, whichever entry holds it.
  int points = 0;
  for (int z : saved.zhufu) points += z;
  EXPECT_EQ(points, 1);
  EXPECT_EQ(saved.petType, 3);
}

}  // namespace
