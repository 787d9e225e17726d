// The hero's weapon projectile patterns, one per weapon family.
#include <algorithm>

#include "engine/tween/Tweens.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerShots.hpp"
#include "game/core/MainController.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vector3;

// Out to the end and back again; the shot turns half round at the end of each leg.
void OutAndBack(engine::Tween tween, engine::GameObject& shot) {
  // The callback keeps a Ref and tests it, because a leg can end after the shot object is gone.
  engine::Ref<engine::GameObject> ref(&shot);
  tween.SetLoops(2, LoopType::Yoyo).OnStepComplete([ref] {
    if (ref) ref->transform().localEulerZ += 180;
  });
  shots::HideOnComplete(tween, shot);
}

}  // namespace

// Swaps the first "Weapon" in the right-hand weapon's name for "Effect", so "Weapon_0_1" gives
// "Effect_0_1". A name without that word comes back unchanged.
std::string Player::EffectName() const {
  std::string name = weaponName_Right;
  if (const auto at = name.find("Weapon"); at != std::string::npos) name.replace(at, 6, "Effect");
  return name;
}

// The raise to 3 is written to the field, so it outlasts this call: weaponStar 1 becomes 3 and the
// result is 4. With zbActivate set, f_weaponStar adds half its value rounded down, so 3 adds 1.
int Player::AttackStars() {
  if (weaponStar <= 2) weaponStar = 3;
  int s = weaponStar + 1;
  if (HasController() && Controller().zbActivate) s += f_weaponStar / 2;
  return s;
}

// Starts the animation at once and fires the pattern half a second later. The star count is fixed
// at the call, while weaponNumber, the facing and the hero's position are read when the delay
// ends. The pattern numbers do not follow the weapon values: weapon 2 fires Weapon3 and weapon 3
// fires Weapon2.
void Player::Attack(Vector3, float) {
  const int s = AttackStars();
  switch (weapon) {
    case 1:
      SkillSword();
      Invoke(0.5f, [this, s] { weaponNumber > 10 ? Weapon1_Change(s) : Weapon1(s); });
      break;
    case 2:
      SkillMagic();
      Invoke(0.5f, [this, s] { weaponNumber > 5 ? Weapon3_Change(s) : Weapon3(s); });
      break;
    case 3:
      AttackBow();
      Invoke(0.5f, [this, s] { Weapon2(s + 1); });
      break;
    case 4:
      AttackSword();
      Invoke(0.5f, [this, s] { Weapon4(s + 5, static_cast<float>(s + 2), 2); });
      break;
    default:
      AttackSword();
      Invoke(0.5f, [this, s] { Weapon0(s); });
      break;
  }
}

// Facing is +1 for a target at smaller x, so subtracting 3 * f sends the shot toward it: from x 10
// with f = 1 it ends at 7. All shots are taken and shown in this call; the delay only staggers
// when they start to move, at 0, 0.3, 0.6 s and so on.
void Player::Weapon0(int level) {
  const float f = Facing();
  const Vector3 hero = transform().position();
  for (int i = 0; i < level; ++i) {
    engine::GameObject* shot = shots::Take(EffectName(), 300);
    if (!shot) return;
    shot->transform().localEulerZ = f > 0 ? 45.f : 225.f;
    shots::Show(*shot, hero);
    engine::Tween move = Tweens::LocalMoveX(shot->transform(), hero.x - 3 * f, 1);
    move.SetEase(Ease::Linear).SetDelay(i * 0.3f);
    shots::HideOnComplete(move, *shot);
  }
}

// Even shots go toward the target and odd ones behind the hero, so level 4 gives six shots, three
// each way.
void Player::Weapon1(int level) {
  const float f = Facing();
  const Vector3 hero = transform().position();
  for (int i = 0; i < level + 2; ++i) {
    engine::GameObject* shot = shots::Take(EffectName(), shots::Chuantou());
    if (!shot) return;
    const bool even = i % 2 == 0;
    shot->transform().localEulerZ = even ? 225.f : 45.f;
    shots::Show(*shot, hero);
    engine::Tween move = Tweens::LocalMoveX(shot->transform(), hero.x + (even ? -3.6f : 3.6f) * f, 2.5f);
    // Speed-based, so 2.5 is units per second and not a duration: the 3.6 units of one leg take
    // 1.44 s.
    move.SetSpeedBased().SetDelay(i * 0.1f);
    OutAndBack(move, *shot);
  }
}

