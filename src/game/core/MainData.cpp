/*
 * Saves and restores the game record and its bag items as ordered JSON, and sets the new-game
 * values. One field list per struct is walked by a visitor: Writer encodes each field into an
 * object, Reader looks each name up and decodes it into a record that was default-constructed
 * first. Both directions therefore share names and order, and whatever cannot be read keeps its
 * new-game value. Bag items go through the same two visitors, one object per item.
 */
#include "game/core/MainData.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.hpp"
#include "game/core/SafeMath.hpp"

namespace game {
namespace {

using nlohmann::ordered_json;

// Every field of the save record in declaration order: the one list that both writing and reading walk.
template <class Record, class Visitor>
void ForEachField(Record& r, Visitor& v) {
  // These strings are the keys in the save file. Renaming one makes existing saves report the
  // field as missing and fall back to the new-game value, and a member left out of this list is
  // neither written nor read.
  v("firstOpen", r.firstOpen);
  v("adFree", r.adFree);
  v("st", r.st);
  v("zhenlv", r.zhenlv);
  v("speed", r.speed);
  v("guanggaoNumber", r.guanggaoNumber);
  v("guideType", r.guideType);
  v("languageType", r.languageType);
  v("newGift", r.newGift);
  v("newGift_Check", r.newGift_Check);
  v("daily", r.daily);
  v("daily_Check", r.daily_Check);
  v("energy", r.energy);
  v("musicValue", r.musicValue);
  v("voiceValue", r.voiceValue);
  v("showLifebar", r.showLifebar);
  v("prize", r.prize);
  v("autoTime", r.autoTime);
  v("autoTimeOn", r.autoTimeOn);
  v("showKey", r.showKey);
  v("showTimeBtn", r.showTimeBtn);
  v("phTime", r.phTime);
  v("oneDayTime", r.oneDayTime);
  v("id", r.id);
  v("password", r.password);
  v("jsonFile", r.jsonFile);
  v("name", r.name);
  v("power", r.power);
  v("coin", r.coin);
  v("gem", r.gem);
  v("ph", r.ph);
  v("hp", r.hp);
  v("mp", r.mp);
  v("level", r.level);
  v("exp", r.exp);
  v("gameLevel", r.gameLevel);
  v("gameLevel_first", r.gameLevel_first);
  v("motaLevel", r.motaLevel);
  v("utility", r.utility);
  v("vipLevel", r.vipLevel);
  v("vipExp", r.vipExp);
  v("vipPrize", r.vipPrize);
  v("shuxing", r.shuxing);
  v("petLevel", r.petLevel);
  v("petType", r.petType);
  v("ll", r.ll);
  v("tz", r.tz);
  v("mj", r.mj);
  v("zh", r.zh);
  v("powerMode", r.powerMode);
  v("device", r.device);
  v("ip", r.ip);
  v("identifier", r.identifier);
  v("version", r.version);
  v("addSpeedTime", r.addSpeedTime);
  v("zhuangbeiAdd", r.zhuangbeiAdd);
  v("skillAdd", r.skillAdd);
  v("outlineNumber", r.outlineNumber);
  v("ss", r.ss);
  v("motaBegin", r.motaBegin);
  v("motaTimeDiff", r.motaTimeDiff);
  v("tjLevel", r.tjLevel);
  v("tjNumber", r.tjNumber);
  v("hs", r.hs);
  v("ys", r.ys);
  v("ysTime", r.ysTime);
  v("zhufu", r.zhufu);
  v("zhufuLevel", r.zhufuLevel);
  v("skill", r.skill);
  v("shop", r.shop);
  v("fb", r.fb);
  v("fbLevel", r.fbLevel);
  v("mjLevel", r.mjLevel);
  v("mjTime", r.mjTime);
  v("yishouHp", r.yishouHp);
  v("yishouAdd", r.yishouAdd);
  v("yishouLevel", r.yishouLevel);
  v("taskNumber", r.taskNumber);
  v("taskDone", r.taskDone);
  v("zhuangbeiList", r.zhuangbeiList);
}

// The bag item's counterpart. Record deduces to a const type when writing and a plain one when
// reading, so one list serves both.
template <class Record, class Visitor>
void ForEachItemField(Record& r, Visitor& v) {
  v("name", r.name);
  v("id", r.id);
  v("isLock", r.isLock);
  v("need", r.need);
  v("isNew", r.isNew);
  v("level", r.level);
  v("star", r.star);
  v("type", r.type);
  v("tzType", r.tzType);
  v("fumo", r.fumo);
  v("shuxing", r.shuxing);
}

// A float as the shortest decimal that reads back to the same float (0.1f is written 0.1);
// NaN and infinities have no JSON form and are written as 0 so the file always reads back.
ordered_json Encode(float value) {
  if (!std::isfinite(value)) return 0.0;
  char text[32];
  // Without a precision argument to_chars gives the shortest text that round-trips as a float.
  // Widening 0.1f straight to double would instead be saved as 0.10000000149011612.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double wide = 0;
  std::from_chars(text, end, wide);
  return wide;
}

// Fallback for types JSON takes directly; the float, item and vector overloads win over it for
// their own types.
template <class T>
ordered_json Encode(const T& value) {
  return value;
}

// Must stay above the vector template, like the float overload: element calls there find only the
// overloads of this unnamed namespace declared before it.
ordered_json Encode(const ZhuangbeiData& item) { return ToJson(item); }

template <class T>
ordered_json Encode(const std::vector<T>& values) {
  // Starting from an array makes an empty vector come out as [] and not null, which Reader would
  // reject as a wrong type.
  ordered_json array = ordered_json::array();
  for (const auto& v : values) array.push_back(Encode(v));
  return array;
}

// Collects the visited fields; ordered_json keeps insertion order, so the output follows the field
// list.
struct Writer {
  ordered_json object = ordered_json::object();
  template <class T>
  void operator()(const char* name, const T& field) {
    object[name] = Encode(field);
  }
};

// Reads one JSON value into a field; false (field untouched) when the value has the wrong type.
template <class Int>
bool DecodeInteger(const ordered_json& j, Int& field, bool& saturated) {
  // The parser stores non-negative integers as unsigned. They are handled first because a value
  // above the int64 limit would turn negative if fetched as int64. Reading 3000000000 into an
  // int32 field gives 2147483647 and sets saturated.
  if (j.is_number_unsigned()) {
    auto v = j.get<uint64_t>();
    saturated = v > static_cast<uint64_t>(std::numeric_limits<Int>::max());
    field = saturated ? std::numeric_limits<Int>::max() : static_cast<Int>(v);
    return true;
  }
  // A number written with a fraction, even 5.0, is not an integer here and counts as a wrong type.
  if (!j.is_number_integer()) return false;
  auto v = j.get<int64_t>();
  constexpr int64_t lo = std::numeric_limits<Int>::min(), hi = std::numeric_limits<Int>::max();
  saturated = v < lo || v > hi;
  field = static_cast<Int>(v < lo ? lo : v > hi ? hi : v);
  return true;
}

// Visitor that fills one record from one JSON object. The record must already hold its defaults,
// since a failed lookup or decode leaves the field as it is.
class Reader {
 public:
  Reader(const ordered_json& object, const char* record) : object_(object), record_(record) {}

