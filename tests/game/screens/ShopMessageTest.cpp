// The shop screen: prices and refusals, stock, the purchase task rows, the toasts, and the ad items
// paid after their video or at once with the no-ads entitlement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/PanelManager.hpp"
#include "game/core/MainController.hpp"
#include "support/ScriptedAdsFixture.hpp"
#include "game/screens/ShopMessage.hpp"
#include "game/services/AdRewards.hpp"

namespace {

using game::ShopMessage;

// Buys items through the shop's own cells and compares the record before and after: balances,
// stock, task counters and the goods received. Buy walks the whole path from shop page to item
// screen to buy button, waiting out the pop-in first, and expects the screen to be gone
// afterwards. Items paid by video leave a request with the scripted ad SDK, and their reward
// arrives only when the test calls Deliver. With the no-ads entitlement the same items pay without
// one.
class ShopMessageTest : public ScriptedAdsFixture {
 protected:
  // Opens item n from its cell on the shop page and presses buy.
  void Buy(int n) {
    ASSERT_TRUE(game_.Click("MainPanel/shopBtn").ok);
    ASSERT_TRUE(game_.Click("MainPanel/shopPanel/" + std::to_string(n)).ok);
    ASSERT_NE(engine::PanelManager::Get<ShopMessage>(), nullptr);
    game_.Step(ShopMessage::kPopInSeconds);
    ASSERT_TRUE(game_.Click("ShopMessage/ShopEnterBtn").ok);
    EXPECT_EQ(engine::PanelManager::Get<ShopMessage>(), nullptr) << "the screen closes after every buy";
  }
  std::string Toast() { return game_.Text("TipMessage/TipText"); }
};

TEST_F(ShopMessageTest, BuysOneUnitAtItsPriceOrRefuses) {
  struct Case {
    // The first amounts are what the record holds before the press, and the ones ending in After
    // are what it must hold once any video has been delivered.
    int n, gem, coin, stock;
    bool adFree;
    const char* toast;
    int gemAfter, coinAfter, stockAfter, purchases;
    bool asksVideo = false;
  };
  for (Case c : {
           Case{0, 5, 0, 30, false, "购买成功", 0, 10000, 29, 1},
           Case{0, 4, 0, 30, false, "钻石不足", 4, 0, 30, 0},
           Case{0, 5, 0, 0, false, "商品不足", 5, 0, 0, 0},
           Case{2, 0, 10000, 10, false, "购买成功", 10, 0, 9, 1},
           Case{1, 0, 9999, 20, false, "金币不足", 0, 9999, 20, 0},
           Case{7, 50, 0, 3, false, "购买成功", 0, 0, 2, 1},
           Case{14, 100, 0, 2, false, "", 0, 0, 1, 1},
           Case{17, 99, 0, 2, false, "钻石不足", 99, 0, 2, 0},
           Case{18, 0, 0, 2, false, "奖励发放", 300, 0, 1, 1, true},
           Case{18, 0, 0, 0, false, "商品不足", 0, 0, 0, 0},
           Case{18, 0, 0, 2, true, "免广告", 300, 0, 1, 1},
           Case{23, 0, 0, 1, true, "免广告", 0, 0, 0, 1},
           Case{25, 0, 0, 1, true, "免广告", 0, 0, 0, 0},
           Case{26, 0, 0, 0, true, "商品不足", 0, 0, 0, 0},
           Case{27, 0, 0, 1, true, "", 0, 0, 1, 0},
       }) {
    // Folds item and diamonds into one number: item 14 with 100 diamonds is traced as 1500.
    SCOPED_TRACE(c.n * 100 + c.gem);
    game_.Step(2);  // the last toast has gone
    game::MainData& d = record();
    d.gem = c.gem;
    d.coin = c.coin;
    d.adFree = c.adFree;
    d.shop[c.n] = c.stock;
    d.taskNumber.assign(game::MainData::kTaskLength, 0);
    // The scripted SDK's slots are counted before the press, so any growth means that this
    // purchase asked for a video.
    size_t videos = sdk->slots.size();
    if (c.n == 27) {
      // No cell offers item 27: open it as a cell would.
      auto data = std::make_shared<game::ShopMessageData>();
      data->SNumber = 27;
      engine::PanelManager::Open<ShopMessage>(data)->BuyEnter();
    } else {
      Buy(c.n);
    }
    EXPECT_EQ(sdk->slots.size() > videos, c.asksVideo);
    // Runs for every case. Where no video was asked for, the amounts below must come out right all
    // the same.
    sdk->Deliver();
    game_.Step(0.05);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(d.gem, c.gemAfter);
    EXPECT_EQ(d.coin, c.coinAfter);
    EXPECT_EQ(d.shop[c.n], c.stockAfter);
    EXPECT_EQ(d.taskNumber[10], c.purchases);
    EXPECT_EQ(d.taskNumber[22], c.purchases);
    // Only a drop in diamonds is spending. Item 0 takes 5 to 0 and counts 5, while item 18 raises
    // 0 to 300 and counts nothing.
    bool paidGems = c.gemAfter < c.gem;
    EXPECT_EQ(d.taskNumber[8], paidGems ? c.gem - c.gemAfter : 0) << "diamonds spent count as spending";
    // Buy has already seen its screen close, but the direct press for item 27 has no such check,
    // so the next case starts from a closed screen either way.
    engine::PanelManager::Close<ShopMessage>();
  }
}

TEST_F(ShopMessageTest, ItemsGiveWhatTheirRowSays) {
  game::MainData& d = record();
  d.gem = 1000;
  d.coin = 1'000'000;
  d.level = 7;
  d.exp = 0;
  d.yishouHp = {9'999'999'999, 10'000'000'000, 0, 5, 1, 1, 1, 1};
  // Counters and done marks start away from zero, so the reset by item 20 can be seen.
  d.taskNumber.assign(game::MainData::kTaskLength, 4);
  d.taskDone.assign(game::MainData::kTaskLength, 1);
  d.zhuangbeiList.clear();
  Buy(5);
  EXPECT_EQ(d.exp, 280);
  Buy(9);
  EXPECT_EQ(d.hs[1], 1);
  Buy(4);
  Buy(15);
  EXPECT_EQ(d.fb[4], 4);
  EXPECT_EQ(d.fb[1], 4);
  Buy(6);
  EXPECT_EQ(d.zhuangbeiList.size(), 2u);
  EXPECT_TRUE(hub().ZhuangbeiBtnNofify->activeSelf());

  d.adFree = true;
  Buy(20);
  for (int row = 0; row <= 10; ++row) {
    EXPECT_EQ(d.taskNumber[row], 0) << row;
    EXPECT_EQ(d.taskDone[row], 0) << row;
  }
  // Row 22 lies outside the reset rows 0 to 10: it starts at 4 and gains one for each of the five
  // purchases, giving 9.
  EXPECT_EQ(d.taskNumber[22], 9) << "the five items bought above count, item 20 does not";
  Buy(26);
  // Item 26 adds 20,000,000 to an entry among the first four that is still below 10,000,000,000.
  // The first entry starts one short, so it is raised and ends above that mark; the second is
  // exactly there and stays. The last four do not change.
  EXPECT_EQ(d.yishouHp, (std::vector<int64_t>{10'019'999'999, 10'000'000'000, 20'000'000, 20'000'005, 1, 1, 1, 1}));
  // An emptied item makes the refill visible.
  d.shop[0] = 0;
  Buy(22);
  EXPECT_EQ(d.shop, game::AdRewards::ShopRefreshStock());
  EXPECT_EQ(d.shop[0], 10);
  // The refreshed stock holds zero for the refresh item itself, so its cell reads as sold out
  // while the others are filled again.
  EXPECT_EQ(d.shop[22], 0);
  EXPECT_EQ(game_.Text("MainPanel/shopPanel/22/Text"), "售空");
  EXPECT_EQ(game_.Text("MainPanel/shopPanel/1/Text"), "10");
}

}  // namespace
