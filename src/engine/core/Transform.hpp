// Position, rotation about z and scale of a GameObject, relative to its parent; owns sibling order.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  virtual ~Transform() = default;

  GameObject& gameObject() const { return owner_; }

  Vector3 localPosition{};
  float localEulerZ = 0;  // degrees, unbounded
  Vector3 localScale{1, 1, 1};

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float eulerZ() const;  // world rotation in degrees
  void SetEulerZ(float worldDegrees);
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  // Moves under a new parent (nullptr: top level), at the end of its children.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Direct children by name, one per "/"-separated segment.
  Transform* Find(std::string_view path) const;
  // Any descendant with that name, depth first.
  Transform* FindDeep(std::string_view name) const;
  bool IsChildOf(const Transform& other) const;

 private:
  friend class GameObject;
  friend class Scene;
  std::vector<Transform*>& Siblings() const;
  void Detach();
  void AttachTo(Transform* parent);

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
