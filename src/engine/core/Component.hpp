// Base of every behaviour attached to a GameObject; the engine calls its lifecycle hooks.
#pragma once
#include <functional>
#include <type_traits>

#include "engine/core/Routine.hpp"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  // An enabled component of an active object gets Start, Update and trigger calls.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}

  // Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle& handle);
  void StopAllCoroutines();
  // Runs fn after the given scaled seconds unless this object is destroyed first.
  void Invoke(float seconds, std::function<void()> fn);
  void CancelInvoke();

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
};

// True when T, or a class between it and Component, defines Update; the scene visits no others.
template <class T>
constexpr bool HasOwnUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;

}  // namespace engine
