// The blessing: its level and prices from the points, paid gains and their refusals, and the
// video gain with and without the no-ads entitlement.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "support/NewGameFixture.hpp"
#include "game/screens/ZhufuBtnPanel.hpp"

namespace {

using game::ZhufuBtnPanel;

// The tests write points straight into the record and then open the screen through the hub's
// button, as a player would.
class ZhufuBtnPanelTest : public NewGameFixture {
 protected:
  ZhufuBtnPanel* Open() {
    // A screen left open is closed first, so the labels are built from the points just written and
    // not from an earlier round.
    engine::PanelManager::Close<ZhufuBtnPanel>();
    EXPECT_TRUE(game_.Click("MainPanel/zhufuBtn").ok);
    return engine::PanelManager::Get<ZhufuBtnPanel>();
  }
  int Sum() { return std::accumulate(record().zhufu.begin(), record().zhufu.end(), 0); }
  std::string Toast() { return game_.Text("TipMessage/TipText"); }
};

TEST_F(ZhufuBtnPanelTest, LevelAndPricesFollowEveryTenPoints) {
  struct Case {
    std::vector<int> points;
    int level;
    const char* coinPrice;
    const char* gemPrice;
  };
  // The level is one more than the full tens in the sum over all slots: 9 points stay at level 1,
  // 3 + 7 reach level 2 and 25 reach level 3. Each level adds 500 coins and 3 gems to the prices.
  for (const Case& c : {Case{{}, 1, "500", "3"}, Case{{9}, 1, "500", "3"}, Case{{3, 0, 0, 0, 0, 0, 0, 7}, 2, "1000", "6"},
                        Case{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25}, 3, "1500", "9"}}) {
    // The case's points are laid over fifteen zeros, so a short or empty list leaves the other
    // slots at 0.
    record().zhufu.assign(15, 0);
    std::copy(c.points.begin(), c.points.end(), record().zhufu.begin());
    ZhufuBtnPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->NameLevel->text, "祝福Lv" + std::to_string(c.level));
    EXPECT_EQ(record().zhufuLevel, c.level);
    EXPECT_EQ(screen->D2Text->text, c.coinPrice);
    EXPECT_EQ(screen->D3Text->text, c.gemPrice);
  }
  // Lines are made of two gains each, and the seven slots at zero are left out of the text.
  record().zhufu = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Open()->Message->text, "力量+1 体质+2\n敏捷+3 智慧+4\n攻击+5 防御+6\n生命+7 抗性+8\n");
}

TEST_F(ZhufuBtnPanelTest, PaidGainsTakeThePriceAndAddOnePointOrRefuse) {
  struct Case {
    bool coins;
    int owned;
    bool paid;
  };
  // Each currency is tried with exactly the price, which pays and leaves 0, and with one less,
  // which is refused and leaves the purse alone.
  for (Case c : {Case{true, 1000, true}, Case{true, 999, false}, Case{false, 6, true}, Case{false, 5, false}}) {
    SCOPED_TRACE(c.owned);
    game_.Step(2);  // an earlier toast closes
    record().zhufu.assign(15, 0);
    record().zhufu[2] = 10;  // level 2: 1000 coins or 6 diamonds
    record().taskNumber[7] = 0;
    ZhufuBtnPanel* screen = Open();
    (c.coins ? record().coin : record().gem) = c.owned;
    ASSERT_TRUE((c.coins ? screen->D2 : screen->D3)->Click());
    EXPECT_EQ(c.coins ? record().coin : record().gem, c.paid ? 0 : c.owned);
    EXPECT_EQ(Sum(), c.paid ? 11 : 10);
    // A paid gain is silent, so an empty toast is part of the check.
    EXPECT_EQ(Toast(), c.paid ? "" : (c.coins ? "金币不足" : "钻石不足"));
    EXPECT_EQ(record().taskNumber[7], 0) << "blessing coins are not counted as spent";
    EXPECT_TRUE(engine::PanelManager::IsOpen(ZhufuBtnPanel::kName));
  }
}

TEST_F(ZhufuBtnPanelTest, VideoGainIsThreePointsAtOnceWithNoAdsElseAVideoIsAskedFor) {
  record().zhufu.assign(15, 0);
  record().adFree = true;
  ZhufuBtnPanel* screen = Open();
  for (int tap = 1; tap <= 4; ++tap) {
    ASSERT_TRUE(screen->D1->Click());
    EXPECT_EQ(Sum(), 3 * tap);
  }
  EXPECT_EQ(Toast(), "免广告");
  EXPECT_TRUE(engine::PanelManager::IsOpen(ZhufuBtnPanel::kName));
  // The twelve free points must all have landed in the first eight slots.
  for (int k = 8; k < 15; ++k) EXPECT_EQ(record().zhufu[k], 0);

  // The entitlement is taken away while the screen is open, so the next click has to read the
  // record again. The sum stays at the twelve points from the four taps.
  record().adFree = false;
  ASSERT_TRUE(screen->D1->Click());
  EXPECT_EQ(Sum(), 12) << "the video's reward comes later";
  EXPECT_FALSE(engine::PanelManager::IsOpen(ZhufuBtnPanel::kName));
}

}  // namespace
