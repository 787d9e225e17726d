// Offline income: the rolls that elapsed clock time earns, the tallies shown, and the claims.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/AdVideoPanel.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/OffLineBtnPanel.hpp"

namespace {

using game::MainData;
using game::OffLineBtnPanel;

// Each test places the record's time mark, phTime, relative to the controller's clock and writes
// the tallies in outlineNumber, then opens the screen. Opening is what turns elapsed time into
// rolls, so both must be set before Open.
class OffLineBtnPanelTest : public HubFixture {
 protected:
  void SetUp() override {
    Boot([](MainData& d) {
      d.guideType = 1;
      d.level = 4;
    });
    StartHub();
  }
  OffLineBtnPanel* Open() {
    EXPECT_TRUE(game->Click("MainPanel/OffLineBtn").ok);
    // Waits out the pop-in with a small margin, so later taps meet a screen that has settled.
    game->Step(OffLineBtnPanel::kPopInSeconds + 0.05);
    return engine::PanelManager::Get<OffLineBtnPanel>();
  }
  // The controller's own clock in seconds, the one phTime is measured against, so the tests don't
  // depend on the machine's time.
  static int64_t Now() { return game::MainController::Instance->time; }
};

TEST_F(OffLineBtnPanelTest, ElapsedClockTimeRollsOncePerTwoMinutesUpToSevenHundredFifty) {
  const struct {
    int64_t elapsed;
    // Whole spans of 120 s, capped: 250 / 120 gives 2, 90000 / 120 gives exactly 750, and seven
    // days would give 5040 but stop at 750. A mark one hour in the future gives none.
    int rolls;
  } cases[] = {{119, 0}, {120, 1}, {250, 2}, {90000, 750}, {7 * 86400, 750}, {-3600, 0}};
  MainData& d = Record();
  ASSERT_GT(Now(), 0) << "the clock has been read";
  for (auto c : cases) {
    SCOPED_TRACE(c.elapsed);
    // Rolls are added to what is already there, so the tallies start from zero to make their sum
    // equal this case's rolls.
    d.outlineNumber.assign(MainData::kOutlineNumberLength, 0);
    d.phTime = Now() - c.elapsed;
    OffLineBtnPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    const std::vector<int32_t>& o = d.outlineNumber;
    // Each roll raises one of the first six tallies by one. Which one is left open, so the sum is
    // compared; the last two stay untouched.
    EXPECT_EQ(std::accumulate(o.begin(), o.begin() + 6, 0), c.rolls);
    EXPECT_EQ(o[6] + o[7], 0);
    // Without a roll the mark stays put, so 119 s keep counting towards a later opening. The
    // comparison relies on Now() reading the same before and after Open.
    EXPECT_EQ(d.phTime, c.rolls > 0 ? Now() : Now() - c.elapsed) << "the seconds past the last 120 are dropped";
    // A coin roll is worth 300 and an experience roll 30, while the other four labels show the
    // bare tally.
    EXPECT_EQ(screen->CoinText->text, "+" + std::to_string(o[4] * 300));
    EXPECT_EQ(screen->ExpText->text, "+" + std::to_string(o[5] * 30));
    EXPECT_EQ(screen->YaoshuiText->text, "+" + std::to_string(o[0]));
    EXPECT_EQ(screen->ZhuangbeiText->text, "+" + std::to_string(o[1]));
    EXPECT_EQ(screen->ZSText->text, "+" + std::to_string(o[2]));
    EXPECT_EQ(screen->JZText->text, "+" + std::to_string(o[3]));
    ASSERT_TRUE(game->Click("OffLineBtnPanel/ZCloseBtn").ok);
    game->Step(0.05);
  }
}

// A record whose mark the clock has not set yet earns nothing, rather than income since 1970.
TEST_F(OffLineBtnPanelTest, AnUnsetMarkStartsTheCountNow) {
  MainData& d = Record();
  // Zero stands for a mark not set yet; opening the screen is enough to set it.
  d.phTime = 0;
  d.outlineNumber.assign(MainData::kOutlineNumberLength, 0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(d.phTime, Now());
  EXPECT_EQ(d.outlineNumber, std::vector<int32_t>(MainData::kOutlineNumberLength, 0));
}

TEST_F(OffLineBtnPanelTest, TheClaimPaysEveryTallyOnceAndTheVideoClaimTwice) {
  MainData& d = Record();
  // The first pass is the plain claim, the second the doubled one through the video; the number is
  // also the factor in the checks below.
  for (int times : {1, 2}) {
    SCOPED_TRACE(times);
    // With no time elapsed, opening adds no rolls and the tallies below stay exactly as written.
    d.phTime = Now();
    d.outlineNumber = {2, 1, 7, 3, 10, 20, 0, 0};
    OffLineBtnPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    // A full copy of the record. In the plain claim no Step runs between this and the checks, so
    // battle income can't blur the exact amounts.
    MainData before = d;
    if (times == 1) {
      ASSERT_TRUE(game->Click("OffLineBtnPanel/YesBtn").ok);
      EXPECT_EQ(screen->CoinText->text, "+0");
      EXPECT_EQ(game->Text("TipMessage/TipText"), "领取成功");
      EXPECT_TRUE(engine::PanelManager::IsOpen("OffLineBtnPanel"));
    } else {
      ASSERT_TRUE(game->Click("OffLineBtnPanel/AdBtn").ok);
      EXPECT_FALSE(engine::PanelManager::IsOpen("OffLineBtnPanel")) << "the screen closes whatever the video does";
      EXPECT_EQ(d.outlineNumber, before.outlineNumber) << "the tallies wait for the video's reward";
      game->Step(1);
      ASSERT_NE(engine::PanelManager::Get<game::AdVideoPanel>(), nullptr);
      game->Step(5);  // the video runs out and pays
      EXPECT_EQ(d.outlineNumber, std::vector<int32_t>(MainData::kOutlineNumberLength, 0));
      // Two times 7 gems, as a lower bound, since the battle may have added more during the six
      // seconds.
      EXPECT_GE(d.gem, before.gem + 14);
      // The battle went on during the video; what its reward pays, exactly:
      d.outlineNumber = before.outlineNumber;
      before = d;
      hub()->GetOffLine(2);
    }
    EXPECT_EQ(d.gem, before.gem + times * 7);
    EXPECT_EQ(d.ss, before.ss + times * 3);
    // Ten coin rolls at 300 make 3000, or 6000 for the video claim.
    EXPECT_EQ(d.coin, before.coin + times * 3000);
    EXPECT_EQ(d.zhuangbeiList.size(), before.zhuangbeiList.size() + times * 1);
    // Sums over all entries of ys, so the check holds however the two rolls are spread among them.
    EXPECT_EQ(std::accumulate(d.ys.begin(), d.ys.end(), 0), std::accumulate(before.ys.begin(), before.ys.end(), 0) + times * 2);
    EXPECT_EQ(d.outlineNumber, std::vector<int32_t>(MainData::kOutlineNumberLength, 0));
    std::optional<MainData> saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coin, d.coin) << "the claim is saved";
    if (times == 1) {
      ASSERT_TRUE(game->Click("OffLineBtnPanel/YesBtn").ok);
      // Compares with the saved coins, which were equal to the live ones just above; the first
      // claim emptied the tallies, so nothing may be added.
      EXPECT_EQ(d.coin, saved->coin) << "a second tap pays the empty tallies";
      ASSERT_TRUE(game->Click("OffLineBtnPanel/ZCloseBtn").ok);
    }
    game->Step(0.05);
  }
}

}  // namespace
