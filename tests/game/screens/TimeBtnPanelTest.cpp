// The time gift: the marked option paid at once with the no-ads entitlement or after its video,
// and one offer paying once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "support/ScriptedAdsFixture.hpp"
#include "game/screens/TimeBtnPanel.hpp"

namespace {

using game::TimeBtnPanel;

// Takes the time gift through its hub button and checks what the record gained and what it cost.
// Take opens the gift, marks an option, confirms, and expects the gift to close. With the no-ads
// entitlement the reward is paid at that moment; otherwise it waits until the test calls Deliver
// on the scripted ad SDK. The record's offer flag makes the gift payable and is cleared by a
// payment, so a test that takes several gifts raises the flag and refreshes the hub before each.
class TimeBtnPanelTest : public ScriptedAdsFixture {
 protected:
  void SetUp() override {
    ScriptedAdsFixture::SetUp();
    record().level = 3;
    record().exp = 0;
    record().zhuangbeiList.clear();
    hub().UpdateUIData();
  }
  // Opens the gift from its hub button, marks option k (0 leaves the preselection) and confirms.
  void Take(int k) {
    ASSERT_TRUE(game_.Click("MainPanel/timeBtn").ok);
    game_.Step(TimeBtnPanel::kPopInSeconds);
    // Skipping the click for 0 tests the option the gift marks by itself.
    if (k > 0) {
      ASSERT_TRUE(game_.Click("TimeBtnPanel/D" + std::to_string(k)).ok);
    }
    ASSERT_TRUE(game_.Click("TimeBtnPanel/ZEnterBtn").ok);
    EXPECT_EQ(engine::PanelManager::Get<TimeBtnPanel>(), nullptr) << "confirming closes the gift";
  }
};

TEST_F(TimeBtnPanelTest, TheMarkedOptionPaysAtOnceOrAfterItsVideo) {
  struct Case {
    bool adFree;
    int mark, allowance;
    int weapons, scrolls, gem, coin, allowanceAfter;
  };
  // Marks 0 and 1 both give the weapon, so option 1 is the preselected one. With the entitlement
  // only the weapon lowers the allowance, from 20 to 19 or from 0 to -1, while the other options
  // leave it at 20. Without it, both cases lose one: 20 to 19 for the diamonds and 5 to 4 for the
  // weapon.
  for (Case c : {Case{true, 0, 20, 1, 0, 0, 0, 19}, Case{true, 2, 20, 0, 12, 0, 0, 20},
                 Case{true, 3, 20, 0, 0, 150, 0, 20}, Case{true, 4, 20, 0, 0, 0, 100000, 20},
                 Case{true, 1, 0, 1, 0, 0, 0, -1}, Case{false, 3, 20, 0, 0, 150, 0, 19},
                 Case{false, 0, 5, 1, 0, 0, 0, 4}}) {
    SCOPED_TRACE(c.mark * 10 + c.adFree);
    game::MainData& d = record();
    d.adFree = c.adFree;
    d.guanggaoNumber = c.allowance;
    // The previous case cleared this flag by taking its gift. It is raised before the hub refresh,
    // so the button follows the new record.
    d.showTimeBtn = true;
    d.zhuangbeiList.clear();
    d.ss = d.gem = d.coin = 0;
    hub().UpdateUIData();
    Take(c.mark);
    // Counted after the gift is confirmed, so a video asked for by Take is already included. The
    // check is that delivering it does not ask for another.
    size_t videos = sdk->slots.size();
    sdk->Deliver();
    EXPECT_EQ(sdk->slots.size(), videos);
    // Fatal on a mismatch, because the next check indexes the first weapon.
    ASSERT_EQ(d.zhuangbeiList.size(), static_cast<size_t>(c.weapons));
    if (c.weapons) {
      EXPECT_EQ(d.zhuangbeiList[0].star, 6);
    }
    EXPECT_EQ(d.ss, c.scrolls);
    EXPECT_EQ(d.gem, c.gem);
    EXPECT_EQ(d.coin, c.coin);
    EXPECT_EQ(d.guanggaoNumber, c.allowanceAfter);
    EXPECT_FALSE(d.showTimeBtn);
    game_.Step(2);
  }
}

TEST_F(TimeBtnPanelTest, EachRowShowsTheRewardItsOptionPays) {
  struct Row {
    const char *frame, *icon, *name, *desc;
  };
  // Sized by the screen's own option count. Row names start at D1 and the array at 0, hence k - 1
  // below.
  const Row rows[TimeBtnPanel::kOptions] = {{"ui/slot_q5", "Good_1_6", "6星武器", "随机一把6星武器"},
                                            {"ui/slot_q3", "Good_100_3", "天赋残卷x12", "12张天赋残卷"},
                                            {"ui/slot_q2", "ui/diamond", "钻石x150", "150颗钻石"},
                                            {"ui/slot_q1", "Good_100_1", "金币x100000", "100000金币"}};
  ASSERT_TRUE(game_.Click("MainPanel/timeBtn").ok);
  game_.Step(TimeBtnPanel::kPopInSeconds);
  auto sprite = [this](const std::string& path) {
    engine::GameObject* at = game_.Find(path);
    // A missing object gives a text with its path, so the comparison fails with a readable message
    // instead of using a null pointer.
    return at ? at->GetComponent<engine::Image>()->sprite : "(none at " + path + ")";
  };
  for (int k = 1; k <= TimeBtnPanel::kOptions; ++k) {
    SCOPED_TRACE(k);
    const std::string row = "TimeBtnPanel/D" + std::to_string(k);
    EXPECT_EQ(sprite(row + "/IconFrame"), rows[k - 1].frame);
    EXPECT_EQ(sprite(row + "/IconFrame/Icon"), rows[k - 1].icon);
    EXPECT_EQ(game_.Text(row + "/Name"), rows[k - 1].name);
    EXPECT_EQ(game_.Text(row + "/Desc"), rows[k - 1].desc);
  }
}

TEST_F(TimeBtnPanelTest, ATakenOfferPaysNothingMore) {
  // Both ways of paying have to refuse a second payment: the direct one when the gift is
  // confirmed, the other when the video is delivered.
  for (bool adFree : {true, false}) {
    SCOPED_TRACE(adFree);
    game::MainData& d = record();
    d.adFree = adFree;
    d.showTimeBtn = true;
    d.gem = 0;
    d.guanggaoNumber = 20;
    hub().UpdateUIData();
    Take(3);
    sdk->Deliver();
    // Proves that the first take was paid, so the unchanged 150 at the end means that the later
    // attempts added nothing.
    ASSERT_EQ(d.gem, 150);
    // The weapon option leaves the button on the hub until its next refresh: the gift opens again.
    engine::PanelManager::Open<TimeBtnPanel>(std::make_shared<game::TimeBtnPanelData>());
    game_.Step(TimeBtnPanel::kPopInSeconds);
    ASSERT_TRUE(game_.Click("TimeBtnPanel/D3").ok);
    ASSERT_TRUE(game_.Click("TimeBtnPanel/ZEnterBtn").ok);
    sdk->Deliver();
    // Nor does a video for the gift that arrives once the offer is taken.
    game::AdSDKManager::Instance->LoadRewardAd(game::AdRequest::TimeGiftGems);
    sdk->Deliver();
    EXPECT_EQ(d.gem, 150);
    // The first diamonds cost nothing with the entitlement and one without it. The later attempts
    // must not lower the allowance again, or this would read 18 or less.
    EXPECT_EQ(d.guanggaoNumber, adFree ? 20 : 19);
  }
}

}  // namespace
