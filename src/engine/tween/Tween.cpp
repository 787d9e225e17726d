/*
 * A handle that passes settings and commands on to a tween core it does not own. Each call goes
 * through Live, so once the core is gone or inactive the setters and commands do nothing and the
 * queries return false. Setters return the handle even then, so a chain of calls still works.
 */
#include "engine/tween/Tween.hpp"

namespace engine {

std::shared_ptr<TweenCore> Tween::Live() const {
  auto core = core_.lock();
  return core && core->active() ? core : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto c = Live()) c->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = Live()) {
    // Every negative count is stored as -1, so -3 and -1 mean the same to the core; 0 passes
    // unchanged.
    c->loops = loops < 0 ? -1 : loops;
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto c = Live()) c->delay = seconds;
  return *this;
}

Tween& Tween::SetSpeedBased(bool on) {
  if (auto c = Live()) c->speedBased = on;
  return *this;
}

Tween& Tween::SetAutoKill(bool on) {
  if (auto c = Live()) c->autoKill = on;
  return *this;
}

Tween& Tween::SetRelative(bool on) {
  if (auto c = Live()) c->relative = on;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto c = Live()) c->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto c = Live()) c->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (auto c = Live()) c->onStepComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto c = Live()) c->onUpdate = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  // The local shared pointer keeps the core alive until the call ends, even if its owner lets go
  // of it meanwhile.
  auto c = Live();
  if (!c) return;
  if (complete) c->Complete();
  else c->Kill();
}

void Tween::Restart() {
  if (auto c = Live()) c->Restart();
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
  auto c = Live();
  return c && c->playing();
}

}  // namespace engine
