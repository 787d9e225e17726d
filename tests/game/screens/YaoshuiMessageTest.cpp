// The potion screen: instant and timed kinds, the limit of four timed kinds, and running kinds
// drunk again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "support/NewGameFixture.hpp"
#include "game/screens/YaoshuiMessage.hpp"

namespace {

using game::YaoshuiMessage;

class YaoshuiMessageTest : public NewGameFixture {
 protected:
  void SetUp() override {
    NewGameFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // click would run on a game that did not start.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game_.Click("MainPanel/yaoshuiBtn").ok);
  }
  // Lets an earlier toast close, then sets the timers and the counts afresh.
  void Prepare(const std::vector<int>& running, int kind, int count) {
    engine::PanelManager::Close<YaoshuiMessage>();
    // The wait comes before the timers are set, since running potions lose time with every step
    // and would start below 100.
    game_.Step(2);
    record().ysTime.assign(record().ysTime.size(), 0);
    for (int k : running) record().ysTime[k] = 100;
    record().ys[kind] = count;
    // Both task counters start at 0, so one accepted drink reads as exactly 1 and a refused one as
    // 0.
    record().taskNumber[0] = 0;
    record().taskNumber[12] = 0;
  }
  YaoshuiMessage* Open(int kind) {
    // The hub names its potion entries from 1 while kinds count from 0: kind 3 is yaoshui4.
    EXPECT_TRUE(game_.Click("MainPanel/yaoshuiPanel/yaoshui" + std::to_string(kind + 1)).ok);
    return engine::PanelManager::Get<YaoshuiMessage>();
  }
  bool IsOpen() { return engine::PanelManager::IsOpen(YaoshuiMessage::kName); }
  std::string Toast() { return game_.Text("TipMessage/TipText"); }
  bool IconShown(int kind) { return game_.Find("MainPanel/jinengUsePanel/" + std::to_string(kind))->activeSelf(); }
};

TEST_F(YaoshuiMessageTest, DrinkingAppliesInstantKindsAndTimesTheOthersUpToFourKinds) {
  struct Case {
    std::vector<int> running;
    int kind;
    bool accepted;
    float timeAfter;  // of the drunk kind
  };
  // A timed drink adds 300 seconds: 0 becomes 300, and kind 3 already running at 100 becomes 400.
  // Four other running kinds refuse a fifth, but not one of the four drunk again, nor kind 8,
  // which works at once and keeps no time. With three running, kind 9 is the fourth and is
  // accepted.
  for (const Case& c : {Case{{}, 3, true, 300}, Case{{1, 2, 4, 5}, 3, false, 0}, Case{{1, 2, 3, 4}, 3, true, 400},
                        Case{{1, 2, 3, 4}, 8, true, 0}, Case{{1, 2, 3}, 9, true, 300}}) {
    SCOPED_TRACE(c.kind);
    Prepare(c.running, c.kind, 2);
    YaoshuiMessage* screen = Open(c.kind);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ZText_Name->text, "[ " + std::string(game::GameConstants::yaoshuiNames[c.kind]) + "*2 ]");
    EXPECT_EQ(screen->Text_Entry1->text, game::GameConstants::yaoshuiMessages[c.kind]);
    ASSERT_TRUE(screen->ZButton_YES->Click());
    // A refused drink costs nothing: both potions remain and no task advances.
    EXPECT_EQ(record().ys[c.kind], c.accepted ? 1 : 2);
    EXPECT_EQ(record().taskNumber[0], c.accepted ? 1 : 0);
    EXPECT_EQ(record().taskNumber[12], c.accepted ? 1 : 0);
    EXPECT_NEAR(record().ysTime[c.kind], c.timeAfter, 0.1);
    EXPECT_EQ(Toast(), c.accepted ? "已使用" : "4种药水使用中 无法再使用其它类型");
    // The screen closes on a drink but stays open on a refusal.
    EXPECT_EQ(IsOpen(), !c.accepted);
    if (c.timeAfter > 0) {
      EXPECT_TRUE(IconShown(c.kind));
    }
  }
}

TEST_F(YaoshuiMessageTest, TheLastPotionIsDrunkThenNoneIsLeft) {
  Prepare({}, 10, 1);
  ASSERT_NE(Open(10), nullptr);
  ASSERT_TRUE(engine::PanelManager::Get<YaoshuiMessage>()->ZButton_YES->Click());
  EXPECT_EQ(record().ys[10], 0);
  game_.Step(2);
  // The screen opens for a kind with none left, too; the refusal comes from the button, and the
  // count must not drop below 0.
  ASSERT_NE(Open(10), nullptr);
  ASSERT_TRUE(engine::PanelManager::Get<YaoshuiMessage>()->ZButton_YES->Click());
  EXPECT_EQ(Toast(), "药水数量不足");
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(record().ys[10], 0);
}

TEST_F(YaoshuiMessageTest, ATimedKindWithoutItsIconStillGetsItsTime) {
  Prepare({}, 7, 1);
  // The icon is removed before drinking, so the time has to be written to the record without
  // relying on the strip.
  engine::Destroy(game_.Find("MainPanel/jinengUsePanel/7"));
  ASSERT_NE(Open(7), nullptr);
  ASSERT_TRUE(engine::PanelManager::Get<YaoshuiMessage>()->ZButton_YES->Click());
  EXPECT_EQ(record().ys[7], 0);
  EXPECT_NEAR(record().ysTime[7], 300, 0.1);
}

TEST_F(YaoshuiMessageTest, ATimedDrinkIsSavedWithItsCost) {
  Prepare({}, 9, 2);
  ASSERT_NE(Open(9), nullptr);
  ASSERT_TRUE(engine::PanelManager::Get<YaoshuiMessage>()->ZButton_YES->Click());
  // Read back from the file straight after the press, with no step between, so the drink itself
  // must have saved it.
  std::optional<game::MainData> saved = game::JsonFileSystem::LoadFromJson("mainData");
  ASSERT_TRUE(saved);
  EXPECT_NEAR(saved->ysTime[9], 300, 0.1);
  EXPECT_EQ(saved->ys[9], 1) << "a quit now keeps the time and not the potion";
}

TEST_F(YaoshuiMessageTest, ATimedPotionRunsDownOnEveryTab) {
  Prepare({}, 9, 1);
  ASSERT_NE(Open(9), nullptr);
  ASSERT_TRUE(engine::PanelManager::Get<YaoshuiMessage>()->ZButton_YES->Click());
  // Changes to another tab, which hides the strip with the potion icons; the time must run down
  // all the same.
  ASSERT_TRUE(game_.Click("MainPanel/shuxingBtn").ok);
  game_.Step(120);
  // 300 less the 120 seconds stepped, with a second of tolerance.
  EXPECT_NEAR(record().ysTime[9], 180, 1);
  // 120 and 181 make 301 seconds, one more than the potion lasts, so the timer has to stop at
  // exactly 0 and not go negative.
  game_.Step(181);
  EXPECT_EQ(record().ysTime[9], 0) << "the bonus ends while the strip is hidden";
  ASSERT_TRUE(game_.Click("MainPanel/zhuangbeiBtn").ok);
  // Back on the tab with the strip, one short step is enough for the icon to catch up with the
  // record.
  game_.Step(0.1);
  EXPECT_FALSE(IconShown(9)) << "the strip shows the potion has run out";
}

}  // namespace
