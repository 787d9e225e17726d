/*
 * Turns each request into a driver wrapped in a TweenCore and hands it to the current
 * TweenManager, which advances it from then on. Nothing is read from the target here: the driver
 * captures its start value at the first advance past any delay, so options chained on the returned
 * handle still count. Transform tweens go through StartOnTransform or StartRotation, while value,
 * text and body tweens name their owner object directly. Killing runs a predicate over the
 * manager's tweens.
 */
#include "engine/tween/Tweens.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/tween/TextDriver.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/ValueDriver.hpp"

namespace engine {
namespace {

// The core shares the owner's lifeline, which is how the tween stops being active once the object
// is gone. Without a manager the driver is dropped and the handle returned has no core behind it.
Tween Start(std::unique_ptr<TweenDriver> driver, float duration, TweenTarget target,
            const void* key, const GameObject& owner) {
  auto* manager = TweenManager::Current();
  if (!manager) {
    Log::Error("tween on {} started without a tween manager; it will not run", owner.name);
    return {};
  }
  auto core = std::make_shared<TweenCore>(std::move(driver), duration, target, key, owner.lifeline());
  // Only body tweens join the physics lane, which steps by the fixed delta; the rest advance in
  // LateUpdate.
  return manager->Add(std::move(core), target == TweenTarget::Body);
}

template <class V, class Get, class Set>
Tween StartValue(Get get, Set set, V to, float duration, TweenTarget target,
                 const GameObject& owner) {
  // The owner serves as key too, but transform and object kills compare lifelines, so the key
  // decides nothing for these tweens.
  return Start(std::make_unique<ValueDriver<V>>(get, set, to), duration, target, &owner, owner);
}

// Reaches the transform through its object each time: a layout may swap in a RectTransform.
template <class V, class Get, class Set>
Tween StartOnTransform(Transform& t, Get get, Set set, V to, float duration) {
  // The closures hold the object, not t, and the core checks the lifeline before it advances or
  // completes, so the raw pointer is not followed for an object already gone.
  GameObject* go = &t.gameObject();
  return StartValue<V>([go, get] { return get(go->transform()); },
                       [go, set](V v) { set(go->transform(), v); }, to, duration,
                       TweenTarget::Transform, *go);
}

// Parallel to StartOnTransform, since RotationDriver also needs the mode next to the end angle.
template <class Get, class Set>
Tween StartRotation(Transform& t, Get get, Set set, float to, float duration, RotateMode mode) {
  GameObject* go = &t.gameObject();
  auto driver = std::make_unique<RotationDriver>([go, get] { return get(go->transform()); },
                                                 [go, set](float v) { set(go->transform(), v); },
                                                 to, mode);
  return Start(std::move(driver), duration, TweenTarget::Transform, go, *go);
}

// Rereads the whole position on each write, so an x tween and a y tween can run side by side, each
// keeping the other's latest value. At (3, 5, 0), axis 1 with v = 8 gives (3, 8, 0); a nonzero
// axis means y.
void WithWorld(Transform& t, int axis, float v) {
  Vector3 p = t.position();
  (axis == 0 ? p.x : p.y) = v;
  t.SetPosition(p);
}

// Without a manager there is nothing to kill, so this quietly does nothing.
void KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
  if (auto* manager = TweenManager::Current()) manager->Kill(match, complete);
}

}  // namespace

Tween Tweens::Move(Transform& t, Vector3 to, float duration) {
  return StartOnTransform<Vector3>(
      t, [](Transform& x) { return x.position(); },
      [](Transform& x, Vector3 v) { x.SetPosition(v); }, to, duration);
}

// Only x is captured and interpolated; y and z keep whatever they hold when each value is written.
Tween Tweens::MoveX(Transform& t, float to, float duration) {
  return StartOnTransform<float>(
      t, [](Transform& x) { return x.position().x; },
      [](Transform& x, float v) { WithWorld(x, 0, v); }, to, duration);
}

Tween Tweens::MoveY(Transform& t, float to, float duration) {
  return StartOnTransform<float>(
      t, [](Transform& x) { return x.position().y; },
      [](Transform& x, float v) { WithWorld(x, 1, v); }, to, duration);
}

Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
  return StartOnTransform<Vector3>(
      t, [](Transform& x) { return x.localPosition; },
      [](Transform& x, Vector3 v) { x.localPosition = v; }, to, duration);
}

