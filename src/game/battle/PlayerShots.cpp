/*
 * Takes weapon effects from the object pool, shows them and hides them again when a tween or a
 * delay ends. A caller takes a shot, sets its scale and turn, shows it and then attaches its
 * motion. Since pooled objects are used again, the delayed hides carry a ticket and act only while
 * that use is current.
 */
#include "game/battle/PlayerShots.hpp"

#include <cmath>
#include <numbers>

#include "engine/tween/Tweens.hpp"
#include "game/battle/EffectController.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PoolUse.hpp"
#include "game/core/MainController.hpp"
#include "game/ui/GameRecord.hpp"

namespace game::shots {

namespace {

// Durability is set on each take, since a pooled effect may still hold the value of its last use.
engine::GameObject* Prepared(engine::GameObject* shot, int durability) {
  if (!shot) return nullptr;
  if (auto* effect = shot->GetComponent<EffectController>()) effect->durability = durability;
  return shot;
}

}  // namespace

int Chuantou() { return HasController() ? Controller().chuantou : 3; }

// Angles run counter-clockwise from +x: centre (1, 2), radius 4 and 180 degrees give (-3, 2).
engine::Vector3 OnCircle(engine::Vector3 centre, float radius, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180.f;
  return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z};
}

engine::GameObject* Take(const std::string& name, int durability) {
  ObjectPool* pool = ObjectPool::Instance;
  if (!pool) return nullptr;
  return Prepared(pool->GetObject(name, pool->effectPools, false), durability);
}

engine::GameObject* TakeSpin(const std::string& name, int durability) {
  ObjectPool* pool = ObjectPool::Instance;
  if (!pool) return nullptr;
  return Prepared(pool->GetSpinObject(name), durability);
}

void Show(engine::GameObject& shot, engine::Vector3 localPosition) {
  // Placed before it is activated, so it does not appear at its old spot.
  shot.transform().localPosition = localPosition;
  shot.SetActive(true);
}

engine::Tween& HideOnComplete(engine::Tween& tween, engine::GameObject& shot, bool killFirst) {
  // The ticket keeps a late completion from hiding a later use of the same pooled object.
  PoolUse::Ticket ticket(shot);
  tween.OnComplete([ticket, killFirst] {
    if (!ticket.Current()) return;
    // Needed for shots with an endless Spin, which would outlive the hide.
    if (killFirst) engine::Tweens::Kill(ticket.object()->transform());
    ticket.object()->SetActive(false);
  });
  return tween;
}

engine::Tween Spin(engine::GameObject& shot, float angle, float seconds) {
  engine::Tween spin =
      engine::Tweens::LocalRotateZ(shot.transform(), angle, seconds, engine::RotateMode::FastBeyond360);
  // Loops forever, so whoever starts it must also see that it is killed.
  spin.SetEase(engine::Ease::Linear).SetLoops(-1);
  return spin;
}

void HideLater(engine::Component& owner, engine::GameObject& shot, float seconds) {
  PoolUse::Ticket ticket(shot);
  owner.Invoke(seconds, [ticket] {
    if (ticket.Current()) ticket.object()->SetActive(false);
  });
}

}  // namespace game::shots