  template <class T>
  void operator()(const char* name, T& field) {
    auto it = object_.find(name);
    if (it == object_.end()) {
      engine::Log::Warn("{}: missing field {}, new-game value kept", record_, name);
    } else if (!Decode(*it, field)) {
      engine::Log::Warn("{}: field {} has the wrong type, new-game value kept", record_, name);
    } else if (saturated_) {
      engine::Log::Warn("{}: field {} out of range, kept at the nearest limit", record_, name);
    }
    // Cleared after each field because the bool and string decoders never touch the flag; a stale
    // one would log the next such field as out of range.
    saturated_ = false;
  }

 private:
  bool Decode(const ordered_json& j, bool& field) {
    if (!j.is_boolean()) return false;
    field = j.get<bool>();
    return true;
  }
  bool Decode(const ordered_json& j, int32_t& field) { return DecodeInteger(j, field, saturated_); }
  bool Decode(const ordered_json& j, int64_t& field) { return DecodeInteger(j, field, saturated_); }
  bool Decode(const ordered_json& j, float& field) {
    // Integers are accepted too, so a time saved as 0 still reads.
    if (!j.is_number()) return false;
    double v = j.get<double>();
    constexpr double limit = std::numeric_limits<float>::max();
    saturated_ = std::abs(v) > limit;
    // Clamped before the cast, since converting a double beyond the float range is undefined
    // behaviour.
    field = static_cast<float>(v > limit ? limit : v < -limit ? -limit : v);
    return true;
  }
  bool Decode(const ordered_json& j, std::string& field) {
    // Null counts as a successful read of an empty text; for the other field types it is a wrong
    // type.
    if (j.is_null()) {
      field.clear();
      return true;
    }
    if (!j.is_string()) return false;
    field = j.get<std::string>();
    return true;
  }
  // Fixed-length arrays keep their length: places the file lacks keep their new-game values,
  // extra places are dropped, a wrong-typed place keeps its new-game value.
  template <class T>
  bool Decode(const ordered_json& j, std::vector<T>& field) {
    if (!j.is_array()) return false;
    if (j.size() != field.size())
      engine::Log::Warn("{}: array of {} places where {} are kept", record_, j.size(), field.size());
    bool wrongPlace = false;
    // The length comes from the field, so the constructor must have sized it: an empty vector
    // would read nothing. With fb at its default of six 3s, a file holding [1, "x"] gives 1, 3, 3,
    // 3, 3, 3 and logs both the length and the wrong-typed place.
    for (size_t i = 0; i < field.size() && i < j.size(); ++i) {
      T value = field[i];
      if (Decode(j[i], value)) field[i] = value;
      else wrongPlace = true;
    }
    if (wrongPlace) engine::Log::Warn("{}: wrong-typed array places kept their new-game values", record_);
    return true;
  }
  // This non-template overload is chosen over the fixed-length one, so the bag takes its length
  // from the file, minus skipped entries, and keeps the file's order.
  bool Decode(const ordered_json& j, std::vector<ZhuangbeiData>& bag) {
    if (!j.is_array()) return false;
    bag.clear();
    for (const auto& item : j) {
      if (item.is_object()) bag.push_back(ReadZhuangbeiData(item));
      else engine::Log::Warn("{}: bag entry that is not an item skipped", record_);
    }
    return true;
  }

