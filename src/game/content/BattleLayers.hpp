// The physics layers of the battle. Monsters and the hero's shots are triggers that only ever
// meet each other (a shot hits a monster), so the world pairs them with nothing else: not with
// their own kind, nor with the ground, the walls or the hero.
#pragma once

namespace game {

class BattleLayers {
 public:
  static constexpr int Monster = 8;
  static constexpr int Shot = 9;

  // Tells the current physics world which layers never meet; nothing when there is no world.
  static void Install();
};

}  // namespace game
