/*
 * Generates equipment and potions through the controller and checks the results against the ranges
 * that their level, star and type allow. Items are random, so the tests repeat draws and compare
 * with bounds worked out from each item's own values. The clock is pinned because item ids contain
 * the time, and the record is created by hand for the controller to add items to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/io/Clock.hpp"
#include "game/core/MainController.hpp"

using game::MainController;
using game::MainData;
using game::ZhuangbeiData;

namespace {

constexpr engine::DateTime kNow{2026, 12, 26, 2, 0, 0};

class ItemsTest : public ::testing::Test {
 protected:
  ItemsTest() {
    engine::Clock::SetFixedUtc(kNow);
    mc = engine::GameObject::New("MainController")->AddComponent<MainController>();
    mc->mainData = std::make_unique<MainData>();
  }
  ~ItemsTest() override { engine::Clock::SetFixedUtc(std::nullopt); }

  MainData& d() { return *mc->mainData; }
  // A star of 0 leaves the star to chance. The returned reference points into the item list, so
  // read it before making another item or clearing the list.
  const ZhuangbeiData& Make(const std::string& key, int star = 0, bool weaponsOnly = false) {
    EXPECT_EQ(mc->GetRandomWuqi(key, star, weaponsOnly), "装备");
    return d().zhuangbeiList.back();
  }

  engine::Engine engine;
  MainController* mc = nullptr;
};

// The family number starts after the five characters of "Good_" and ends at the next underscore:
// "Good_10_7" gives 10.
int Family(const std::string& name) { return std::stoi(name.substr(5, name.find('_', 5) - 5)); }

// The extra slots that an item got: how many, and each within its range for the item's level and star.
void ExpectExtras(const ZhuangbeiData& item, int count) {
  int set = 0;
  for (int a = 5; a < 15; ++a) {
    // Zero marks a slot that was not given. A given one is at least 2, so the two cannot be
    // confused.
    if (item.shuxing[a] == 0) continue;
    ++set;
    // Slots 5 to 10 grow with level * star / 7, slots 11 to 14 with a quarter, both in whole
    // numbers. At level 40 with 4 stars the base is 160 / 7 + 1 = 23 or 160 / 4 + 1 = 41, so the
    // slots hold 24 to 63 or 42 to 81.
    int divisor = a <= 10 ? 7 : 4;
    int base = item.level * item.star / divisor + 1;
    EXPECT_GE(item.shuxing[a], base + 1) << item.name << " slot " << a;
    EXPECT_LE(item.shuxing[a], base + 40) << item.name << " slot " << a;
  }
  EXPECT_EQ(set, count) << item.name;
  for (int a = 15; a < 20; ++a) EXPECT_EQ(item.shuxing[a], 0);
}

TEST_F(ItemsTest, EachSlotTypeGetsItsBaseStatsExtrasAndRequirement) {
  struct Case {
    std::string key;
    int baseSlot, low, high;  // base stat range with L = level and s = star folded in below
    int extras;
    std::string word;
  };
  d().gameLevel = 40;
  for (int round = 0; round < 20; ++round) {
    // Starts at 2 because family 1 can give two different types; RandomKeysByFamily covers it.
    for (int family = 2; family <= 10; ++family) {
      const ZhuangbeiData& item = Make("Good_" + std::to_string(family) + "_1");
      const int L = item.level, s = item.star;
      ASSERT_EQ(item.type, family);
      ASSERT_GE(s, 1);
      ASSERT_LE(s, 5);
      // Indexed by family, so the first two rows are fillers for 0 and 1. The table is built per
      // item because its bounds use that item's level and star: a level 40 sword has 3 * 40 + 200
      // = 320 as its middle, giving 315 to 349.
      const Case cases[] = {
          {"", 0, 0, 0, 0, ""},
          {"", 0, 0, 0, 0, ""},
          {"bow", 1, -5 + 2 * L + 20, 29 + 2 * L + 20, 2, "敏捷"},
          {"sword", 1, -5 + 3 * L + 200, 29 + 3 * L + 200, 2, "力量"},
          {"staff", 1, -5 + 3 * L + 200, 29 + 3 * L + 200, 2, "智慧"},
          {"shield", 2, s + 2 * L + 50, 3 * s + 2 * L + 50, 3, "力量"},
          {"quiver", 1, s + 2 * L + 10, 2 * s + 2 * L + 10, 3, "敏捷"},
          {"armour", 2, s + 2 * L + 10, 2 * s + 2 * L + 10, 3, "体质"},
          {"helmet", 3, s + 2 * L + 10, 2 * s + 2 * L + 10, 3, "体质"},
          {"shoes", 3, s + 2 * L + 10, 2 * s + 2 * L + 10, 3, "体质"},
          {"cloak", 4, s + 2 * L + 5, 2 * s + 2 * L + 5, 3, "体质"},
      };
      const Case& c = cases[family];
      EXPECT_GE(item.shuxing[c.baseSlot], c.low) << c.key;
      EXPECT_LE(item.shuxing[c.baseSlot], c.high) << c.key;
      ExpectExtras(item, c.extras);
      ASSERT_EQ(item.need.rfind(c.word, 0), 0u) << item.need;
      // The requirement is a stat word followed directly by a number. The word's size is in bytes,
      // so cutting it off leaves the digits.
      int need = std::stoi(item.need.substr(c.word.size()));
      EXPECT_GE(need, L);
      EXPECT_LE(need, 11 + 2 * L);
      EXPECT_GE(item.tzType, 0);
      EXPECT_LE(item.tzType, 9);
    }
  }
}

TEST_F(ItemsTest, SwordAtLevelTenWithFourStars) {
  d().gameLevel = 10;
  for (int i = 0; i < 30; ++i) {
    const ZhuangbeiData& item = Make("Good_3_7", 4);
    // An item's level is drawn around the dungeon floor, so items that missed level 10 are
    // skipped.
    if (item.level != 10) continue;
    // 3 * 10 + 200 = 230, less 5 at the lowest and plus 29 at the highest.
    EXPECT_GE(item.shuxing[1], 225);
    EXPECT_LE(item.shuxing[1], 259);
    EXPECT_GE(item.shuxing[0], 6);
    EXPECT_LE(item.shuxing[0], 15);
  }
}

TEST_F(ItemsTest, LevelsStayWithinOneAndNineHundredNinetyNine) {
  // Levels run from five below the floor to four above, cut to 1 and 999: floor 1 gives 1 to 5,
  // floor 998 gives 993 to 999. The ends are compared for equality, so the sixty draws have to
  // reach both.
  for (auto [floor, low, high] : {std::tuple{1, 1, 5}, {998, 993, 999}, {2000000000, 999, 999}}) {
    d().gameLevel = floor;
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) seen.insert(Make("Good_7_1").level);
    EXPECT_EQ(*seen.begin(), low) << "floor " << floor;
    EXPECT_EQ(*seen.rbegin(), high) << "floor " << floor;
  }
}

TEST_F(ItemsTest, RandomKeysByFamily) {
  for (int i = 0; i < 200; ++i) {
    const ZhuangbeiData& any = Make("");
    int f = Family(any.name);
    ASSERT_GE(f, 1);
    ASSERT_LE(f, 10);
    EXPECT_EQ(any.type == f || (f == 1 && any.type == 0), true) << any.name << " type " << any.type;
    // The last argument limits the roll to families 1 to 4, and a star that is given is kept as it
    // is.
    const ZhuangbeiData& weapon = Make("", 6, true);
    EXPECT_LE(Family(weapon.name), 4);
    EXPECT_LE(weapon.type, 4);
    EXPECT_EQ(weapon.star, 6);
  }
  // Family 1 is a melee weapon or an off-hand weapon; look 28 is never rolled.
  std::set<int> meleeTypes;
  for (int i = 0; i < 50; ++i) meleeTypes.insert(Make("Good_1_28").type);
  EXPECT_EQ(meleeTypes, (std::set<int>{0, 1}));
}

TEST_F(ItemsTest, IdIsUnixTimeRandomDigitsTypeAndStar) {
  const ZhuangbeiData& item = Make("Good_5_2", 3);
  std::string stamp = std::to_string(engine::Clock::SecondsSinceEpoch(kNow));
  // Eight random digits, then one digit each for type and star: "53" is type 5 with 3 stars.
  ASSERT_EQ(item.id.size(), stamp.size() + 8 + 2);
  EXPECT_EQ(item.id.substr(0, stamp.size()), stamp);
  int random = std::stoi(item.id.substr(stamp.size(), 8));
  EXPECT_GE(random, 10'000'000);
  EXPECT_LE(random, 99'999'998);
  EXPECT_EQ(item.id.substr(stamp.size() + 8), "53");
}

// Every draw comes from the one seeded source, so a seed replays the same items exactly.
TEST_F(ItemsTest, SeedReplaysTheSameItems) {
  auto draw = [&] {
    d().zhuangbeiList.clear();
    // Seeding alone is not enough for equal lists: the ids also hold the time, which the fixture
    // keeps still.
    engine::Random::Seed(77);
    for (int i = 0; i < 5; ++i) Make("");
    return d().zhuangbeiList;
  };
  EXPECT_EQ(draw(), draw());
}

TEST_F(ItemsTest, MalformedKeysMakeNoItem) {
  // A key is refused when a number is missing or unreadable, or when the family lies outside 1 to
  // 10. Refusal means an empty result, a log line and no item.
  for (std::string key : {"Good_", "Good_x_1", "Good_11_1", "Good_0_1", "Good_3"}) {
    engine::Log::Clear();
    EXPECT_EQ(mc->GetRandomWuqi(key, 0, false), "") << key;
    EXPECT_TRUE(engine::Log::Contains("not an equipment key")) << key;
  }
  EXPECT_TRUE(d().zhuangbeiList.empty());
}

TEST_F(ItemsTest, PotionsByNumber) {
  d().ys.assign(MainData::kYsLength, 0);
  // Numbers count from 1 while the places count from 0, so 25 adds to ys[24]. -1 asks for a random
  // potion; 0, 26 and -2 are refused.
  EXPECT_EQ(mc->GetRandomYaoshui(1), "药水");
  EXPECT_EQ(mc->GetRandomYaoshui(25), "药水");
  EXPECT_EQ(d().ys[0], 1);
  EXPECT_EQ(d().ys[24], 1);
  for (int bad : {0, 26, -2}) EXPECT_EQ(mc->GetRandomYaoshui(bad), "") << bad;
  for (int i = 0; i < 300; ++i) mc->GetRandomYaoshui(-1);
  int total = 0;
  for (size_t k = 0; k < d().ys.size(); ++k) {
    if (k > 24) {
      EXPECT_EQ(d().ys[k], 0) << "kind " << k;
    }
    total += d().ys[k];
  }
  // The 2 potions asked for by number plus the 300 random ones: each random call has to add
  // exactly one.
  EXPECT_EQ(total, 302);
  EXPECT_GT(d().ys[22] + d().ys[23] + d().ys[24], 2);  // the top tier grants real potion kinds
}

}  // namespace
