// The set talents: a routine fires the talent of every complete set on its own clock.
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerShots.hpp"
#include "game/core/MainController.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

using engine::Ease;
using engine::Random;
using engine::Tweens;
using engine::Vector3;

bool NoKey(const std::string& key) { return key.empty() || key == "-1"; }

}  // namespace

// One round of the talent clock: wait, fire, then start the next round as a new coroutine.
// skillCollection is replaced each time, so a handle copied earlier refers to a round that has
// ended. The interval is read after firing, so a change of addSpeedTime counts only from the next
// round.
engine::Routine Player::SkillCollection(float waitTime) {
  co_await engine::Wait(waitTime);
  FireTalents();
  const bool faster = HasRecord() &&
                      Record().addSpeedTime > 0;
  skillCollection = StartCoroutine(SkillCollection(faster ? 5.f : 10.f));
}

// A set counts only at exactly 6, and the tests are independent, so several talents can fire in
// one pass. SpinShield and SpinShield2 share SpinBase: when both fire, the second resets the ring
// and starts its turn again, so one endless turn runs and not two.
void Player::FireTalents() {
  if (!HasController()) return;
  const MainController& c = Controller();
  if (c.tz1 == 6) FireGrow(25);
  if (c.tz6 == 6) Skill2(20);
  if (c.tz7 == 6) Skill8(25);
  if (c.tz8 == 6) Zhanji(18);
  if (c.tz9 == 6) GasWall(17);
  if (c.tz10 == 6) RollingStones(16);
  if (c.tz2 == 6) SpinShield(15, 1);
  if (c.tz3 == 6) SpinShield2(15, 1);
  if (c.tz4 == 6) LightRound(25);
  if (c.tz5 == 6) StarsFell(25);
}

// Places standing shots in pairs, one on each side of the hero, 0.7 further out per pair. Level 25
// gives up to 50 shots, the outermost pair at 1 + 0.7 * 24 = 17.8 units.
void Player::FireGrow(int level) {
  const float f = Facing();
  const Vector3 hero = transform().position();
  for (int i = 0; i < level; ++i) {
    const float c = 1 + 0.7f * i;
    for (const float side : {-1.f, 1.f}) {
      engine::GameObject* shot = shots::Take(EffectName(), shots::Chuantou());
      if (!shot) return;
      shots::Show(*shot, {hero.x + side * c * f, hero.y - 0.2f, hero.z});
      shots::Spin(*shot, -1360, 5);
      // These shots have no move whose end could hide them, and the spin is endless, so a delay
      // does it. Pairs vanish from the inside out, the first after 7 s and the 25th after 16.6 s.
      // That outlasts the talent clock, so two volleys can stand at once.
      shots::HideLater(*this, *shot, 7 + 0.4f * i);
    }
  }
}

void Player::Skill2(int level) {
  const Vector3 hero = transform().position();
  for (int i = 0; i < level + 2; ++i) {
    engine::GameObject* shot = shots::Take(EffectName(), 3);
    if (!shot) return;
    const Vector3 at{hero.x + Random::Range(-6.f, 6.f), hero.y + Random::Range(-0.5f, 1.f), hero.z};
    shots::Show(*shot, at);
    shots::Spin(*shot, 1360, 3);
    // The target is the shot's own position: the tween is a 4 s timer whose completion hides the
    // shot, which the endless spin could not do.
    engine::Tween stay = Tweens::LocalMove(shot->transform(), at, 4);
    stay.SetEase(Ease::Linear);
    shots::HideOnComplete(stay, *shot);
  }
}

void Player::Skill8(int level) {
  const Vector3 hero = transform().position();
  for (int i = 0; i < level + 5; ++i) {
    engine::GameObject* shot = shots::Take(EffectName(), 300);
    if (!shot) return;
    // The int arguments give whole-number x offsets, so the shots fall in columns one unit apart.
    const Vector3 at{hero.x + static_cast<float>(Random::Range(-6, 6)), hero.y + Random::Range(3.f, 4.f), hero.z};
    shots::Show(*shot, at);
    shots::Spin(*shot, 1360, 3);
    engine::Tween fall = Tweens::LocalMoveY(shot->transform(), at.y - 4, 2);
    // All shots appear at once and hang spinning until their turn. At level 25 the 30th waits 8.7
    // s and is hidden at 10.7 s.
    fall.SetEase(Ease::Linear).SetDelay(i * 0.3f);
    shots::HideOnComplete(fall, *shot);
  }
}

void Player::Zhanji(int level) {
  const float f = Facing();
  const Vector3 hero = transform().position();
  for (int i = 0; i < level + 2; ++i) {
    engine::GameObject* shot = shots::Take(EffectName(), 3);
    if (!shot) return;
    // Set while the shot is still inactive, so it is not seen at an angle left from an earlier
    // use.
    shot->transform().localEulerZ = f > 0 ? -285.f : 185.f;
    shots::Show(*shot, {hero.x, hero.y + Random::Range(0.8f, 1.8f), hero.z});
    shots::Spin(*shot, 1360, 3);
    engine::Tween slash = Tweens::LocalMove(shot->transform(), {hero.x + 5 * f, hero.y - 1.5f, hero.z}, 1);
    slash.SetEase(Ease::Linear).SetDelay(i * 0.2f);
    shots::HideOnComplete(slash, *shot);
  }
}

