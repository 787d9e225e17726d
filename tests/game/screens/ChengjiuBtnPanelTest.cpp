// The tasks screen: opened from the hub's task strip, rows drawn from the task model, and claims
// that are decided by the counters at the press.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/PanelManager.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/TaskModel.hpp"
#include "game/screens/ChengjiuBtnPanel.hpp"
#include "support/NewGameFixture.hpp"

namespace {

using game::ChengjiuBtnPanel;

// Sets task counters in the record, opens the screen, then reads row texts, payouts and the save
// after presses. A row's label shows the counters as they were when it was drawn, while a press
// looks at them again, so one case changes counters behind the open screen to tell the two apart.
// SetUp zeroes gem and vipExp, which makes their later values the sum of what the claims paid.
class ChengjiuBtnPanelTest : public NewGameFixture {
 protected:
  void SetUp() override {
    NewGameFixture::SetUp();
    record().gem = 0;
    record().vipExp = 0;
  }
  void Open() {
    ASSERT_TRUE(game_.Click("MainPanel/Task2").ok);
    ASSERT_NE(engine::PanelManager::Get<ChengjiuBtnPanel>(), nullptr);
    game_.Step(ChengjiuBtnPanel::kPopInSeconds);
  }
  void Press(int k) { ASSERT_TRUE(game_.Click("ChengjiuBtnPanel/Item" + std::to_string(k)).ok); }
  std::string Row(int k) { return game_.Text("ChengjiuBtnPanel/Item" + std::to_string(k) + "/Text"); }
  std::string Status(int k) { return game_.Text("ChengjiuBtnPanel/Item" + std::to_string(k) + "/Status"); }
};

TEST_F(ChengjiuBtnPanelTest, RepeatableRowsClaimOncePerTargetAndDailyRowsOnce) {
  record().taskNumber[14] = 6500;
  record().taskNumber[2] = 450;
  Open();
  EXPECT_EQ(Row(14), "[支]击败小怪 6500/3000");
  EXPECT_EQ(Status(14), "<color=#65DB8C>可领取</color>");
  EXPECT_EQ(Row(2), "[日]击败小怪 450/300");
  EXPECT_EQ(Status(0), "<color=#FFFFFF>未完成</color>");
  // With 6500 counted, the first press claims the 3000 target and the second the 6000 one; the
  // third meets 9000 and is refused, so taskDone ends at 2.
  for (int press = 0; press < 3; ++press) Press(14);
  EXPECT_EQ(Row(14), "[支]击败小怪 6500/9000");
  EXPECT_EQ(Status(14), "<color=#FFFFFF>未完成</color>");
  EXPECT_EQ(game_.Text("TipMessage/TipText"), "领取成功");
  Press(2);
  // Enough for a second 300, but the daily row has already paid.
  record().taskNumber[2] = 600;
  Press(2);
  EXPECT_EQ(Status(2), "<color=#FFFFFF>已领取</color>");
  EXPECT_EQ(record().gem, 15);
  EXPECT_EQ(record().vipExp, 15);
  EXPECT_EQ(record().taskDone[14], 2);
  EXPECT_EQ(record().taskDone[2], 1);
  auto saved = game::JsonFileSystem::LoadFromJson("mainData");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->gem, 15) << "each claim saves";
}

TEST_F(ChengjiuBtnPanelTest, APressPaysOnlyWhatTheCountersAllowAtThatMoment) {
  record().taskNumber[23] = 2500;
  record().taskNumber[1] = 1;
  Open();
  ASSERT_EQ(Status(23), "<color=#65DB8C>可领取</color>");
  ASSERT_EQ(Status(1), "<color=#65DB8C>可领取</color>");
  record().taskNumber[23] = 1200;  // combat power fell
  game::TaskModel::ResetDaily(record());  // the day turned
  // Both rows were drawn as claimable, yet the presses go by 1200 and 0.
  Press(23);
  Press(1);
  EXPECT_EQ(record().gem, 0);
  EXPECT_EQ(record().taskDone[23], 0);
  EXPECT_EQ(Status(23), "<color=#FFFFFF>未完成</color>") << "a refused press shows the row as it is";
  EXPECT_EQ(Row(1), "[日]击败BOSS 0/1");
}

}  // namespace
