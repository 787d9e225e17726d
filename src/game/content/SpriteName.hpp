// Parsing of generated content names: "m12#1", "Good_3_5", "Weapon_7_2_left", "tile/floor3".
#pragma once
#include <optional>
#include <string_view>

namespace game {

class SpriteName {
 public:
  // Splits an animation frame suffix "#k" off a name; frame 0 when there is none.
  // A malformed suffix yields no result.
  static std::optional<std::pair<std::string_view, int>> SplitFrame(std::string_view name);
  // A decimal number without sign or leading zeros ("0", "17"); nothing else.
  static std::optional<int> Number(std::string_view text);
  // "<prefix><a>_<b>" with the remainder after b (empty, or "_left" and the like).
  struct Pair {
    int first = 0, second = 0;
    std::string_view rest;
  };
  static std::optional<Pair> PrefixedPair(std::string_view name, std::string_view prefix);
  // "<prefix><n>" exactly.
  static std::optional<int> PrefixedNumber(std::string_view name, std::string_view prefix);
};

}  // namespace game
