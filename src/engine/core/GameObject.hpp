// A named node of the scene: a Transform, a tag, an active flag and components.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Creates an object in the current scene, under parent (top level when null).
  static GameObject* New(std::string name, Transform* parent = nullptr);
  // An object by name: top-level first, then any active descendant; "a/b" walks children.
  static GameObject* Find(std::string_view path);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // physics layer, 0..15: which colliders meet (PhysicsWorld::IgnoreLayerCollision)
  bool CompareTag(std::string_view t) const { return tag == t; }

  // Swaps in a specialised transform (a RectTransform), keeping values, parent and children.
  void ReplaceTransform(std::unique_ptr<Transform> t);
  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene& scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable/OnDisable on this subtree at once; no effect when the flag does not change.
  void SetActive(bool active);
  bool destroyed() const { return !life_->object; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), HasOwnUpdate<T>);
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  const std::shared_ptr<Lifeline>& lifeline() const { return life_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  void Attach(std::unique_ptr<Component> c, bool updates);
  void RefreshHierarchy();
  void SetComponentEnabled(Component& c, bool on);
  // OnEnable (and a queued Start) or OnDisable for a component that goes live or stops.
  void Switch(Component& c, bool on);

  Scene& scene_;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<Lifeline> life_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

// Destroys the object and its subtree: detached at once, freed at the end of the frame.
void Destroy(GameObject* object);

template <class T>
Ref<T>::Ref(T* target) {
  if (!target) return;
  target_ = target;
  if constexpr (std::is_base_of_v<GameObject, T>) life_ = target->lifeline();
  else life_ = target->gameObject().lifeline();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto* child : transform_->children())
    if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto* child : transform_->children()) {
    auto more = child->gameObject().GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_.get(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace engine
