#include "game/battle/Player.hpp"

#include "engine/render/Animator.hpp"
#include "game/core/MainController.hpp"

namespace game {

namespace {

void Play(const engine::Ref<engine::Animator>& rig, int animation) {
  if (rig) rig->Play(animation);
}

}  // namespace

void Player::Start() {}

void Player::Update() {}

void Player::UpdateBar() {
  const MainData& data = *MainController::Instance->mainData;
  if (data.hp >= 1) barClock = true;
}

void Player::StartIdle() { Idle(); }

float Player::Facing() const { return transform().localScale.x; }

void Player::Idle() { Play(characterRig, 0); }
void Player::Run() { Play(characterRig, 1); }
void Player::Die() { Play(characterRig, 2); }
void Player::Stun() { Play(characterRig, 3); }
void Player::AttackSword() { Play(characterRig, 4); }
void Player::AttackBow() { Play(characterRig, 5); }
void Player::AttackMagic() { Play(characterRig, 6); }
void Player::SkillSword() { Play(characterRig, 7); }
void Player::SkillBow() { Play(characterRig, 8); }
void Player::SkillMagic() { Play(characterRig, 9); }

}  // namespace game
