// The tower screen: the floor's recommendation, reward, portraits and climb
// time, the start of a climb, and the screen during a climb.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/MoTaPanel.hpp"

namespace {

using game::MoTaPanel;

// Boots the hub at level 30 for each test. The tests then write the tower fields of the live
// record and compare the opened screen, and later the hub, with them.
class MoTaPanelTest : public HubFixture {
 protected:
  void SetUp() override {
    Boot([](game::MainData& d) {
      d.guideType = 1;
      d.firstOpen = false;
      d.level = 30;
    });
    StartHub();
    game->Step(1);
  }
  MoTaPanel* Open() {
    EXPECT_TRUE(game->Click("MainPanel/huoBtn").ok);
    game->Step(0.4);
    return engine::PanelManager::Get<MoTaPanel>();
  }
  // The positions of the shown portraits.
  static std::vector<int> Shown(MoTaPanel& screen) {
    // Zero-based child indices in ascending order, so a case's portrait list has to be written
    // ascending too.
    std::vector<int> shown;
    engine::Transform& list = screen.Contents->transform();
    for (int k = 0; k < list.childCount(); ++k)
      if (list.GetChild(k)->gameObject().activeSelf()) shown.push_back(k);
    return shown;
  }
};

// The minutes shown are the whole minutes plus one: 180 s gives 3 + 1 = 4, 60 s gives 2, and 14580
// s is 243 minutes, shown as 244.
TEST_F(MoTaPanelTest, ClimbTimeFollowsFloorAndPowerAndStartsTheClimb) {
  struct Case {
    int floor, power;
    float seconds;        // of the climb
    const char* minutes;  // shown before and right after the start
    std::vector<int> portraits;
  };
  for (const Case& c : {Case{1, 100, 180, "4", {2, 3, 4}}, Case{1, 0, 60, "2", {2, 3, 4}},
                        Case{120, 24001, 60, "2", {1, 2, 3}}, Case{121, 100, 14580, "244", {2, 3, 4}}}) {
    SCOPED_TRACE(c.floor * 1000 + c.power);
    game::MainData& d = Record();
    d.motaLevel = c.floor;
    d.motaTimeDiff = 0;
    // The previous case left a climb running; without this the screen would open on its countdown
    // instead of the estimate.
    d.motaBegin = false;
    MoTaPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The power the screen reads is the record's, as the last refresh left it.
    d.power = c.power;
    // Opening again rebuilds the texts from the new power. The checks keep using the earlier
    // pointer, so they rely on the same screen instance coming back.
    engine::PanelManager::Open<MoTaPanel>();
    const std::string floor = std::to_string(c.floor);
    EXPECT_EQ(screen->PName->text, "魔塔" + floor + "层");
    EXPECT_EQ(screen->MessageText->text, "推荐:\n<color=#F8B268>战力到达" + std::to_string(c.floor * 350) +
                                             "</color>\n奖励:\n<color=#F8B268>金币+" + std::to_string(c.floor * 10) +
                                             " 钻石+10</color>\n怪物:");
    EXPECT_EQ(screen->TimeText->text, std::string("预计耗时:") + c.minutes + "分钟");
    EXPECT_EQ(screen->UpText->text, "开始");
    EXPECT_EQ(Shown(*screen), c.portraits);
    ASSERT_TRUE(screen->ZButton_YES->Click());
    EXPECT_FLOAT_EQ(d.motaTimeDiff, c.seconds);
    EXPECT_TRUE(d.motaBegin);
    EXPECT_EQ(game->Text("TipMessage/TipText"), "开始爬塔");
    EXPECT_FALSE(engine::PanelManager::IsOpen(MoTaPanel::kName));
    // Lets the start toast go before the next case. Even the shortest climb here, 60 s, is still
    // running then, hence the resets above.
    game->Step(2);
  }
}

TEST_F(MoTaPanelTest, DuringAClimbTheStartIsOffAndTheCountdownShows) {
  game::MainData& d = Record();
  d.motaLevel = 7;
  d.motaBegin = true;
  // 150 s is two whole minutes plus one, hence the 3 in the countdown.
  d.motaTimeDiff = 150;
  MoTaPanel* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->TimeText->text, "爬塔倒计时:3分钟");
  EXPECT_EQ(screen->UpText->text, "爬塔中");
  EXPECT_FALSE(screen->ZButton_YES->interactable);
  EXPECT_NE(screen->MessageText->text.find("战力到达2450"), std::string::npos);
  screen->ZButton_YES->Click();
  EXPECT_TRUE(engine::PanelManager::IsOpen(MoTaPanel::kName)) << "a running climb is not restarted";
  // The window allows for the time stepped while opening, but would catch a restart that set the
  // timer to, say, 60.
  EXPECT_GT(d.motaTimeDiff, 140);
  EXPECT_LE(d.motaTimeDiff, 150);
}

TEST_F(MoTaPanelTest, AClimbEndsOnTheHubWithItsRewardAndTheNextFloor) {
  game::MainData& d = Record();
  d.motaLevel = 5;
  d.power = 1000000;
  MoTaPanel* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->ZButton_YES->Click());
  // Read after the start, so the differences below cover just the climb and whatever the hub's
  // battle earns meanwhile.
  const int64_t coins = d.coin, gems = d.gem;
  game->Step(30);
  EXPECT_TRUE(d.motaBegin);
  // 30 + 31 = 61 s in total, just past the 60 s of the shortest climb.
  game->Step(31);
  EXPECT_FALSE(d.motaBegin);
  EXPECT_EQ(d.motaLevel, 6);
  // Floor 5 pays 5 * 10 = 50 coins. The test is a lower bound because other income may arrive in
  // the same minute.
  EXPECT_GE(d.coin, coins + 50);
  EXPECT_GE(d.gem, gems + 10);
  // This task row holds the floor reached, 6, not the number of climbs finished, which would be 1.
  EXPECT_EQ(d.taskNumber[24], 6);
}

}  // namespace
