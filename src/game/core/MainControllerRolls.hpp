// Shared draws of the controller's item and drop rules: inclusive ranges and random equipment keys.
#pragma once
#include <array>
#include <string>

#include "engine/core/Random.hpp"

namespace game::rolls {

// Uniform whole number from a to b, both included, from the one shared source.
inline int Roll(int a, int b) { return engine::Random::Range(a, b + 1); }

// Looks that can be rolled for equipment families 1..10.
inline constexpr std::array<int, 10> kLooks = {27, 8, 12, 14, 14, 10, 10, 12, 9, 7};

// "Good_<family>_<look>"; weapons only draws the family again from 1..4.
inline std::string RandomEquipmentKey(bool weaponsOnly = false) {
  int family = Roll(1, 10);
  if (weaponsOnly) family = Roll(1, 4);
  return "Good_" + std::to_string(family) + "_" + std::to_string(Roll(1, kLooks[family - 1]));
}

}  // namespace game::rolls
