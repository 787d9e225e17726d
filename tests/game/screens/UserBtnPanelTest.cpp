// The adventurer page: title and bars from the record, tap skills locked by hero level, and the
// once-a-day activity reward.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameConstants.hpp"
#include "support/NewGameFixture.hpp"
#include "game/screens/UserBtnPanel.hpp"

namespace {

using game::UserBtnPanel;

class UserBtnPanelTest : public NewGameFixture {
 protected:
  UserBtnPanel* Open() {
    // Closing first makes every call build the page anew from the record as it stands, even when a
    // test opens it several times.
    engine::PanelManager::Close<UserBtnPanel>();
    game_.Step(2);  // an earlier toast closes
    EXPECT_TRUE(game_.Click("MainPanel/UserBtn").ok);
    return engine::PanelManager::Get<UserBtnPanel>();
  }
  std::string Toast() { return game_.Text("TipMessage/TipText"); }
};

TEST_F(UserBtnPanelTest, TitleAndBarsFollowTheRecord) {
  struct Case {
    int level;
    std::string title;
  };
  const auto& titles = game::GameConstants::TitleName;
  // Ten levels share a title, picked by level / 10: 15 gives index 1 and 729 gives index 72. Level
  // 730 would give 73 and gets the fixed last title instead.
  for (const Case& c : {Case{1, std::string(titles[0])}, Case{15, std::string(titles[1])},
                        Case{729, std::string(titles[72])}, Case{730, "永恒"}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(UserBtnPanel::Title(c.level), c.title);
  }
  game::MainData& d = record();
  d.level = 10;
  d.exp = 500;
  d.vipLevel = 3;
  d.vipExp = 250;
  UserBtnPanel* screen = Open();
  EXPECT_EQ(screen->LevelText->text, "10");
  EXPECT_EQ(screen->TitleName->text, titles[1]);
  EXPECT_EQ(screen->ExpSliderText->text, "冒险10级  500/2000");
  // The bar is the share of the experience needed at this level: 500 of 2000 is 0.25. The activity
  // bar below works alike, 250 of 500 being 0.5.
  EXPECT_FLOAT_EQ(screen->ExpSlider->value, 0.25f);
  EXPECT_EQ(screen->VipSliderText->text, "活跃3级 250/500");
  EXPECT_FLOAT_EQ(screen->VipSlider->value, 0.5f);
  // The dialog's text is already filled in when the page opens, before the reward button is
  // pressed.
  EXPECT_EQ(screen->dialog.DialogText->text, "活跃3级每天可获得:\n金币+30000\n随机装备+3\n随机药水+3\n天赋残卷+3");
}

TEST_F(UserBtnPanelTest, TapSkillsOpenByHeroLevel) {
  struct Case {
    int level, skill;
    bool chosen;
    const char* lock = "";  // what the lock of a skill not yet open says
  };
  // Skills 2 and 5 are each tried one level below their threshold and exactly on it: 19 and 20, 79
  // and 80. Skill 1 is open from level 1.
  for (Case c : {Case{19, 2, false, "20级解锁"}, Case{20, 2, true}, Case{79, 5, false, "80级解锁"}, Case{80, 5, true},
                 Case{1, 1, true}}) {
    SCOPED_TRACE(c.level);
    record().level = c.level;
    // Starts from skill 1, so a refused press is seen to leave the choice as it was.
    record().utility = 1;
    UserBtnPanel* screen = Open();
    if (!c.chosen) { EXPECT_EQ(game_.Text("UserBtnPanel/CText_" + std::to_string(c.skill) + "/LockText"), c.lock); }
    // Skills count from 1 but the button and check mark arrays from 0, hence the minus 1.
    ASSERT_TRUE(screen->D[c.skill - 1]->Click());
    EXPECT_EQ(record().utility, c.chosen ? c.skill : 1);
    EXPECT_EQ(screen->Check[c.skill - 1]->activeSelf(), c.chosen);
    // An empty toast can be expected because Open() has let the one from the previous case run
    // out.
    EXPECT_EQ(Toast(), c.chosen ? "" : "等级不足");
    if (c.chosen) {
      // The first 6 bytes are the skill's two-character name, as each of these Chinese characters
      // takes 3 bytes in UTF-8.
      EXPECT_EQ(screen->MessageText_->text.substr(0, 6), std::string(c.skill == 1 ? "炸弹" : c.skill == 2 ? "冰霜" : "诡计"));
    }
  }
}

TEST_F(UserBtnPanelTest, TheActivityRewardIsPaidOnceADay) {
  game::MainData& d = record();
  d.vipLevel = 3;
  // True means today's reward is still to be taken; paying it sets this to false.
  d.vipPrize = true;
  UserBtnPanel* screen = Open();
  const size_t bag = d.zhuangbeiList.size();
  // Which potions are given is random, so only the sum over all kinds can be compared: 3 more at
  // activity level 3.
  const int potions = std::accumulate(d.ys.begin(), d.ys.end(), 0);
  const int coin = d.coin, ss = d.ss;
  ASSERT_TRUE(screen->VipBtn->Click());
  EXPECT_TRUE(screen->dialog.Dialog->activeSelf());
  ASSERT_TRUE(screen->dialog.DialogYesBtn->Click());
  EXPECT_FALSE(screen->dialog.Dialog->activeSelf());
  EXPECT_EQ(Toast(), "领取成功");
  EXPECT_EQ(d.zhuangbeiList.size(), bag + 3);
  EXPECT_EQ(std::accumulate(d.ys.begin(), d.ys.end(), 0), potions + 3);
  EXPECT_EQ(d.coin, coin + 30000);
  EXPECT_EQ(d.ss, ss + 3);
  EXPECT_FALSE(d.vipPrize);
  // New items in the bag also light the hub's equipment badge.
  EXPECT_TRUE(hub().ZhuangbeiBtnNofify->activeSelf());

  // The dialog opens again after the reward is taken; the refusal comes only on confirming. Coins
  // are compared with the amount before the first payment, so a second one would show as 60000
  // more.
  ASSERT_TRUE(screen->VipBtn->Click());
  ASSERT_TRUE(screen->dialog.DialogYesBtn->Click());
  EXPECT_EQ(Toast(), "今日已领取");
  EXPECT_EQ(d.coin, coin + 30000);
}

}  // namespace
