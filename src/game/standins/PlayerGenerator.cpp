#include "game/battle/PlayerGenerator.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void Player::ChangeFace(int) {}

void Player::UpdateBar() {}

void PlayerGenerator::Awake() { Instance = this; }

void PlayerGenerator::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace game
