/*
 * Checks the rules that turn a record into statistics: a test fills MainData by hand, calls
 * UpdateRealData and compares the controller's fields. The same call also moves progress in the
 * record, by at most one level per progression, so calling it twice can differ from calling it
 * once. Worn items are matched by id between the slots in zhuangbeiAdd and the bag list. The last
 * test covers the clamping helpers on their own, without a controller.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"

using game::MainController;
using game::MainData;
using game::ZhuangbeiData;

namespace {

// A controller on a bare scene, never started: the rules run on a record set by the test.
class StatsTest : public ::testing::Test {
 protected:
  StatsTest() {
    // The engine member is built before this body runs. Start-up never does, so the record has to
    // be supplied here before d() is used.
    mc = engine::GameObject::New("MainController")->AddComponent<MainController>();
    mc->mainData = std::make_unique<MainData>();
  }
  MainData& d() { return *mc->mainData; }

  // Puts an item in the bag and, for a slot of 0 to 5, wears it by writing its id into that slot;
  // -1 leaves it in the bag. The returned reference holds only until the next call, since
  // push_back may move the list, so finish one item before adding another.
  ZhuangbeiData& Wear(int slot, int type, std::string id, int tzType = 0) {
    ZhuangbeiData item;
    item.type = type;
    item.id = id;
    item.tzType = tzType;
    d().zhuangbeiList.push_back(item);
    if (slot >= 0) d().zhuangbeiAdd[slot] = id;
    return d().zhuangbeiList.back();
  }

  engine::Engine engine;
  MainController* mc = nullptr;
};

TEST_F(StatsTest, NewGameStatistics) {
  mc->UpdateRealData();
  EXPECT_EQ(mc->gongsu, 10);
  EXPECT_EQ(mc->atk, 10);
  EXPECT_EQ(mc->fangyu, 20);
  EXPECT_EQ(mc->hp, 406);  // 2 x (0 + 1) + 400, then talent 6 adds 1 %
  EXPECT_EQ(mc->wuxing, 10);
  EXPECT_EQ(mc->baoji, 10);
  EXPECT_EQ(mc->kangxing, 10);
  EXPECT_EQ(mc->hpAdd, 5);
  EXPECT_EQ(mc->baoshang, 5);
  EXPECT_EQ(mc->mingzhong, 5);
  EXPECT_EQ(mc->shanbi, 5);
  EXPECT_EQ(mc->chuantou, 3);
  EXPECT_FALSE(mc->zbActivate);
  EXPECT_EQ(mc->newPower, 8815);
}

// Every source at once; the expected values are worked out by hand, step by step.
TEST_F(StatsTest, FullyEquippedRecord) {
  d().level = 30;
  d().ll = 40, d().tz = 20, d().mj = 30, d().zh = 12;
  ZhuangbeiData& sword = Wear(0, 3, "A", 4);
  sword.shuxing[0] = 12, sword.shuxing[1] = 300, sword.shuxing[5] = 14, sword.shuxing[11] = 8;
  sword.fumo[0] = 10;
  ZhuangbeiData& shield = Wear(1, 5, "B", 4);
  shield.shuxing[2] = 70, shield.shuxing[6] = 6, shield.shuxing[12] = 4;
  shield.fumo[1] = 5;
  ZhuangbeiData& helmet = Wear(2, 8, "C", 1);
  helmet.shuxing[3] = 100, helmet.shuxing[13] = 6, helmet.shuxing[14] = 9;
  ZhuangbeiData& armour = Wear(3, 7, "D", 1);
  armour.shuxing[2] = 40, armour.shuxing[7] = 3;
  Wear(-1, 3, "E").shuxing[1] = 100000;  // in the bag, not worn
  Wear(-1, 7, "").shuxing[2] = 100000;   // no id: must not fill the empty slots 4 and 5
  d().ysTime[3] = d().ysTime[9] = d().ysTime[21] = 30;
  d().skill[2] = 20, d().skill[4] = 10, d().skill[12] = 50;
  d().petType = 3, d().petLevel = 7;
  d().tjLevel[0] = 3, d().tjLevel[6] = 2;
  d().yishouLevel[1] = 10;
  d().zhufu[0] = 5, d().zhufu[4] = 7;

  // Percentages work on the running total and are cut to whole numbers. Attack: 388 + 426 = 814,
  // 20 % is 162.8, so +162 gives 976; 1 % adds 9, pet and handbook 17, giving 1002; 10 % adds 100
  // and the blessing 7, so 1109. Reordering such steps can change the result.
  mc->UpdateRealData();

  // Equipment: attack speed 12, attack 310, defence 115; potion 9 (30 %) wins over 3 (20 %): 3.
  EXPECT_EQ(mc->atk_zb, 310);
  EXPECT_EQ(mc->fangyu_zb, 115);
  EXPECT_EQ(mc->gongsu_ys, 3);
  EXPECT_EQ(mc->liliang_ys, 150);
  EXPECT_EQ(mc->tz1, 2);
  EXPECT_EQ(mc->tz4, 2);
  EXPECT_EQ(mc->gongsu, 25);
  // 388 base, set 4 +426, sword talent 20 % +162, talent 5 +9, pet +14, handbook +3, beast 10 % +100, blessing +7.
  EXPECT_EQ(mc->atk, 1109);
  // 154 base, set 1 +169, talent 7 +3, handbook +2.
  EXPECT_EQ(mc->fangyu, 328);
  EXPECT_EQ(mc->hp, 637);
  EXPECT_EQ(mc->wuxing, 28);
  EXPECT_EQ(mc->baoji, 43);
  EXPECT_EQ(mc->kangxing, 32);  // 25 + 50 % of dodge 14
  EXPECT_EQ(mc->hpAdd, 35);
  EXPECT_EQ(mc->baoshang, 36);
  EXPECT_EQ(mc->mingzhong, 13);
  EXPECT_EQ(mc->shanbi, 14);
  // The 198 is ll 40, liliang_ys 150 and 8 from the sword's shuxing[11].
  EXPECT_EQ(mc->liliang, 204);  // 198, talent 20 +1, blessing +5
  EXPECT_EQ(mc->tizhi, 24);
  EXPECT_EQ(mc->zhihui, 18);
  EXPECT_EQ(mc->minjie, 39);
  EXPECT_EQ(mc->chuantou, 4);
  EXPECT_TRUE(mc->zbActivate);
  EXPECT_EQ(mc->newPower, 44225);
}

TEST_F(StatsTest, ProgressionsTakeOneStepPerCall) {
  d().exp = 1000;
  d().vipExp = 1200;
  d().yishouLevel[0] = 2999;
  d().yishouAdd[0] = 3'000'000'000;  // the threshold 3000 x 1,000,000 is beyond 32 bits
  struct Step {
    int level, exp, shuxing, vipLevel, vipExp, seal;
  };
  // A level costs 200 x its number: 1000 - 200 = 800, then 800 - 400 = 400, and the third call
  // lacks the 600 it needs. Each level adds 5 to shuxing. A vip level costs 500 here. A yishouAdd
  // equal to its threshold is enough for the step to 3000.
  const Step expected[] = {{2, 800, 15, 2, 700, 3000}, {3, 400, 20, 3, 200, 3000}, {3, 400, 20, 3, 200, 3000}};
  for (const Step& e : expected) {
    mc->UpdateRealData();
    EXPECT_EQ(d().level, e.level);
    EXPECT_EQ(d().exp, e.exp);
    EXPECT_EQ(d().shuxing, e.shuxing);
    EXPECT_EQ(d().vipLevel, e.vipLevel);
    EXPECT_EQ(d().vipExp, e.vipExp);
    EXPECT_EQ(d().yishouLevel[0], e.seal);
  }
}

TEST_F(StatsTest, TimeGiftButtonReturnsAtItsLevels) {
  const struct {
    int from;
    bool shows;
  } cases[] = {{14, true}, {54, false}, {59, true}, {64, false}};
  for (auto c : cases) {
    d().level = c.from;
    // Exactly the cost of one level, so the call lands on the level after c.from.
    d().exp = 200 * c.from;
    d().showTimeBtn = false;
    mc->UpdateRealData();
    EXPECT_EQ(d().level, c.from + 1);
    EXPECT_EQ(d().showTimeBtn, c.shows) << "level " << c.from + 1;
  }
}

TEST_F(StatsTest, SetBonusesByPieceCount) {
  // Base attack 10 and insight 10; set 4 raises attack with 2-3 pieces, insight with 4-5.
  const struct {
    int pieces, atk, wuxing;
  } cases[] = {{1, 10, 10}, {2, 21, 10}, {3, 21, 10}, {4, 10, 22}, {5, 10, 22}, {6, 10, 10}};
  // Talents add percentages of their own, so they are zeroed to leave only the set bonus: 10 + 11
  // attack, or 10 + 12 insight.
  d().skill.assign(MainData::kSkillLength, 0);
  for (auto c : cases) {
    // The piece count rises from case to case, so each pass overwrites the slots filled before and
    // no slot keeps the id of a cleared item.
    d().zhuangbeiList.clear();
    for (int i = 0; i < c.pieces; ++i) Wear(i, 7, "p" + std::to_string(i), 4);
    mc->UpdateRealData();
    EXPECT_EQ(mc->atk, c.atk) << c.pieces << " pieces";
    EXPECT_EQ(mc->wuxing, c.wuxing) << c.pieces << " pieces";
  }
}

TEST_F(StatsTest, WeaponResonanceFollowsTheWornPair) {
  Wear(1, 5, "shield");
  const struct {
    int mainType;
    bool resonance;
  } cases[] = {{3, true}, {4, true}, {2, false}, {1, false}};
  for (auto c : cases) {
    // Drops the previous main weapon so that one item at a time carries the id "main"; the shield,
    // first in the list, stays.
    if (d().zhuangbeiList.size() > 1) d().zhuangbeiList.pop_back();
    Wear(0, c.mainType, "main");
    mc->UpdateRealData();
    EXPECT_EQ(mc->zbActivate, c.resonance) << "main type " << c.mainType;
  }
  // With no main weapon the resonance keeps its last value.
  d().zhuangbeiAdd[0] = "";
  // The last case left this false, so it is set by hand to show that the call doesn't touch it.
  mc->zbActivate = true;
  mc->UpdateRealData();
  EXPECT_TRUE(mc->zbActivate);
}

TEST_F(StatsTest, PenetrationFromTalentFour) {
  // The result is 3 plus a tenth of the level, cut down: 25 gives 3 + 2. Level 10 comes twice to
  // show that nothing builds up between calls.
  for (auto [level, penetration] : {std::pair{9, 3}, {10, 4}, {10, 4}, {25, 5}}) {
    d().skill[4] = level;
    mc->UpdateRealData();
    EXPECT_EQ(mc->chuantou, penetration) << "talent level " << level;
  }
}

// Statistics saturate in their 32-bit fields instead of wrapping (UBSan flags any signed overflow).
TEST_F(StatsTest, HugeValuesSaturate) {
  for (int slot : {0, 1, 2}) {
    ZhuangbeiData& item = Wear(slot, slot == 0 ? 3 : 7, "big" + std::to_string(slot), 5);
    item.shuxing.assign(ZhuangbeiData::kShuxingLength, INT_MAX);
    item.fumo.assign(ZhuangbeiData::kFumoLength, INT_MAX);
  }
  d().skill.assign(MainData::kSkillLength, INT_MAX);
  d().level = INT_MAX;
  d().exp = INT_MAX;
  d().yishouLevel.assign(MainData::kYishouLength, INT_MAX);
  // Even INT_MAX x 1,000,000, about 2.1e15, is far below this, so the threshold is met and the
  // level must still stay at INT_MAX.
  d().yishouAdd.assign(MainData::kYishouLength, INT64_MAX);
  mc->UpdateRealData();
  EXPECT_EQ(mc->atk, INT_MAX);
  EXPECT_EQ(mc->hp, INT_MAX);
  EXPECT_EQ(mc->newPower, INT_MAX);
  EXPECT_EQ(d().level, INT_MAX);
  EXPECT_EQ(d().yishouLevel[0], INT_MAX);
}

TEST(SafeMathTest, ClampsInsteadOfWrapping) {
  EXPECT_EQ(game::ToInt32Saturated(int64_t{3'000'000'000}), INT_MAX);
  EXPECT_EQ(game::ToInt32Saturated(int64_t{-3'000'000'000}), INT_MIN);
  EXPECT_EQ(game::ToInt32Saturated(-7.9), -7);  // truncation toward zero
  // Converting a double outside the int range, or NaN, is undefined in C++, so both have to be
  // caught before the cast.
  EXPECT_EQ(game::ToInt32Saturated(1e300), INT_MAX);
  EXPECT_EQ(game::ToInt32Saturated(std::nan("")), 0);
  EXPECT_EQ(game::SatAdd(INT_MAX, 1), INT_MAX);
  // Here the 64-bit sum would itself overflow, so widening alone isn't enough.
  EXPECT_EQ(game::SatAdd(INT_MIN, INT64_MIN), INT_MIN);
  EXPECT_EQ(game::SatMul(INT_MIN, -1), INT_MAX);
  // The exact product is -2147488281, just below INT_MIN.
  EXPECT_EQ(game::SatMul(-46341, 46341), INT_MIN);
}

}  // namespace
