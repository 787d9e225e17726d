// Monster sprites, 16 x 16, facing left (toward -x):
//   "m<N>"        N 0..219: family N mod 12 (slime, bat, skeleton, goblin, ghost, spider,
//                 mushroom, golem, imp, wolf, snake, floating eye), colour variant N / 12.
//   "m<N>_Boss"   the same monster with boss accents: crown, glowing eyes and a bright rim,
//                 18 x 18 so that the rim fits around the monster.
//   "monster3", "monster7", "monster15", "monster16"   the four strange beasts, drawn as bosses.
//   any of these + "#1" (up to "#3"): the next walk frame.
#pragma once
#include <optional>
#include <string_view>

#include "game/content/PixelImage.hpp"

namespace game {

class MonsterArt {
 public:
  static constexpr int kSize = 16;
  static constexpr int kBossSize = 18;
  static constexpr int kMonsterCount = 220;
  static constexpr int kFamilyCount = 12;

  static std::optional<PixelImage> Draw(std::string_view name, int frame);
  static int Family(int number) { return number % kFamilyCount; }
};

}  // namespace game
