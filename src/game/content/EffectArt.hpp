// Projectile and tap-burst sprites, 16 x 16, 16 px per unit:
//   "Effect_0_1"            the bare-handed energy slash (the hero's default visual key);
//   "Effect_1_<1..28>"      the dagger, hammer or axe itself, thrown;
//   "Effect_2_<1..8>"       an arrow (bows 1..5) or a bolt (crossbows 6..8) in the bow's metal;
//   "Effect_3_<1..12>"      a flying sword with a glowing trail;
//   "Effect_4_<1..14>"      a magic orb in the colour of the staff's gem.
// Everything that points is drawn on the diagonal toward the upper left.
//   "Click1".."Click5"      tap bursts, growing and hotter in colour with the tap skill.
#pragma once
#include <optional>
#include <string_view>

#include "game/content/PixelImage.hpp"

namespace game {

class EffectArt {
 public:
  static constexpr int kClickKinds = 5;
  static std::optional<PixelImage> Draw(std::string_view name);
};

}  // namespace game
