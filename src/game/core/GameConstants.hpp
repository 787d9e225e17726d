// The game's read-only tables: names and texts of potions, talents, shop items, equipment, sets, titles,
// tasks and tips, the task targets and the tint colours. All are constant-initialised, so they are
// complete before any code (even another static initialiser) reads them.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.hpp"

namespace game {

class GameConstants {
 public:
  static constexpr int32_t width = 1170;
  static constexpr int32_t height = 2532;

  static constexpr engine::Color color_white{1, 1, 1, 1};
  static constexpr engine::Color color_green{15 / 255.f, 132 / 255.f, 80 / 255.f, 1};
  static constexpr engine::Color color_black{32 / 255.f, 32 / 255.f, 32 / 255.f, 1};
  static constexpr engine::Color color_yellow{149 / 255.f, 156 / 255.f, 60 / 255.f, 1};
  static constexpr engine::Color color_gray{78 / 255.f, 90 / 255.f, 116 / 255.f, 1};
  static constexpr engine::Color color_red{140 / 255.f, 35 / 255.f, 48 / 255.f, 1};
  static constexpr engine::Color color_orange{203 / 255.f, 107 / 255.f, 58 / 255.f, 1};
  static constexpr engine::Color color_purple{100 / 255.f, 33 / 255.f, 126 / 255.f, 1};
  static constexpr engine::Color color_ice{27 / 255.f, 145 / 255.f, 186 / 255.f, 1};
  static constexpr engine::Color color_poison{15 / 255.f, 132 / 255.f, 80 / 255.f, 105 / 255.f};

  static constexpr std::string_view getSuccess = "领取成功";

  // By potion kind 0..24; 25..28 name the effect icons (double speed, no ads, weapon resonance, negative status).
  static const std::array<std::string_view, 29> yaoshuiNames;
  static const std::array<std::string_view, 25> yaoshuiMessages;
  // By talent number; talent 24 has no first description.
  static const std::array<std::string_view, 25> skillNames;
  static const std::array<std::string_view, 24> skillMessages1;
  static const std::array<std::string_view, 25> skillMessages2;
  static const std::array<int32_t, 25> skillConsume;
  static const std::array<int32_t, 25> skillCD;
  static const std::array<int32_t, 25> skillGrow;
  // By shop item: name, effect text, price text.
  static const std::array<std::string_view, 29> shopNames;
  static const std::array<std::string_view, 32> shopMessages1;
  static const std::array<std::string_view, 30> shopMessages2;
  // "<item key>_<display name>", families 1..10 in order, looks in order within a family.
  static const std::array<std::string_view, 124> zhuangbeiNames;
  static const std::array<std::string_view, 11> zhuangbeiType;       // by slot type
  static const std::array<std::string_view, 5> zhuangbeiNeed;        // requirement attributes 0..3, label 4
  static const std::array<std::string_view, 11> zhuangbeiTaoZhuang;  // by set kind
  static const std::array<std::string_view, 11> zhuangbeiTaoZhuangMessage;
  static const std::array<std::string_view, 15> zhuangbeiShuxing;    // by stat slot
  // Entry 8 * rank + tier, then "灭世玲珑".
  static const std::array<std::string_view, 73> TitleName;
  // By task row: base target and text.
  static const std::array<int32_t, 29> TaskNumber;
  static const std::array<std::string_view, 29> TaskMessage;
  static const std::array<std::string_view, 15> GameMessage;   // tips
  static const std::array<std::string_view, 7> LevelMessage;   // by floor mod 7
};

}  // namespace game
