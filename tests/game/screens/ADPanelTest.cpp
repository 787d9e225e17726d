// The attribute-reset dialog: its question, the reset at once with the no-ads entitlement, and the
// reset through a video without it.
#include <gtest/gtest.h>

#include "engine/ui/PanelManager.hpp"
#include "game/screens/ADPanel.hpp"
#include "support/AdServiceFixture.hpp"

namespace {

// Puts a spent set of attributes into the live record, answers yes in the dialog, and compares the
// record, the save and the ad SDK with what the reset should leave. With adFree set, the result is
// there as soon as the click returns; without it, the request waits and sdk->Deliver() settles it.
// The script set on the SDK decides whether that delivery brings the reward.
class ADPanelTest : public AdServiceFixture {
 protected:
  void OpenAndSayYes() {
    ASSERT_TRUE(game->Click("MainPanel/shuxingBtn").ok);
    ASSERT_TRUE(game->Click("MainPanel/sxBtn").ok);
    game->Step(0.4);
    EXPECT_EQ(game->Text("ADPanel/MessageText"), "是否观看一条视频广告, 观看完成即可重置所有属性点.");
    ASSERT_TRUE(game->Click("ADPanel/YesBtn").ok);
    EXPECT_EQ(engine::PanelManager::Get<game::ADPanel>(), nullptr) << "the dialog closes at once";
  }
  static void Spend(int level, int freePoints) {
    Record().level = level;
    Record().shuxing = freePoints;
    Record().ll = 7;
    Record().tz = 1;
    Record().mj = 0;
    Record().zh = 30;
  }
  static void ExpectReset(const game::MainData& d, int freePoints) {
    EXPECT_EQ(d.shuxing, freePoints);
    EXPECT_EQ(d.ll + d.tz + d.mj + d.zh, 0);
  }
};

TEST_F(ADPanelTest, WithTheEntitlementTheResetIsAtOnceAndSpendsAVideoWithoutTestingIt) {
  struct Case {
    int level, allowance, freeAfter;
  };
  // Both totals fit 20 + 5 * level: 25 at level 1 and 170 at level 30. The 2 points left free by
  // Spend are replaced, not added. An allowance of 0 or -1 does not stop the reset and goes on
  // down to -1 or -2.
  for (Case c : {Case{1, 20, 25}, Case{30, 0, 170}, Case{30, -1, 170}}) {
    SCOPED_TRACE(c.allowance);
    Record().adFree = true;
    Record().guanggaoNumber = c.allowance;
    Spend(c.level, 2);
    OpenAndSayYes();
    ExpectReset(Record(), c.freeAfter);
    EXPECT_EQ(Record().guanggaoNumber, c.allowance - 1);
    EXPECT_TRUE(sdk->slots.empty()) << "no video is asked for";
    auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    ExpectReset(*saved, c.freeAfter);
    EXPECT_EQ(saved->guanggaoNumber, c.allowance - 1);
  }
}

TEST_F(ADPanelTest, WithoutTheEntitlementAVideoPaysTheReset) {
  Spend(30, 4);
  OpenAndSayYes();
  EXPECT_EQ(Ads().type, game::AdRequest::AttributeReset);
  EXPECT_EQ(Record().shuxing, 4) << "nothing changes before the reward";
  sdk->Deliver();
  ExpectReset(Record(), 170);
  // One video off the 20 that the record starts with here.
  EXPECT_EQ(Record().guanggaoNumber, 19);
  auto saved = Saved();
  ASSERT_TRUE(saved.has_value());
  ExpectReset(*saved, 170);
}

TEST_F(ADPanelTest, AnUnwatchedVideoChangesNothing) {
  Spend(30, 4);
  sdk->script = test::ScriptedAdSdk::Script::Unverified;
  OpenAndSayYes();
  sdk->Deliver();
  EXPECT_EQ(Record().shuxing, 4);
  EXPECT_EQ(Record().ll, 7);
  EXPECT_EQ(Record().guanggaoNumber, 20);
}

}  // namespace
