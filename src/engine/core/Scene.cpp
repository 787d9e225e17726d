/*
 * Owns the objects and drives their callbacks through the frame steps. New components wait in
 * pendingStart_ until RunStarts, and only started ones get updates. Routines and delayed callbacks
 * hold the lifeline of their owner's object, so they notice its destruction by themselves. Destroy
 * only detaches and marks a subtree; the memory stays valid until FreeDestroyed, so the other
 * steps can still test the pointers they hold.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {
namespace {
Scene* gCurrent = nullptr;
}

// Scenes nest like a stack: the destructor restores the previous one, so they must end in reverse
// order of creation.
Scene::Scene() : previous_(gCurrent) { gCurrent = this; }

Scene::~Scene() {
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  invokes_.clear();
  // Every lifeline is cleared before the first object is freed, so a Ref used in a destructor
  // reads null instead of a freed neighbour.
  for (auto& o : objects_) o->life_->object = nullptr;
  objects_.clear();
  gCurrent = previous_;
}

Scene& Scene::Current() { return *gCurrent; }
bool Scene::HasCurrent() { return gCurrent != nullptr; }

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* o = objects_.back().get();
  o->transform_->AttachTo(parent);
  // A new object counts as active by default, so the parent's state is copied here. It has no
  // components yet, hence no callbacks.
  if (parent) o->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  return o;
}

GameObject* Scene::FindRoot(std::string_view name) const {
  for (auto* r : roots_)
    if (r->gameObject().name == name) return &r->gameObject();
  return nullptr;
}

void Scene::DestroySubtree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (auto* c : object->transform_->children()) DestroySubtree(&c->gameObject(), out);
}

void Scene::Destroy(GameObject* object) {
  if (object->destroyed()) return;
  // Only the top of the subtree is unlinked; the links below it stay, and DestroySubtree follows
  // them.
  object->transform_->Detach();
  std::vector<GameObject*> subtree;
  DestroySubtree(object, subtree);
  for (auto* o : subtree) {
    // Must come before the lifeline is cleared, because routines are matched through life->object.
    StopRoutinesOf(*o);
    o->life_->object = nullptr;
    doomed_.push_back(o);
  }
}

void Scene::RegisterUpdate(Component* c) { updaters_.push_back(c); }

void Scene::QueueStart(Component* c) {
  if (!c->started_) pendingStart_.push_back(c);
}

void Scene::RunStarts() {
  // Starts queued by a running Start land in the emptied list and wait for the next pass.
  auto pending = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto* c : pending) {
    if (c->started_ || c->gameObject().destroyed()) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again when it is enabled
    c->started_ = true;
    c->Start();
  }
}

void Scene::RunUpdates() {
  // The count is fixed up front, so components registered during an Update are first visited in
  // the next pass.
  size_t n = updaters_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updaters_[i];
    if (!c->started_ || c->gameObject().destroyed() || !c->isActiveAndEnabled()) continue;
    c->Update();
  }
}

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine) {
  auto h = routine.Release();
  if (!h) return {};
  RoutineHandle handle{h.promise().state};
  if (!owner.gameObject().activeInHierarchy() || owner.gameObject().destroyed()) {
    Log::Warn("routine not started: '{}' is inactive", owner.gameObject().name);
    h.destroy();
    return {};
  }
  AdoptRoutine(&owner, h);
  return handle;
}

void Scene::AdoptRoutine(Component* owner, Routine::Handle h) {
  h.promise().owner = owner;
  // Without an owner the lifeline is empty, and Resume ends the routine before it runs.
  auto life = owner ? owner->gameObject().lifeline() : std::make_shared<Lifeline>(Lifeline{nullptr});
  routines_.push_back({h, owner, life});
  // Runs the routine at once up to its first wait, inside the caller's call.
  Resume(routines_.back());
}

// Runs one routine up to its next wait if its wait is over; frees it when finished or stopped.
void Scene::Resume(RunningRoutine& r) {
  Routine::Handle h = r.handle;
  auto& p = h.promise();
  // A child ends with its parent: either the parent's state went away with its frame, or it was
  // marked stopped.
  bool orphaned = p.hasParent && (p.parent.expired() || p.parent.lock()->stopped);
  if (!r.life->object || p.state->stopped || orphaned) {
    p.state->stopped = true;
    h.destroy();
    r.handle = {};
    return;
  }
  if (p.ready && !p.ready()) return;
  // Cleared before resuming, since the body stores its next wait in the same field.
  p.ready = {};
  h.resume();  // may add routines: r must not be used after this line
  if (h.done()) {
    p.state->done = true;
    // Looked up by handle, because the entry may have moved when the vector grew.
    for (auto& rr : routines_)
      if (rr.handle == h) rr.handle = {};
    h.destroy();
  }
}

void Scene::RunRoutines() {
  // The size is read again each turn, so routines added meanwhile are visited too. Finished slots
  // are erased only after the loop, which keeps the indices valid.
  for (size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i].handle) Resume(routines_[i]);
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

void Scene::StopRoutinesOf(const GameObject& object) {
  // Only marks the routine; the frame is freed by a later Resume. The caller may be that very
  // routine, and a running coroutine must not be destroyed.
  for (auto& r : routines_)
    if (r.handle && r.life->object == &object) r.handle.promise().state->stopped = true;
}

void Scene::StopRoutinesOf(const Component& owner) {
  for (auto& r : routines_)
    if (r.handle && r.owner == &owner) r.handle.promise().state->stopped = true;
}

void Scene::AddInvoke(Component& owner, float seconds, std::function<void()> fn) {
  invokes_.push_back({Time::time + seconds, &owner, owner.gameObject().lifeline(), std::move(fn)});
}

void Scene::CancelInvokes(const Component& owner) {
  std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.owner == &owner; });
}

void Scene::RunInvokes() {
  // Due callbacks are collected first and run after the erase, as they may add or cancel invokes
  // themselves. One added with zero delay waits for the next pass.
  std::vector<std::function<void()>> due;
  std::erase_if(invokes_, [&](PendingInvoke& p) {
    if (!p.life->object) return true;
    if (Time::time < p.due - 1e-9) return false;
    due.push_back(std::move(p.fn));
    return true;
  });
  for (auto& fn : due) fn();
}

void Scene::FreeDestroyed() {
  if (doomed_.empty()) return;
  // Objects destroyed by the handlers below go into the emptied list and are freed in the next
  // call.
  auto doomed = std::move(doomed_);
  doomed_.clear();
  // All OnDisable calls come before the first OnDestroy, while the whole batch is still in memory.
  for (auto* o : doomed)
    for (auto& c : o->components_)
      if (o->activeInHierarchy_ && c->enabled_) c->OnDisable();
  for (auto* o : doomed)
    for (auto& c : o->components_) c->OnDestroy();
  std::unordered_set<const GameObject*> gone(doomed.begin(), doomed.end());
  // These lists are purged before objects_, because the test reads owner_ from components that are
  // freed along with their objects.
  std::erase_if(updaters_, [&](Component* c) { return gone.contains(c->owner_); });
  std::erase_if(pendingStart_, [&](Component* c) { return gone.contains(c->owner_); });
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return gone.contains(o.get()); });
}

}  // namespace engine
