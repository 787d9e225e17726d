/*
 * Forwards a component's requests to its owning object and that object's scene, which takes
 * routines and delayed calls together with the component that asked. owner_ is still null while a
 * derived constructor runs, so calls that go through it have to wait until the component is
 * attached.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool on) { owner_->SetComponentEnabled(*this, on); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  return owner_->scene().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllCoroutines() { owner_->scene().StopRoutinesOf(*this); }

void Component::Invoke(float seconds, std::function<void()> fn) {
  owner_->scene().AddInvoke(*this, seconds, std::move(fn));
}

void Component::CancelInvoke() { owner_->scene().CancelInvokes(*this); }

}  // namespace engine
