// The save record: the whole persistent state of a game; member order is the save file's order.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/TaskRow.hpp"
#include "game/core/ZhuangbeiData.hpp"

namespace game {

// The daily shop stock (37 entries): the new-game value of MainData::shop and what each daily reset restores.
std::vector<int32_t> DailyShopStock();

struct MainData {
  // Fixed array lengths; a record read from a file is brought back to these.
  static constexpr std::size_t kZhuangbeiAddLength = 6;
  static constexpr std::size_t kSkillAddLength = 6;
  static constexpr std::size_t kOutlineNumberLength = 8;
  static constexpr std::size_t kTjLength = 220;
  static constexpr std::size_t kHsLength = 6;
  static constexpr std::size_t kYsLength = 37;
  static constexpr std::size_t kZhufuLength = 15;
  static constexpr std::size_t kSkillLength = 54;
  static constexpr std::size_t kShopLength = 37;
  static constexpr std::size_t kFbLength = 6;
  static constexpr std::size_t kMjLength = 6;
  static constexpr std::size_t kYishouLength = 8;
  static constexpr std::size_t kTaskLength = 34;

  MainData();

  // Adds to task counter row without wrapping; a row past the end is ignored.
  void AddTask(TaskRow row, int64_t amount);

  bool firstOpen = true;
  bool adFree = false;
  int32_t st = 0;
  int32_t zhenlv = 60;
  int32_t speed = 1;
  int32_t guanggaoNumber = 20;
  int32_t guideType = 0;
  int32_t languageType = 0;
  int32_t newGift = 1;
  int32_t newGift_Check = 1;
  int32_t daily = 0;
  int32_t daily_Check = 0;
  bool energy = false;
  bool musicValue = true;
  bool voiceValue = true;
  bool showLifebar = true;
  int32_t prize = 0;
  int32_t autoTime = 0;
  bool autoTimeOn = false;
  bool showKey = false;
  bool showTimeBtn = true;
  int64_t phTime = 0;
  int64_t oneDayTime = 0;
  std::string id;            // player id; filled by start-up for a new game
  std::string password;
  std::string jsonFile = "mainData";
  std::string name = "探险新人";
  int32_t power = 0;
  int32_t coin = 500;
  int32_t gem = 0;
  int32_t ph = 100;
  int32_t hp = 500;
  int32_t mp = 100;
  int32_t level = 1;
  int32_t exp = 0;
  int32_t gameLevel = 1;
  int32_t gameLevel_first = 0;
  int32_t motaLevel = 1;
  int32_t utility = 1;
  int32_t vipLevel = 1;
  int32_t vipExp = 0;
  bool vipPrize = true;
  int32_t shuxing = 10;
  int32_t petLevel = 1;
  int32_t petType = 0;
  int32_t ll = 0;
  int32_t tz = 0;
  int32_t mj = 0;
  int32_t zh = 0;
  int32_t powerMode = 1;
  std::string device;
  std::string ip;
  std::string identifier;
  std::string version;
  float addSpeedTime = 0.0f;
  std::vector<std::string> zhuangbeiAdd;
  std::vector<std::string> skillAdd;
  std::vector<int32_t> outlineNumber;
  int32_t ss = 0;
  bool motaBegin = false;
  float motaTimeDiff = 0.0f;
  std::vector<int32_t> tjLevel;
  std::vector<int32_t> tjNumber;
  std::vector<int32_t> hs;
  std::vector<int32_t> ys;
  std::vector<float> ysTime;
  std::vector<int32_t> zhufu;
  int32_t zhufuLevel = 1;
  std::vector<int32_t> skill;
  std::vector<int32_t> shop;
  std::vector<int32_t> fb;
  std::vector<int32_t> fbLevel;
  std::vector<int32_t> mjLevel;
  std::vector<float> mjTime;
  std::vector<int64_t> yishouHp;
  std::vector<int64_t> yishouAdd;
  std::vector<int32_t> yishouLevel;
  std::vector<int32_t> taskNumber;
  std::vector<int32_t> taskDone;
  std::vector<ZhuangbeiData> zhuangbeiList;  // the bag, in the order items were added

  bool operator==(const MainData&) const = default;
};

// The JSON form of the save file: members named and ordered as the fields, non-finite floats as 0.
nlohmann::ordered_json ToJson(const MainData& data);
nlohmann::ordered_json ToJson(const ZhuangbeiData& item);

// Reads a record from a JSON object and makes it whole: arrays padded with their new-game values or cut to
// their fixed lengths, missing or wrong-typed fields left at their defaults (logged), null texts empty,
// integers beyond a field's range saturated.
MainData ReadMainData(const nlohmann::ordered_json& object);
ZhuangbeiData ReadZhuangbeiData(const nlohmann::ordered_json& object);

}  // namespace game
