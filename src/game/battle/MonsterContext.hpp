// What the monster code reaches of the rest of the game besides the record (GameRecord): the hero
// and the effect sounds.
#pragma once
#include "engine/core/GameObject.hpp"

namespace game {

class Player;

struct MonsterContext {
  // The hero object while it exists (placed at least once), else null.
  static engine::GameObject* Hero();
  static Player* HeroController();
  static void PlayEffect(const char* path);
};

}  // namespace game
