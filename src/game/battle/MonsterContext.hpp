// What the monster code reads of the rest of the game: the save record, the hero and the hub.
#pragma once
#include "engine/core/GameObject.hpp"
#include "game/core/MainData.hpp"

namespace game {

class Player;

struct MonsterContext {
  static MainData& Data();
  // The hero object while it exists (placed at least once), else null.
  static engine::GameObject* Hero();
  static Player* HeroController();
  // Adds to a task counter without wrapping.
  static void AddTask(TaskRow row, int64_t amount);
  static void PlayEffect(const char* path);
};

}  // namespace game
