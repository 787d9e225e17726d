/*
 * Follows a MainData record to JSON and back: the default record is the new game, ToJson writes
 * it, and ReadMainData builds a complete record from JSON that may be short, wrongly typed or out
 * of range. A number or array slot that can't be read ends up with its new-game value, and arrays
 * keep their fixed lengths. The tests work on plain values and the engine log, with no scene or
 * save file.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

#include "engine/core/Log.hpp"
#include "game/core/MainData.hpp"

namespace game {
namespace {

using nlohmann::ordered_json;

TEST(MainDataTest, NewGameStartsWithItsFirstRunValues) {
  MainData d;
  EXPECT_EQ(d.coin, 500);
  EXPECT_EQ(d.gem, 0);
  EXPECT_EQ(d.shuxing, 10);
  EXPECT_EQ(d.guanggaoNumber, 20);
  EXPECT_EQ(d.zhenlv, 60);
  EXPECT_EQ(d.name, "探险新人");
  EXPECT_EQ(d.jsonFile, "mainData");
  EXPECT_TRUE(d.id.empty());
  EXPECT_TRUE(d.zhuangbeiList.empty());
  EXPECT_EQ(d.hs, (std::vector<int32_t>{5, 0, 0, 0, 0, 0}));
  std::vector<int32_t> ys(37, 0);
  ys[0] = 3;
  EXPECT_EQ(d.ys, ys);
  EXPECT_EQ(d.skill, std::vector<int32_t>(54, 1));
  EXPECT_EQ(d.fb, std::vector<int32_t>(6, 3));
  EXPECT_EQ(d.yishouHp, std::vector<int64_t>(8, 10'000'000));
  EXPECT_EQ(d.zhuangbeiAdd, std::vector<std::string>(6, ""));
  EXPECT_EQ(d.skillAdd, std::vector<std::string>(6, ""));
  EXPECT_EQ(d.shop, (std::vector<int32_t>{30, 20, 10, 10, 5, 5, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                          1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  // A new record and DailyShopStock() must agree entry by entry; changing one list alone fails
  // here.
  EXPECT_EQ(DailyShopStock(), d.shop);
}

TEST(MainDataTest, ArraysHaveTheirFixedLengths) {
  MainData d;
  const std::pair<const char*, std::size_t> lengths[] = {
      {"zhuangbeiAdd", 6}, {"skillAdd", 6}, {"outlineNumber", 8}, {"tjLevel", 220}, {"tjNumber", 220},
      {"hs", 6}, {"ys", 37}, {"ysTime", 37}, {"zhufu", 15}, {"skill", 54}, {"shop", 37}, {"fb", 6},
      {"fbLevel", 6}, {"mjLevel", 6}, {"mjTime", 6}, {"yishouHp", 8}, {"yishouAdd", 8}, {"yishouLevel", 8},
      {"taskNumber", 34}, {"taskDone", 34}};
  ordered_json j = ToJson(d);
  // Lengths are read from the written JSON, so the key names are covered too: at() throws on a
  // missing key.
  for (auto [name, length] : lengths) EXPECT_EQ(j.at(name).size(), length) << name;
  ZhuangbeiData item;
  EXPECT_EQ(item.fumo.size(), 4u);
  EXPECT_EQ(item.shuxing.size(), 20u);
  EXPECT_EQ(item.need, "无");
  EXPECT_TRUE(item.isNew);
  EXPECT_EQ(item.type, 1);
}

TEST(MainDataTest, ItemMembersAreWrittenInDeclarationOrder) {
  const std::vector<std::string> expected = {"name", "id",   "isLock", "need", "isNew",  "level",
                                             "star", "type", "tzType", "fumo", "shuxing"};
  std::vector<std::string> names;
  // ordered_json keeps insertion order, whereas plain nlohmann::json would sort the keys and hide
  // the order of writing.
  ordered_json item = ToJson(ZhuangbeiData{});
  for (auto& [key, value] : item.items()) names.push_back(key);
  EXPECT_EQ(names, expected);
}

// A record from an older or edited file: short and long arrays, missing and wrong-typed fields.
TEST(MainDataTest, ReadingMakesTheRecordWhole) {
  // The log is shared, so it is emptied before its messages are searched for.
  engine::Log::Clear();
  auto j = ordered_json::parse(R"({
    "coin": 1234, "gem": "many", "name": null, "level": 7.5,
    "hs": [9], "skill": [2, 3, "x"], "fb": [1, 1, 1, 1, 1, 1, 1, 1, 1],
    "zhuangbeiAdd": ["a", null], "ysTime": [1.5, true],
    "zhuangbeiList": [{"name": "Good_3_7", "fumo": [1, 2, 3, 4, 5], "star": "bad"}, 42]
  })");
  // Unusable values fall back one by one: "x" leaves skill[2] at its default 1, hs keeps the 9 and
  // takes defaults for the missing five, and fb loses the entries past its six. A null string is
  // the exception and reads as empty, not as the default name.
  MainData d = ReadMainData(j);
  MainData fresh;
  EXPECT_EQ(d.coin, 1234);
  EXPECT_EQ(d.gem, fresh.gem);
  EXPECT_EQ(d.name, "");
  EXPECT_EQ(d.level, fresh.level);
  EXPECT_EQ(d.hp, fresh.hp);
  EXPECT_EQ(d.hs, (std::vector<int32_t>{9, 0, 0, 0, 0, 0}));
  std::vector<int32_t> skill(54, 1);
  skill[0] = 2;
  skill[1] = 3;
  EXPECT_EQ(d.skill, skill);
  EXPECT_EQ(d.fb, std::vector<int32_t>(6, 1));
  EXPECT_EQ(d.zhuangbeiAdd, (std::vector<std::string>{"a", "", "", "", "", ""}));
  EXPECT_EQ(d.ysTime.size(), 37u);
  EXPECT_FLOAT_EQ(d.ysTime[0], 1.5f);
  EXPECT_EQ(d.ysTime[1], 0.0f);
  // The number 42 is skipped, leaving one item; the size is asserted before that item is
  // referenced.
  ASSERT_EQ(d.zhuangbeiList.size(), 1u);
  const ZhuangbeiData& item = d.zhuangbeiList[0];
  EXPECT_EQ(item.name, "Good_3_7");
  EXPECT_EQ(item.fumo, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(item.shuxing, std::vector<int32_t>(20, 0));
  EXPECT_EQ(item.star, 0);
  EXPECT_EQ(item.need, "无");
  EXPECT_TRUE(engine::Log::Contains("field gem has the wrong type"));
  EXPECT_TRUE(engine::Log::Contains("missing field hp"));
  EXPECT_TRUE(engine::Log::Contains("bag entry that is not an item skipped"));
}

TEST(MainDataTest, IntegersBeyondAFieldSaturate) {
  // The first row holds INT32_MAX + 1 and the largest unsigned 64-bit value; the second holds
  // INT32_MIN - 1 and exactly INT64_MIN, which still fits. Clamping is for integers: a fraction
  // such as level 7.5 in the test above gives the default.
  struct Case {
    const char* json;
    int32_t coin;
    int64_t phTime;
  } cases[] = {
      {R"({"coin": 2147483648, "phTime": 18446744073709551615})", INT32_MAX, INT64_MAX},
      {R"({"coin": -2147483649, "phTime": -9223372036854775808})", INT32_MIN, INT64_MIN},
      {R"({"coin": 9223372036854775807, "phTime": 9223372036854775807})", INT32_MAX, INT64_MAX},
  };
  for (const Case& c : cases) {
    MainData d = ReadMainData(ordered_json::parse(c.json));
    EXPECT_EQ(d.coin, c.coin) << c.json;
    EXPECT_EQ(d.phTime, c.phTime) << c.json;
  }
}

TEST(MainDataTest, NonFiniteFloatsAreWrittenAsZeroAndReadBack) {
  MainData d;
  // JSON has no form for NaN or infinity and nlohmann would write null, so ToJson has to replace
  // them.
  d.addSpeedTime = std::numeric_limits<float>::quiet_NaN();
  d.motaTimeDiff = std::numeric_limits<float>::infinity();
  d.ysTime[3] = -std::numeric_limits<float>::infinity();
  d.mjTime[5] = 0.1f;
  std::string text = ToJson(d).dump();
  EXPECT_EQ(text.find("null"), std::string::npos);
  MainData back = ReadMainData(ordered_json::parse(text));
  EXPECT_EQ(back.addSpeedTime, 0.0f);
  EXPECT_EQ(back.motaTimeDiff, 0.0f);
  EXPECT_EQ(back.ysTime[3], 0.0f);
  EXPECT_EQ(back.mjTime[5], 0.1f);
  // 0.1f is written as 0.1, not as its double value 0.10000000149011612, and zero keeps its ".0".
  EXPECT_NE(text.find("\"mjTime\":[0.0,0.0,0.0,0.0,0.0,0.1]"), std::string::npos) << text;
  EXPECT_NE(text.find("\"addSpeedTime\":0.0,"), std::string::npos);
}

}  // namespace
}  // namespace game