// Here level is a distance, not a number of shots: two shots leave the hero, one to each side, and
// go that far.
void Player::GasWall(int level) {
  const Vector3 hero = transform().position();
  for (const float side : {-1.f, 1.f}) {
    engine::GameObject* shot = shots::Take(EffectName(), 100);
    if (!shot) return;
    shots::Show(*shot, hero);
    engine::Ref<engine::GameObject> ref(shot);
    engine::Tween wall = Tweens::LocalMoveX(shot->transform(), hero.x + side * static_cast<float>(level), 2);
    // With SetSpeedBased the 2 is units per second, so 17 units take 8.5 s. Two yoyo loops are one
    // way out and one back; the shot turns by 180 degrees at each end and is hidden where it
    // started.
    wall.SetSpeedBased().SetLoops(2, engine::LoopType::Yoyo).OnStepComplete([ref] {
      if (ref) ref->transform().localEulerZ += 180;
    });
    shots::HideOnComplete(wall, *shot);
  }
}

// The stones share one start and differ only in delay. With f = 1 they run from x - 1 to x - 5,
// opposite to Zhanji's slashes; the 16th starts after 2.25 s.
void Player::RollingStones(int level) {
  const float f = Facing();
  const Vector3 hero = transform().position();
  for (int i = 0; i < level; ++i) {
    engine::GameObject* shot = shots::Take(EffectName(), 1);
    if (!shot) return;
    shots::Show(*shot, {hero.x - f, hero.y - 0.2f, hero.z});
    shots::Spin(*shot, -1360, 5);
    engine::Tween roll = Tweens::LocalMoveX(shot->transform(), hero.x - 5 * f, 2);
    roll.SetEase(Ease::Linear).SetDelay(i * 0.15f);
    shots::HideOnComplete(roll, *shot);
  }
}

void Player::LightRound(int level) {
  const Vector3 hero = transform().position();
  const int count = level + 4;
  // Whole degrees: level 25 gives 29 rays 12 degrees apart, at 0 to 336.
  const int step = 360 / count;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* shot = shots::Take(EffectName(), 100);
    if (!shot) return;
    shots::Show(*shot, hero);
    shots::Spin(*shot, 1360, 5).SetDelay(i * 0.01f);
    engine::Tween ray = Tweens::LocalMove(shot->transform(), shots::OnCircle(hero, 4, static_cast<float>(i * step)), 2);
    ray.SetEase(Ease::Linear);
    shots::HideOnComplete(ray, *shot, true);
  }
}

void Player::StarsFell(int level) {
  const Vector3 hero = transform().position();
  for (int i = 0; i < level + 5; ++i) {
    engine::GameObject* shot = shots::Take(EffectName(), shots::Chuantou());
    if (!shot) return;
    shot->transform().localScale = {0.5f, 0.5f, 0.5f};
    shots::Show(*shot, {hero.x + Random::Range(-4.f, 4.f), hero.y + 2.5f, hero.z});
    shots::Spin(*shot, 1860, 10);
    engine::Tween fall = Tweens::LocalMoveY(shot->transform(), hero.y, 3);
    // Speed-based: 2.5 units at 3 per second take about 0.83 s, whatever the hero's height.
    fall.SetEase(Ease::Linear).SetSpeedBased().SetDelay(i * 0.1f);
    shots::HideOnComplete(fall, *shot);
  }
}

namespace {

// Stops the ring and turns it back to zero before new blades go on it.
void ResetRing(engine::GameObject& ring) {
  // The kill comes first, since a turn still running would overwrite the zero. The turn loops
  // endlessly, so without the kill every new shield would add another one.
  Tweens::Kill(ring.transform());
  ring.transform().localEulerZ = 0;
}

void TurnRing(engine::GameObject& ring) {
  Tweens::LocalRotateZ(ring.transform(), 360, 4, engine::RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
}

// One blade on the ring: three turns of its own, then gone.
void AddBlade(engine::GameObject& ring, const std::string& name, Vector3 at, std::optional<float> euler,
              float delay) {
  engine::GameObject* blade = shots::TakeSpin(name, shots::Chuantou());
  if (!blade) return;
  // Parenting precedes placing, because the position and angle below are relative to the ring.
  blade->transform().SetParent(&ring.transform(), false);
  blade->transform().localPosition = {};
  blade->SetActive(true);
  blade->transform().localPosition = at;
  if (euler) blade->transform().localEulerZ = *euler;
  engine::Tween turn = Tweens::LocalRotateZ(blade->transform(), 1360, 3, engine::RotateMode::FastBeyond360);
  // Three loops of 3 s keep the blade for 9 s after its delay, however long the ring goes on
  // turning.
  turn.SetDelay(delay).SetEase(Ease::Linear).SetLoops(3, engine::LoopType::Restart);
  shots::HideOnComplete(turn, *blade, true);
}

}  // namespace

void Player::SpinShield(int level, float distance) {
  engine::Log::Info("天赋天赋调用");
  // The level check also guards the division below.
  if (NoKey(weaponName_Left) || !SpinBase || level <= 0) return;
  ResetRing(*SpinBase);
  const int step = 360 / level;
  for (int i = 0; i < level; ++i) {
    const Vector3 at = shots::OnCircle({0, 0, 0}, distance, static_cast<float>(i * step));
    AddBlade(*SpinBase, EffectName(), at, std::nullopt, i * 0.01f);
  }
  TurnRing(*SpinBase);
}

void Player::SpinShield2(int level, float distance) {
  if (NoKey(weaponName_Right) || !SpinBase) return;
  ResetRing(*SpinBase);
  // Counts down to and including 0, so level 15 makes 16 pairs, from radius 7 in to radius 1.
  for (int k = level; k >= 0; --k) {
    const float r = 0.4f * k + distance;
    AddBlade(*SpinBase, EffectName(), {-r, 0, 0}, 45, 0);
    AddBlade(*SpinBase, EffectName(), {r, 0, 0}, -135, 0.01f);
  }
  TurnRing(*SpinBase);
}

}  // namespace game
