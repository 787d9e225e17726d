// The Box2D world on the engine's fixed step: syncs bodies with transforms and sends trigger calls.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/ColliderShape.hpp"
#include "engine/physics/TriggerContacts.hpp"

class b2World;
class b2Body;
struct b2Filter;

namespace engine {

class Rigidbody2D;
enum class RigidbodyType2D;
class Collider2D;
class Transform;

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world that components join when they are enabled; null when there is none.
  static PhysicsWorld* Current();

  Vector2 gravity{0, -9.81f};

  static constexpr int kLayers = 16;
  // Colliders on these two layers pass through each other unseen: no contact, no trigger calls.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);

  // Pushes moved transforms and body settings, steps Box2D, pulls moving bodies back into
  // their transforms, then sends the trigger calls collected during the step.
  void FixedUpdate(float fixedDelta) override;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  void Add(Rigidbody2D& rb);
  // reattach: colliders still in play move to static bodies of their own.
  void Remove(Rigidbody2D& rb, bool reattach);
  void Add(Collider2D& c);
  void Remove(Collider2D& c);

  b2Body* CreateBody(const Transform& t, RigidbodyType2D type);
  void Attach(Collider2D& c, b2Body* body);
  // A collider without a rigidbody sits on a static body of its own.
  void AttachOwnBody(Collider2D& c);
  void Detach(Collider2D& c);
  void DropDestroyed();
  void PushBody(Rigidbody2D& rb, float dt);
  void PushCollider(Collider2D& c);
  void Reshape(Collider2D& c, const ColliderShape& shape);
  void PullBody(Rigidbody2D& rb);
  b2Filter Filter(Collider2D& c);

  std::unique_ptr<b2World> world_;
  TriggerContacts contacts_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::array<uint16_t, kLayers> layerMasks_;  // per layer, the layers its colliders meet
  PhysicsWorld* previous_ = nullptr;
};

}  // namespace engine
