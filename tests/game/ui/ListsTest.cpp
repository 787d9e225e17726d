// The strip's potion icons run their timers down and extend them; the shop list shows its stock.
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "game/core/MainController.hpp"
#include "game/ui/JinengUsePanel.hpp"
#include "game/ui/JinengUsePanelIcon.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "support/NewGameFixture.hpp"
#include "game/ui/ShopList.hpp"

namespace {

class ListsTest : public NewGameFixture {
 protected:
  // What the potion screen does when a potion is used.
  void UsePotion(game::ysBtn& icon, int kind) {
    icon.gameObject().SetActive(true);
    icon.CDBegin(300, kind);
    record().ysTime[kind] += 300;
  }
};

TEST_F(ListsTest, PotionIconExtendsAndEndsOnce) {
  game::ysBtn* icon = hub().jinengUsePanel->GetComponent<game::JinengUsePanel>()->EffectIcon(3);
  ASSERT_NE(icon, nullptr);
  UsePotion(*icon, 3);
  game_.Step(100);
  UsePotion(*icon, 3);
  EXPECT_NEAR(record().ysTime[3], 500, 0.5);
  ASSERT_TRUE(icon->cdBtn->Click());
  // The potion's 500 s are left; frame steps may cut one second.
  std::string tap = game_.Text("TipMessage/TipText");
  EXPECT_TRUE(tap == icon->name + "剩余时间500秒" || tap == icon->name + "剩余时间499秒") << tap;
  game_.Step(500.5);
  EXPECT_FALSE(icon->gameObject().activeSelf());
  EXPECT_EQ(record().ysTime[3], 0);
  EXPECT_EQ(icon->yscd, 0);
  UsePotion(*icon, 3);
  EXPECT_FLOAT_EQ(icon->yscd, 300) << "a fresh countdown, not the old total added";
}

TEST_F(ListsTest, ShopStockLabels) {
  record().shop[4] = 0;
  record().shop[5] = -1;
  record().shop[6] = 2;
  ASSERT_TRUE(game_.Click("MainPanel/shopBtn").ok);
  game::ShopList* shop = game::MainController::Instance->shopPanel.get();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(game_.Text("MainPanel/shopPanel/4/Text"), "售空");
  EXPECT_EQ(game_.Text("MainPanel/shopPanel/5/Text"), "售空");
  EXPECT_EQ(game_.Text("MainPanel/shopPanel/6/Text"), "2");
}

}  // namespace
