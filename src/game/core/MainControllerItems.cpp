// Random equipment and potions, written straight into the save record.
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "engine/core/Log.hpp"
#include "game/core/MainController.hpp"
#include "game/core/MainControllerRolls.hpp"
#include "game/core/SafeMath.hpp"

namespace game {

namespace {

using rolls::RandomEquipmentKey;
using rolls::Roll;

// The family number between the first and the second "_" of a key like "Good_3_7"; nothing when malformed.
std::optional<int> FamilyOf(const std::string& key) {
  // For "Good_3_7" the underscores are at 4 and 6, so the text parsed is "3".
  size_t first = key.find('_');
  if (first == std::string::npos) return std::nullopt;
  size_t second = key.find('_', first + 1);
  if (second == std::string::npos) return std::nullopt;
  int family = 0;
  const char* begin = key.data() + first + 1;
  const char* end = key.data() + second;
  auto [ptr, ec] = std::from_chars(begin, end, family);
  // The end check rejects trailing characters, as in "Good_3x_7"; an empty middle part fails
  // through ec.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return family;
}

// Base stats of a new item by slot type; returns the number of extras and the requirement word.
struct Shape {
  int extras;
  const char* word;
};

// Level, star and type must be set before the call. The sums are done in 64 bits and saturated on
// storing. Type 0 at level 10 gets 35 to 69 in slot 1; star counts only from type 5 up.
Shape SetBaseStats(ZhuangbeiData& item) {
  const int64_t L = item.level, s = item.star;
  auto set = [&](int slot, int64_t value) { item.shuxing[slot] = ToInt32Saturated(value); };
  switch (item.type) {
    case 0: set(1, Roll(-5, 29) + 2 * L + 20); return {3, "敏捷"};
    case 1:
    case 2:
      set(0, Roll(1, 10) + 20);
      set(1, Roll(-5, 29) + 2 * L + 20);
      return {2, "敏捷"};
    case 3:
      set(0, Roll(1, 10) + 5);
      set(1, Roll(-5, 29) + 3 * L + 200);
      return {2, "力量"};
    case 4:
      set(0, Roll(1, 10) + 10);
      set(1, Roll(-5, 29) + 3 * L + 200);
      return {2, "智慧"};
    case 5: set(2, Roll(1, 3) * s + 2 * L + 50); return {3, "力量"};
    case 6: set(1, Roll(1, 2) * s + 2 * L + 10); return {3, "敏捷"};
    case 7: set(2, Roll(1, 2) * s + 2 * L + 10); return {3, "体质"};
    case 8:
    case 9: set(3, Roll(1, 2) * s + 2 * L + 10); return {3, "体质"};
    // Reached by type 10 alone, since GetRandomWuqi admits families 1 to 10.
    default: set(4, Roll(1, 2) * s + 2 * L + 5); return {3, "体质"};
  }
}

}  // namespace

// The item is appended to the record as the last step, so a failure returns an empty string and
// leaves the record unchanged. weaponsOnly matters only when key is empty.
std::string MainController::GetRandomWuqi(const std::string& key, int star, bool weaponsOnly) {
  if (!mainData) return "";
  ZhuangbeiData item;
  item.name = key.empty() ? RandomEquipmentKey(weaponsOnly) : key;
  std::optional<int> family = FamilyOf(item.name);
  if (!family || *family < 1 || *family > 10) {
    engine::Log::Error("not an equipment key: \"{}\"", item.name);
    return "";
  }
  int64_t level = int64_t{mainData->gameLevel} + Roll(-5, 4);
  // Keeps the level within 1 to 999: gameLevel 3 with a roll of -5 gives -2, which becomes 1.
  item.level = static_cast<int32_t>(level < 1 ? 1 : (level >= 1000 ? 999 : level));
  item.star = star != 0 ? star : Roll(1, 5);
  // Family 1 covers two slot types, 0 and 1; the other families are their own type number.
  item.type = *family == 1 ? Roll(0, 1) : *family;
  item.tzType = Roll(0, 9);
  int64_t need = Roll(0, 11) + int64_t{item.level} * Roll(1, 2);
  Shape shape = SetBaseStats(item);
  // Base stats use slots 0 to 4 and extras draw from 5 to 14, so an extra never overwrites a base
  // stat.
  SetZhuangbeiData(item, shape.extras, 5, 15);
  item.need = shape.word + std::to_string(need);
  // The eight-digit roll tells apart items made within the same second.
  item.id = std::to_string(GetTimeStamp(engine::Clock::UtcNow())) + std::to_string(Roll(10'000'000, 99'999'998)) +
            std::to_string(item.type) + std::to_string(item.star);
  mainData->zhuangbeiList.push_back(std::move(item));
  return "装备";
}

// Sets count distinct extra slots in [low, high): crit..dodge scale by 1/7 of level x star, attributes by 1/4.
ZhuangbeiData& MainController::SetZhuangbeiData(ZhuangbeiData& item, int count, int low, int high) {
  if (high > static_cast<int>(item.shuxing.size())) high = static_cast<int>(item.shuxing.size());
  // The loop ends only after count distinct slots, so a count above the size of the range would
  // never finish.
  count = std::min(count, high - low);
  std::array<bool, ZhuangbeiData::kShuxingLength> chosen{};
  for (int done = 0; done < count;) {
    int a = Roll(low, high - 1);
    // A slot already taken is rolled again without counting towards done.
    if (chosen[a]) continue;
    chosen[a] = true;
    ++done;
    // At level 10 and star 3 the product 30 adds 4 in slots up to 10 and 7 above them, giving 6 to
    // 45 or 9 to 48.
    int64_t divisor = a <= 10 ? 7 : 4;
    item.shuxing[a] = ToInt32Saturated(Roll(1, 40) + (int64_t{item.level} * item.star) / divisor + 1);
  }
  return item;
}

std::string MainController::GetRandomYaoshui(int number) {
  if (!mainData) return "";
  // Numbers count from 1, so 1 means kind 0 and 25 means kind 24; -1 asks for a random kind, and 0
  // is rejected below.
  int kind = number - 1;
  if (number == -1) {
    int r = Roll(0, 99);
    // The top tier grants the three potion kinds above the middle tier.
    kind = r < 60 ? Roll(0, 12) : (r <= 95 ? Roll(13, 21) : Roll(22, 24));
  }
  // The size test also covers a record whose ys list is shorter than 25 entries.
  if (kind < 0 || kind > 24 || static_cast<size_t>(kind) >= mainData->ys.size()) {
    engine::Log::Error("no potion of number {}", number);
    return "";
  }
  mainData->ys[kind] = SatAdd(mainData->ys[kind], 1);
  return "药水";
}

}  // namespace game