void Player::Weapon1_Change(int level) {
  const float f = Facing();
  const Vector3 hero = transform().position();
  for (int i = 0; i < level + 2; ++i) {
    engine::GameObject* shot = shots::Take(EffectName(), shots::Chuantou());
    if (!shot) return;
    const bool even = i % 2 == 0;
    // Within the forward throws and within the backward ones the height alternates, high first.
    const float lift = (i / 2) % 2 == 0 ? 0.3f : -0.3f;
    shot->transform().localEulerZ = even ? 225.f : 45.f;
    shots::Show(*shot, hero);
    const Vector3 to{hero.x + (even ? -3.6f : 3.6f) * f, hero.y + lift, hero.z};
    engine::Tween move = Tweens::LocalMove(shot->transform(), to, 2.5f);
    move.SetSpeedBased().SetDelay(i * 0.1f);
    OutAndBack(move, *shot);
  }
}

void Player::Weapon2(int level) {
  const float f = Facing();
  const Vector3 hero = transform().position();
  // At least three swords fly, even for a lower level.
  for (int i = 0; i < std::max(level, 3); ++i) {
    engine::GameObject* shot = shots::Take(EffectName(), shots::Chuantou());
    if (!shot) return;
    shot->transform().localScale = {0.4f, 0.4f, 0.4f};
    shot->transform().localEulerZ = 135;
    shots::Show(*shot, {hero.x - 0.1f * f, hero.y, hero.z});
    // Each leg runs from 0.1 to 4.2 units ahead, 4.1 units at speed 2, or about 2 s. The way back
    // ends where the throw began, even if the hero has walked on.
    engine::Tween move = Tweens::LocalMoveX(shot->transform(), hero.x - 4.2f * f, 2);
    // Swords fly out and back without turning round.
    move.SetEase(Ease::Linear).SetSpeedBased().SetDelay(i * 0.2f).SetLoops(2, LoopType::Yoyo);
    shots::HideOnComplete(move, *shot);
  }
}

namespace {

// Volleys of arrows or bolts that fly level+1 units forward.
void Volleys(Player& hero, int level, int perVolley, const float* lifts) {
  const float f = hero.Facing();
  const Vector3 at = hero.transform().position();
  // Whole volleys only, the remainder is dropped: level 4 gives 5 / 2 = 2 volleys of two, or 5 / 3
  // = 1 volley of three.
  const int volleys = (level + 1) / perVolley;
  for (int v = 0; v < volleys; ++v) {
    for (int j = 0; j < perVolley; ++j) {
      engine::GameObject* shot = shots::Take(hero.EffectName(), shots::Chuantou() + 2);
      if (!shot) return;
      shot->transform().localScale = {0.35f, 0.35f, 0.35f};
      shot->transform().localEulerZ = f > 0 ? 45.f : 225.f;
      shots::Show(*shot, {at.x, at.y + lifts[j], at.z});
      // Level sets the range as well as the number of shots: level 4 flies 5 units, which takes 1
      // s at speed 5.
      engine::Tween move = Tweens::LocalMoveX(shot->transform(), at.x - static_cast<float>(level + 1) * f, 5);
      move.SetEase(Ease::Linear).SetSpeedBased().SetDelay(v * 0.15f);
      shots::HideOnComplete(move, *shot);
    }
  }
}

}  // namespace

void Player::Weapon3(int level) {
  static constexpr float kLifts[] = {0, -0.15f};
  Volleys(*this, level, 2, kLifts);
}

void Player::Weapon3_Change(int level) {
  static constexpr float kLifts[] = {0.2f, 0.05f, -0.1f};
  Volleys(*this, level, 3, kLifts);
}

// Throws a fan of spinning shots, 4.5 degrees apart, from a point 0.4 units in front of the hero
// to a circle of radius 4 around that point.
void Player::Weapon4(int level, float, float) {
  const float f = Facing();
  const Vector3 hero = transform().localPosition;
  const Vector3 start{hero.x - 0.4f * f, hero.y, hero.z};
  for (int i = 0; i < level; ++i) {
    engine::GameObject* shot = shots::Take(EffectName(), shots::Chuantou() + 2);
    if (!shot) return;
    // The two cases mirror each other left to right. For level 9 the fan runs from 199 down to 163
    // degrees, around the left, or from -19 up to 17 degrees, around the right.
    const float angle = f != -1 ? static_cast<float>(level + 190) - 4.5f * i : 4.5f * i - static_cast<float>(level + 10);
    shot->transform().localScale = {0.4f, 0.4f, 0.4f};
    shots::Show(*shot, start);
    shots::Spin(*shot, 1360, 3);
    engine::Tween move = Tweens::LocalMove(shot->transform(), shots::OnCircle(start, 4, angle), 2.8f);
    move.SetEase(Ease::Linear).SetSpeedBased();
    // The spin loops without end, so it has to be killed before the shot is hidden, or it would go
    // on turning the pooled object.
    shots::HideOnComplete(move, *shot, true);
  }
}

}  // namespace game
