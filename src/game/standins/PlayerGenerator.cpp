/*
 * Publishes the component that woke last as Instance, until that one is destroyed.
 */
#include "game/battle/PlayerGenerator.hpp"

namespace game {

void PlayerGenerator::Awake() { Instance = this; }

void PlayerGenerator::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace game
