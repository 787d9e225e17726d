// The hero's layered rig, 32 px per unit, facing left, each part centred on its pivot:
//   "hero/head" 10x10 (skin, with mouth; the face renderer tints it), "hero/eye" 2x2 (white,
//   tinted by the cloak number), "hero/hair" 12x7, "hero/body" 8x8 (shirt), "hero/arm" 3x7,
//   "hero/leg" 4x6, "hero/cloak" 10x12 (light grey, tinted by the cloak number).
// The worn looks of ItemArt match these sizes: armour 10x9 over the body, sleeves 4x6 over
// the arms, helmets 12x10 over the hair, shoes 5x4 at the feet.
// Pets: "pet/<1..8>", 12 x 12 critters at the same scale.
#pragma once
#include <optional>
#include <string_view>

#include "game/content/PixelImage.hpp"

namespace game {

class HeroArt {
 public:
  static constexpr float kPixelsPerUnit = 32;
  static constexpr int kPetCount = 8;

  static std::optional<PixelImage> Draw(std::string_view name);
};

}  // namespace game