// Writes the single field in place, so tweens on the other local axes are left alone.
Tween Tweens::LocalMoveX(Transform& t, float to, float duration) {
  return StartOnTransform<float>(
      t, [](Transform& x) { return x.localPosition.x; },
      [](Transform& x, float v) { x.localPosition.x = v; }, to, duration);
}

Tween Tweens::LocalMoveY(Transform& t, float to, float duration) {
  return StartOnTransform<float>(
      t, [](Transform& x) { return x.localPosition.y; },
      [](Transform& x, float v) { x.localPosition.y = v; }, to, duration);
}

Tween Tweens::LocalMoveZ(Transform& t, float to, float duration) {
  return StartOnTransform<float>(
      t, [](Transform& x) { return x.localPosition.z; },
      [](Transform& x, float v) { x.localPosition.z = v; }, to, duration);
}

Tween Tweens::RotateZ(Transform& t, float to, float duration, RotateMode mode) {
  return StartRotation(
      t, [](Transform& x) { return x.eulerZ(); }, [](Transform& x, float v) { x.SetEulerZ(v); },
      to, duration, mode);
}

Tween Tweens::LocalRotateZ(Transform& t, float to, float duration, RotateMode mode) {
  return StartRotation(
      t, [](Transform& x) { return x.localEulerZ; },
      [](Transform& x, float v) { x.localEulerZ = v; }, to, duration, mode);
}

Tween Tweens::Scale(Transform& t, Vector3 to, float duration) {
  return StartOnTransform<Vector3>(
      t, [](Transform& x) { return x.localScale; },
      [](Transform& x, Vector3 v) { x.localScale = v; }, to, duration);
}

// With SetRelative the number is added on every axis: a scale of (1, 2, 1) and to = 0.5 end at
// (1.5, 2.5, 1.5).
Tween Tweens::Scale(Transform& t, float to, float duration) {
  return Scale(t, Vector3{to, to, to}, duration);
}

// Goes straight to Start because TextDriver takes no getter: only the setter and the full text are
// handed over.
Tween Tweens::Text(GameObject& owner, std::function<void(const std::string&)> set,
                   std::string text, float duration) {
  return Start(std::make_unique<TextDriver>(std::move(set), std::move(text)), duration,
               TweenTarget::Value, &owner, owner);
}

// The string must stay at its address for as long as the tween can run. The lifeline covers only
// the owner, so the target should live no shorter than that object.
Tween Tweens::Text(GameObject& owner, std::string* target, std::string text, float duration) {
  return Text(owner, [target](const std::string& s) { *target = s; }, std::move(text), duration);
}

// The int driver interpolates in double and rounds: from 0 to 10, an eased progress of 0.26 writes
// 3.
Tween Tweens::Int(GameObject& owner, std::function<int()> get, std::function<void(int)> set,
                  int to, float duration) {
  return StartValue<int>(std::move(get), std::move(set), to, duration, TweenTarget::Value, owner);
}

Tween Tweens::Float(GameObject& owner, std::function<float()> get,
                    std::function<void(float)> set, float to, float duration) {
  return StartValue<float>(std::move(get), std::move(set), to, duration, TweenTarget::Value, owner);
}

// Each step passes the body's current y along with the new x, so the tween steers x alone. The key
// is the body itself, which is what the body overload of Kill looks for.
Tween Tweens::MoveX(Rigidbody2D& body, float to, float duration) {
  auto driver = std::make_unique<ValueDriver<float>>(
      [&body] { return body.position().x; },
      [&body](float x) { body.MovePosition({x, body.position().y}); }, to);
  return Start(std::move(driver), duration, TweenTarget::Body, &body, body.gameObject());
}

// Matches by lifeline because the transform may have been swapped since the tween began; the
// target test spares the object's body and value tweens.
void Tweens::Kill(const Transform& t, bool complete) {
  const Lifeline* life = t.gameObject().lifeline().get();
  KillWhere([life](const TweenCore& c) {
    return c.target() == TweenTarget::Transform && c.life() == life;
  }, complete);
}

void Tweens::Kill(const Rigidbody2D& body, bool complete) {
  KillWhere([&body](const TweenCore& c) { return c.key() == &body; }, complete);
}

// No target test here, so transform, body and value tweens sharing the lifeline all match.
void Tweens::Kill(const GameObject& owner, bool complete) {
  const Lifeline* life = owner.lifeline().get();
  KillWhere([life](const TweenCore& c) { return c.life() == life; }, complete);
}

}  // namespace engine
