// One equipment item of the bag: a plain record whose member order is its order in the save file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct ZhuangbeiData {
  static constexpr std::size_t kFumoLength = 4;
  static constexpr std::size_t kShuxingLength = 20;

  std::string name;          // item key, e.g. "Good_3_7"
  std::string id;            // unique id, set when the item is made; empty until then
  bool isLock = false;
  std::string need = "无";   // attribute name followed by a number, e.g. "敏捷12"
  bool isNew = true;
  int32_t level = 1;
  int32_t star = 0;
  int32_t type = 1;          // slot type 0..10
  int32_t tzType = 0;        // set kind 0..10, 0 no set
  std::vector<int32_t> fumo = std::vector<int32_t>(kFumoLength, 0);
  std::vector<int32_t> shuxing = std::vector<int32_t>(kShuxingLength, 0);

  bool operator==(const ZhuangbeiData&) const = default;
};

}  // namespace game
