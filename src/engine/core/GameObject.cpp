/*
 * Keeps the active state of objects in step with the callbacks of their components, and carries
 * lookup by path and the swap of transforms. SetActive and reparenting lead to RefreshHierarchy,
 * which recomputes the cached state, tells the enabled components and goes down to the children.
 * Attach and SetComponentEnabled reach the same Switch for a single component, so OnEnable is
 * followed by a queued Start on each of these routes. Storage and freeing belong to the Scene.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Scene.hpp"

namespace engine {

GameObject::GameObject(Scene& scene, std::string n)
    : name(std::move(n)), scene_(scene), transform_(std::make_unique<Transform>(*this)),
      life_(std::make_shared<Lifeline>(Lifeline{this})) {}

GameObject::~GameObject() { life_->object = nullptr; }

GameObject* GameObject::New(std::string name, Transform* parent) {
  return Scene::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view path) {
  auto& scene = Scene::Current();
  size_t slash = path.find('/');
  // Without a slash, substr(0, npos) takes the whole path as the first name.
  std::string_view first = path.substr(0, slash);
  GameObject* root = scene.FindRoot(first);
  // Top-level names win even when inactive; deeper matches count only if active. Each root yields
  // just its first match, so an inactive one hides later namesakes under that root.
  if (!root) {
    for (auto* r : scene.roots()) {
      if (!r->gameObject().activeInHierarchy()) continue;
      if (auto* t = r->FindDeep(first); t && t->gameObject().activeInHierarchy()) {
        root = &t->gameObject();
        break;
      }
    }
  }
  if (!root || slash == std::string_view::npos) return root;
  Transform* t = root->transform().Find(path.substr(slash + 1));
  return t ? &t->gameObject() : nullptr;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
  Transform& old = *transform_;
  t->localPosition = old.localPosition;
  t->localEulerZ = old.localEulerZ;
  t->localScale = old.localScale;
  t->parent_ = old.parent_;
  t->children_ = std::move(old.children_);
  for (auto* c : t->children_) c->parent_ = t.get();
  // The list is chosen by old's parent and still points at old, so the slot is patched in place,
  // which keeps the sibling order. The old transform must live until then; the assignment below
  // frees it.
  auto& siblings = old.Siblings();
  for (auto*& s : siblings)
    if (s == &old) s = t.get();
  transform_ = std::move(t);
}

void GameObject::Attach(std::unique_ptr<Component> c, bool updates) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  if (updates) scene_.RegisterUpdate(raw);
  // Awake runs even on an inactive object and may change flags or destroy the object, hence the
  // fresh checks before OnEnable.
  raw->Awake();
  if (activeInHierarchy_ && raw->enabled_ && !destroyed()) Switch(*raw, true);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshHierarchy();
}

// Brings the cached hierarchy state in line with the flags of this object and its parents,
// calling OnEnable/OnDisable where it changes. Handlers may change flags again: each step
// re-reads them, so nothing is called twice for one change.
void GameObject::RefreshHierarchy() {
  Transform* parent = transform_->parent();
  bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_) && !destroyed();
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    if (!now) scene_.StopRoutinesOf(*this);
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!c->enabled_) continue;
      Switch(*c, now);
      if (activeInHierarchy_ != now) return;  // a handler flipped us back; its call finished the job
    }
  }
  // Works on a copy, because handlers may reparent children; the parent check skips those that
  // have moved away.
  auto children = transform_->children();
  for (auto* child : children)
    if (child->parent() == transform_.get()) child->gameObject().RefreshHierarchy();
}

void GameObject::SetComponentEnabled(Component& c, bool on) {
  if (c.enabled_ == on) return;
  c.enabled_ = on;
  // On an inactive object only the flag is stored; RefreshHierarchy reads it when the object
  // becomes active.
  if (activeInHierarchy_) Switch(c, on);
}

void GameObject::Switch(Component& c, bool on) {
  if (on) {
    c.OnEnable();
    scene_.QueueStart(&c);
  } else {
    c.OnDisable();
  }
}

void Destroy(GameObject* object) {
  if (object) object->scene().Destroy(object);
}

}  // namespace engine