  // Held by reference: the JSON object must outlive the Reader.
  const ordered_json& object_;
  const char* record_;
  bool saturated_ = false;
};

}  // namespace

std::vector<int32_t> DailyShopStock() {
  std::vector<int32_t> stock = {30, 20, 10, 10, 5, 5, 3, 3};
  // resize fills only the places it adds, so indexes 0..7 keep the listed values, 8..18 become 2
  // and 19..36 become 1.
  stock.resize(19, 2);
  stock.resize(MainData::kShopLength, 1);
  return stock;
}

// Gives every fixed-length array its size and new-game values, which reading then relies on as
// both length limit and fallback. The bag starts empty.
MainData::MainData()
    : zhuangbeiAdd(kZhuangbeiAddLength),
      skillAdd(kSkillAddLength),
      outlineNumber(kOutlineNumberLength, 0),
      tjLevel(kTjLength, 0),
      tjNumber(kTjLength, 0),
      hs(kHsLength, 0),
      ys(kYsLength, 0),
      ysTime(kYsLength, 0.0f),
      zhufu(kZhufuLength, 0),
      skill(kSkillLength, 1),
      shop(DailyShopStock()),
      fb(kFbLength, 3),
      fbLevel(kFbLength, 1),
      mjLevel(kMjLength, 1),
      mjTime(kMjLength, 0.0f),
      yishouHp(kYishouLength, 10'000'000),
      yishouAdd(kYishouLength, 0),
      yishouLevel(kYishouLength, 0),
      taskNumber(kTaskLength, 0),
      taskDone(kTaskLength, 0) {
  hs[0] = 5;
  ys[0] = 3;
}

void MainData::AddTask(TaskRow row, int64_t amount) {
  // A negative row turns into a huge index, so this one comparison rejects it as well. A counter
  // at 2147483600 raised by 100 stops at 2147483647.
  if (RowIndex(row) < taskNumber.size()) taskNumber[RowIndex(row)] = SatAdd(taskNumber[RowIndex(row)], amount);
}

ordered_json ToJson(const MainData& data) {
  Writer w;
  ForEachField(data, w);
  // A member of a local is not moved implicitly on return; without std::move the whole JSON tree
  // would be copied.
  return std::move(w.object);
}

ordered_json ToJson(const ZhuangbeiData& item) {
  Writer w;
  ForEachItemField(item, w);
  return std::move(w.object);
}

MainData ReadMainData(const ordered_json& object) {
  // Construction comes first, so every field is valid before the reader overwrites those it finds.
  MainData data;
  Reader r(object, "save record");
  ForEachField(data, r);
  return data;
}

ZhuangbeiData ReadZhuangbeiData(const ordered_json& object) {
  ZhuangbeiData item;
  Reader r(object, "bag item");
  ForEachItemField(item, r);
  return item;
}

}  // namespace game
