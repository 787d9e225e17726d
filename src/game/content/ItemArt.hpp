// Item sprites:
//   "Good_<1..10>_<look>"   equipment icons, 16 x 16, weapons on the diagonal (grip lower left);
//   "Good_100_<0..9>"       experience, coins, diamonds, talent scroll, soul stones dark, green,
//                           yellow, purple, blue, red;
//   "Good_101_<1..25>"      the potion of kind n - 1 (small, medium, large bottles, then flasks);
//   "Weapon_<1..10>_<look>" worn looks at the hero's 32 px per unit: weapons, shields and
//                           quivers as their icon (pivot at the grip), armour 10x9 with
//                           "_left"/"_right" sleeves 4x6, helmets 12x10, shoes only as
//                           "_left"/"_right" 5x4, cloaks 10x12.
#pragma once
#include <optional>
#include <string_view>

#include "game/content/PixelCanvas.hpp"

namespace game {

class ItemArt {
 public:
  static constexpr int kIconSize = 16;
  static constexpr int kPotionKinds = 25;
  static constexpr int kCurrencies = 10;

  static std::optional<PixelImage> Draw(std::string_view name);
  // The equipment look without outline, for the projectiles that reuse it.
  static std::optional<PixelCanvas> LookCanvas(int family, int look);
  // A potion of kind 0..24 (also the potion effect icons).
  static PixelImage Potion(int kind);
};

}  // namespace game
