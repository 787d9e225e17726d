// The reward table: what each ad request type pays from one record, the allowance, the refresh and
// the closing toast.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/ShopList.hpp"
#include "game/screens/TimeBtnPanel.hpp"
#include "game/services/AdRewards.hpp"
#include "support/AdServiceFixture.hpp"

namespace {

using game::MainData;

// What a row must leave behind besides its payment. None: the copy on disk keeps the old
// allowance. Save: the new allowance is on disk, but the shop label keeps its text. Full: the
// record is saved and the shop label is rewritten too.
enum class Refresh { None, Save, Full };

// type becomes the AdRequest to watch. check gets the fixture copy and the live record after the
// video, so most expectations are written as differences.
struct Row {
  int type;
  Refresh refresh;
  std::function<void(const MainData& before, const MainData& after)> check;
};

// Row 9 hands out 3 without this test fixing which entries get them, so only the total can be
// compared.
int ZhufuSum(const MainData& d) { return std::accumulate(d.zhufu.begin(), d.zhufu.end(), 0); }

// The allowance is left out on purpose: the loop over kRows compares it for paying and non-paying
// types alike.
void Unchanged(const MainData& before, const MainData& after) {
  EXPECT_EQ(after.gem, before.gem);
  EXPECT_EQ(after.coin, before.coin);
  EXPECT_EQ(after.gameLevel, before.gameLevel);
  EXPECT_EQ(after.shop, before.shop);
  EXPECT_EQ(after.shuxing, before.shuxing);
  EXPECT_EQ(ZhufuSum(after), ZhufuSum(before));
}

// With the fixture's numbers, stock goes from 5 to 4 and task counters 10 and 22 both go from 4 to
// 5.
void ShopBought(const MainData& before, const MainData& after, int item) {
  EXPECT_EQ(after.shop[item], before.shop[item] - 1);
  EXPECT_EQ(after.taskNumber[10], before.taskNumber[10] + 1);
  EXPECT_EQ(after.taskNumber[22], before.taskNumber[22] + 1);
}

// The counterpart of ShopBought for items 24 to 26: the stock still drops by one, but counter 22
// must stay at 4.
void NotCounted(const MainData& before, const MainData& after, int item) {
  EXPECT_EQ(after.shop[item], before.shop[item] - 1);
  EXPECT_EQ(after.taskNumber[22], before.taskNumber[22]);
}

// The literal numbers in these checks depend on FixtureRecord, so a value changed there may have
// to change here as well.
const Row kRows[] = {
    {0, Refresh::None, Unchanged},
    {1, Refresh::None,
     [](const MainData& b, const MainData& a) {
       EXPECT_FALSE(a.showTimeBtn);
       // The assertion guards back() on the next lines. Inside a lambda it only leaves the lambda,
       // so the remaining rows still run.
       ASSERT_EQ(a.zhuangbeiList.size(), b.zhuangbeiList.size() + 1);
       EXPECT_EQ(a.zhuangbeiList.back().star, 6);
       EXPECT_LE(a.zhuangbeiList.back().type, 6);
     }},
    {2, Refresh::Save, [](const MainData& b, const MainData& a) { EXPECT_EQ(a.ss, b.ss + 12); EXPECT_FALSE(a.showTimeBtn); }},
    {3, Refresh::Save, [](const MainData& b, const MainData& a) { EXPECT_EQ(a.gem, b.gem + 150); EXPECT_FALSE(a.showTimeBtn); }},
    {4, Refresh::Save, [](const MainData& b, const MainData& a) { EXPECT_EQ(a.coin, b.coin + 100000); EXPECT_FALSE(a.showTimeBtn); }},
    {5, Refresh::None, [](const MainData& b, const MainData& a) { EXPECT_EQ(a.gameLevel, b.gameLevel + 15); }},
    {6, Refresh::None, [](const MainData& b, const MainData& a) { EXPECT_EQ(a.gameLevel, b.gameLevel - 15); }},
    {7, Refresh::Save,
     [](const MainData&, const MainData& a) {
       // The fixture has level 30, shuxing 3 and 10 in each of the four stats. The result is 30 *
       // 5 + 20 = 170, so the points are computed afresh and neither the old 3 nor the 40 spent
       // points are added on top.
       EXPECT_EQ(a.shuxing, 30 * 5 + 20);
       EXPECT_EQ(a.ll + a.tz + a.mj + a.zh, 0);
     }},
    {8, Refresh::Save,
     [](const MainData& b, const MainData& a) {
       // outlineNumber[2] is 7 in the fixture and pays 2 gems apiece, 14 in total. The count must
       // then be 0, or the same 7 could be paid again.
       EXPECT_EQ(a.gem, b.gem + 2 * 7);
       EXPECT_EQ(a.outlineNumber[2], 0);
     }},
    {9, Refresh::Save, [](const MainData& b, const MainData& a) { EXPECT_EQ(ZhufuSum(a), ZhufuSum(b) + 3); }},
    {10, Refresh::None, Unchanged},
    {13, Refresh::None, Unchanged},
    {17, Refresh::None, Unchanged},
    {18, Refresh::Full, [](const MainData& b, const MainData& a) { ShopBought(b, a, 18); EXPECT_EQ(a.gem, b.gem + 300); }},
    {19, Refresh::Full, [](const MainData& b, const MainData& a) { ShopBought(b, a, 19); EXPECT_EQ(a.prize, 0); }},
    {20, Refresh::Full,
     [](const MainData& b, const MainData& a) {
       EXPECT_EQ(a.shop[20], b.shop[20] - 1);
       // ShopBought does not fit here: counter 10 is among those set back to 0, so it cannot end
       // one higher. The fixture starts them at 4 with taskDone at 1, and index 11 shows where the
       // reset stops.
       for (int k = 0; k <= 10; ++k) EXPECT_EQ(a.taskNumber[k] + a.taskDone[k], 0) << k;
       EXPECT_EQ(a.taskNumber[11], b.taskNumber[11]);
       EXPECT_EQ(a.taskNumber[22], b.taskNumber[22]);
     }},
    {21, Refresh::Full,
     [](const MainData& b, const MainData& a) {
       ShopBought(b, a, 21);
       EXPECT_EQ(a.newGift, 1);
       EXPECT_EQ(a.newGift_Check, 1);
     }},
    {22, Refresh::Full,
     [](const MainData& b, const MainData& a) {
       EXPECT_EQ(a.taskNumber[22], b.taskNumber[22] + 1);
       // The whole stock is replaced, so item 22 ends at 0 and not at 5 - 1 = 4, which is why
       // ShopBought is not used. The literals below pin a few entries, since comparing with
       // ShopRefreshStock alone would accept whatever that table holds.
       EXPECT_EQ(a.shop, game::AdRewards::ShopRefreshStock());
       EXPECT_EQ(a.shop[22], 0);
       EXPECT_EQ(a.shop[0], 10);
       EXPECT_EQ(a.shop[1], 10);
       EXPECT_EQ(a.shop[36], 1);
     }},
    {23, Refresh::Full, [](const MainData& b, const MainData& a) { ShopBought(b, a, 23); EXPECT_EQ(a.vipExp, b.vipExp + 35); }},
    {24, Refresh::Full,
     [](const MainData& b, const MainData& a) {
       NotCounted(b, a, 24);
       // The fixture sets these times to 100. The first four drop to 0 and index 4 marks the end
       // of the range by keeping its 100.
       for (int k = 0; k < 4; ++k) EXPECT_EQ(a.mjTime[k], 0) << k;
       EXPECT_EQ(a.mjTime[4], b.mjTime[4]);
     }},
    {25, Refresh::Full,
     [](const MainData& b, const MainData& a) {
       NotCounted(b, a, 25);
       EXPECT_FLOAT_EQ(a.addSpeedTime, b.addSpeedTime + 5000);
     }},
    {26, Refresh::Full,
     [](const MainData& b, const MainData& a) {
       NotCounted(b, a, 26);
       // The limit is tested on the old value and the sum is not capped: 9,999,999,999 still gains
       // 20,000,000 and ends at 10,019,999,999, while exactly 10,000,000,000 gains nothing. These
       // values do not fit in 32 bits.
       EXPECT_EQ(a.yishouHp[0], 9'999'999'999 + 20'000'000);
       EXPECT_EQ(a.yishouHp[1], 10'000'000'000);
       EXPECT_EQ(a.yishouHp[2], 5 + 20'000'000);
       EXPECT_EQ(a.yishouHp[4], b.yishouHp[4]);
     }},
    {27, Refresh::None, Unchanged},
};

class AdRewardsTest : public AdServiceFixture {
 protected:
  // One record that lets every row show what it pays.
  MainData FixtureRecord() {
    // Starts from a copy of the booted record, so fields not set below keep their normal values
    // and the live record is untouched until a test assigns the copy back.
    MainData d = Record();
    d.level = 30;
    d.shuxing = 3;
    d.ll = d.tz = d.mj = d.zh = 10;
    d.gameLevel = 30;
    d.shop.assign(MainData::kShopLength, 5);
    d.prize = 4;
    // Both start away from 1, the value row 21 expects, so the row cannot pass without writing
    // them.
    d.newGift = d.newGift_Check = 5;
    d.vipExp = 10;
    d.taskNumber.assign(MainData::kTaskLength, 4);
    d.taskDone.assign(MainData::kTaskLength, 1);
    d.mjTime.assign(MainData::kMjLength, 100.0f);
    d.yishouHp = {9'999'999'999, 10'000'000'000, 5, 100, 7, 7, 7, 7};
    d.outlineNumber = {0, 0, 7, 0, 0, 0, 0, 0};
    d.guanggaoNumber = 12;
    return d;
  }
  // Finds the cell by its item number as a name and takes its second child as the label. A missing
  // panel, content or cell gives nullptr, which the caller must check.
  engine::Text* ShopLabel(int item) {
    game::ShopList* shop = game::MainController::Instance->shopPanel.get();
    if (!shop || !shop->content) return nullptr;
    engine::Transform* cell = shop->content->transform().Find(std::to_string(item));
    return cell ? cell->GetChild(1)->gameObject().GetComponent<engine::Text>() : nullptr;
  }
};

TEST_F(AdRewardsTest, EachTypePaysItsRowOnceWithItsRefresh) {
  const MainData fixture = FixtureRecord();
  for (const Row& row : kRows) {
    SCOPED_TRACE("type " + std::to_string(row.type));
    Record() = fixture;
    // Puts the fixture's allowance of 12 on disk before the video. Without this save the disk
    // would still hold the previous row's result and the comparison further down would prove
    // nothing.
    game::MainController::Instance->SaveData();
    engine::Text* label = ShopLabel(18);
    ASSERT_NE(label, nullptr);
    // A marker the game would not write itself, so any other text afterwards means the shop was
    // redrawn.
    label->text = "stale";
    Watch(row.type);
    const bool paid = game::AdRewards::HasRow(game::AdRequest{row.type});
    EXPECT_EQ(Record().guanggaoNumber, fixture.guanggaoNumber - (paid ? 1 : 0));
    row.check(fixture, Record());
    EXPECT_EQ(Toast(), paid ? "奖励发放" : "正在加载广告");
    auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    // Type 1 pays, so memory holds 11 while the disk stays at 12. Type 3 also saves, so both hold
    // 11.
    EXPECT_EQ(saved->guanggaoNumber, row.refresh == Refresh::None ? fixture.guanggaoNumber : Record().guanggaoNumber);
    EXPECT_EQ(label->text != "stale", row.refresh == Refresh::Full);
  }
}

// The restart drops what was only in memory, so the 300 gems and the allowance of 20 - 1 = 19 must
// have come back from the save.
TEST_F(AdRewardsTest, AFullRowIsOnDiskAfterARestart) {
  const int gem = Record().gem;
  Watch(18);
  game->Restart();
  game->Step(0.1);
  EXPECT_EQ(Record().gem, gem + 300);
  EXPECT_EQ(Record().guanggaoNumber, 19);
}

TEST_F(AdRewardsTest, FloorsGoBackUpToFloorOneAtMost) {
  Record().gameLevel = 10;
  // 10 - 15 would be -5, and the result is held at 1.
  Watch(6);
  EXPECT_EQ(Record().gameLevel, 1);
}

// The stand-in video names a reward as the screen that offers it does, so talent scrolls are
// "天赋残卷" there as everywhere.
TEST(AdRewardNames, TheVideoNamesEachRewardAsItsScreenDoes) {
  using game::AdRequest;
  using game::AdRewards;
  for (int k = 1; k <= game::TimeBtnPanel::kOptions; ++k)
    EXPECT_EQ(AdRewards::Name(game::TimeGiftRequest(k)), game::TimeBtnPanel::OptionOf(k).name) << k;
  // The loop compares two names that both come from the game, so a wording changed on both sides
  // would still pass. These literals fix the text itself.
  EXPECT_EQ(AdRewards::Name(AdRequest::TimeGiftScrolls), "天赋残卷x12");
  EXPECT_EQ(AdRewards::Name(AdRequest::ShopSpeedUp), "加速蘑菇");
  EXPECT_EQ(AdRewards::Name(AdRequest::FloorsDown), "下潜15层");
  EXPECT_EQ(AdRewards::Name(AdRequest{12}), "奖励") << "a request without a row";
}

}  // namespace
