/*
 * Checks the game's constant tables by the patterns that their indexes follow, plus single entries
 * at places where a shifted or missing row would show. Other code reaches these tables by
 * position, so an entry inserted in the middle would silently change the meaning of those after
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameConstants.hpp"

namespace game {
namespace {

using G = GameConstants;

// Every item key "Good_<family>_<look>" is, followed by "_", the prefix of its entry, in family order.
TEST(GameConstantsTest, EquipmentNamesRunThroughEveryFamilyAndLook) {
  // Looks per family, for families 1 to 10. They add up to 124, so the last entry, Good_10_7, has
  // index 123.
  const int looks[] = {28, 8, 12, 14, 14, 10, 10, 12, 9, 7};
  std::size_t entry = 0;
  for (int family = 1; family <= 10; ++family) {
    for (int look = 1; look <= looks[family - 1]; ++look, ++entry) {
      std::string prefix = "Good_" + std::to_string(family) + "_" + std::to_string(look) + "_";
      // Stops the test before a table that is too short is read past its end.
      ASSERT_LT(entry, G::zhuangbeiNames.size());
      EXPECT_EQ(G::zhuangbeiNames[entry].substr(0, prefix.size()), prefix) << entry;
      EXPECT_GT(G::zhuangbeiNames[entry].size(), prefix.size()) << entry;
    }
  }
  EXPECT_EQ(entry, G::zhuangbeiNames.size());
  // An index is the sum of the looks of the earlier families plus look minus 1. Family 5 starts at
  // 28 + 8 + 12 + 14 = 62, so Good_5_10 is at 71.
  const std::pair<std::size_t, std::string_view> spots[] = {
      {0, "Good_1_1_普通匕首"},    {26, "Good_1_27_单边冰斧"}, {27, "Good_1_28_单边冰斧"},
      {71, "Good_5_10_红魔盾"},    {74, "Good_5_13_红魔盾"},   {104, "Good_8_9_暗法帽"},
      {123, "Good_10_7_黄金披风"}};
  for (auto [i, text] : spots) EXPECT_EQ(G::zhuangbeiNames[i], text) << i;
}

TEST(GameConstantsTest, TitlesAreRankThenTier) {
  const std::string_view ranks[] = {"守卫", "精英", "专家", "大师", "宗师", "地王", "天王", "半神", "真神"};
  const std::string_view tiers[] = {"铜", "铁", "银", "金", "白金", "玲珑", "琥珀", "传奇"};
  for (std::size_t r = 0; r < 9; ++r)
    for (std::size_t t = 0; t < 8; ++t)
      EXPECT_EQ(G::TitleName[8 * r + t], std::string(ranks[r]) + std::string(tiers[t]));
  // Rank 1 and tier 4 give 8 * 1 + 4 = 12.
  EXPECT_EQ(G::TitleName[12], "精英白金");
  // The nine full ranks take indexes 0 to 71. The entry after them does not start again at the
  // first tier, so it lies outside the loop's pattern.
  EXPECT_EQ(G::TitleName[72], "灭世玲珑");
}

TEST(GameConstantsTest, TasksHaveTheirKindPrefixAndTargets) {
  for (std::size_t row = 0; row < G::TaskMessage.size(); ++row) {
    // The row number alone decides the kind: 0 to 10 daily, 11 main, the rest side tasks. The
    // daily reset clears exactly the first group.
    std::string_view prefix = row <= 10 ? "[日]" : row == 11 ? "[主]" : "[支]";
    EXPECT_EQ(G::TaskMessage[row].substr(0, prefix.size()), prefix) << row;
  }
  const std::pair<std::size_t, int32_t> targets[] = {{0, 3},     {2, 300},   {7, 5000},  {11, 10},
                                                      {14, 3000}, {19, 50000}, {23, 2000}, {28, 10'000'000}};
  for (auto [row, target] : targets) EXPECT_EQ(G::TaskNumber[row], target) << row;
  EXPECT_EQ(G::TaskMessage[28], "[支]异兽伤害");
}

TEST(GameConstantsTest, ShortAndPaddedTablesEndAsGiven) {
  EXPECT_EQ(G::shopNames[28], "");
  for (std::size_t i = 27; i < G::shopMessages1.size(); ++i) EXPECT_EQ(G::shopMessages1[i], "无") << i;
  EXPECT_EQ(G::shopMessages2[29], "观看一条广告");
  EXPECT_EQ(G::shopMessages1[8], "魂石+1\n可以随机装备的基础属性");
  EXPECT_EQ(G::skillMessages1.back(), "提升敏捷");
  EXPECT_EQ(G::skillNames[24], "召唤兵魂");
  EXPECT_EQ(G::skillMessages2[24], "未知");
  EXPECT_EQ(G::yaoshuiMessages.back(), "敏捷+150 持续300秒");
  const std::string_view effects[] = {"2倍加速蘑菇", "免广告", "武器共鸣增加弹道", "负面状态"};
  // These four entries follow the 25 potion kinds, which hold indexes 0 to 24.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(G::yaoshuiNames[25 + i], effects[i]);
  EXPECT_EQ(G::zhuangbeiNeed[4], "装备条件:");
  EXPECT_EQ(G::zhuangbeiShuxing[14], "敏捷:+");
  EXPECT_EQ(G::zhuangbeiTaoZhuang[10], "虚空套装");
  EXPECT_EQ(G::LevelMessage[2], "受到匕首斧头锤子伤害降低30%");
}

TEST(GameConstantsTest, UnreadTalentNumbersFollowTheirPattern) {
  // From index 6 on, the values run 1 to 5 and start over: index 6 gives 1, index 10 gives 5,
  // index 11 gives 1 again. Index 0 is outside the pattern and is checked separately.
  for (std::size_t i = 6; i < 25; ++i) {
    int32_t cycle = static_cast<int32_t>((i - 6) % 5) + 1;
    EXPECT_EQ(G::skillConsume[i], cycle) << i;
    EXPECT_EQ(G::skillGrow[i], cycle) << i;
    EXPECT_EQ(G::skillCD[i], 5);
  }
  EXPECT_EQ(G::skillConsume[0], 0);
  EXPECT_EQ(G::skillGrow[0], 5);
}

TEST(GameConstantsTest, ColoursAreTheirByteValues) {
  EXPECT_EQ(G::color_white, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(G::color_green, engine::Color::Hex(0x0F8450));
  EXPECT_EQ(G::color_ice, engine::Color::Hex(0x1B91BA));
  // The same red, green and blue as color_green, with an alpha of 105 out of 255.
  EXPECT_EQ(G::color_poison, engine::Color::Hex(0x0F8450, 105 / 255.f));
}

}  // namespace
}  // namespace game
