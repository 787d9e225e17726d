// Base of the shapes that give an object a physical outline, solid or a trigger.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/physics/BodyLink.hpp"
#include "engine/physics/ColliderShape.hpp"

class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  Vector2 offset{};  // centre relative to the object, before scaling

  // The Rigidbody2D that carries this collider, or null while it sits on a static body of its own.
  Rigidbody2D* attachedRigidbody() const { return attached_; }

  // The outline for the object's lossy scale, in the object's own (body) space.
  virtual ColliderShape Shape(Vector2 scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* attached_ = nullptr;
  BodyLink ownBody_;  // the static body used when no Rigidbody2D carries the collider
  b2Fixture* fixture_ = nullptr;
  ColliderShape built_{};
  bool builtTrigger_ = false;
  int builtLayer_ = 0;
};

}  // namespace engine
