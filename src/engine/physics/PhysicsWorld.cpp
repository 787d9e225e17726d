/*
 * Mirrors enabled rigidbodies and colliders into a Box2D world and keeps both sides in step. Each
 * fixed step pushes transforms and settings into the bodies, simulates, writes the results back
 * and only then sends the trigger calls. A collider's fixture sits on the body of a Rigidbody2D on
 * the same object, or else on a static body of its own, and moves between the two as rigidbodies
 * come and go. The world holds plain pointers to the components, so each must be removed before it
 * dies. Values remembered from the last build or sync show what has changed since.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {
namespace {

// The newest living world, not owned; each world remembers the one it displaced.
PhysicsWorld* gCurrent = nullptr;
constexpr float kRadPerDeg = std::numbers::pi_v<float> / 180.f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D cannot build a shape of zero size; anything smaller is held at this.
constexpr float kMinExtent = 0.005f;
constexpr float kFriction = 0.4f;

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

b2Vec2 ToBox2D(Vector2 v) { return {v.x, v.y}; }
Vector2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::kLayers; }

// The layer must be 0 to 15 to fit Box2D's 16-bit filter fields: layer 3 gives 0x0008.
uint16_t LayerBit(int layer) { return static_cast<uint16_t>(1u << layer); }

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A non-finite pose would poison Box2D's broad phase, so such a move is refused.
void Place(b2Body& body, const Transform& t) {
  Vector2 p = t.position().xy();
  float angle = t.eulerZ() * kRadPerDeg;
  if (!Finite(p) || !std::isfinite(angle)) {
    Log::Warn("physics: '{}' was moved to a non-finite pose; its body stays", t.gameObject().name);
    return;
  }
  body.SetTransform(ToBox2D(p), angle);
}

Vector2 ScaleOf(const Transform& t) { return t.lossyScale().xy(); }

void FillBox(b2PolygonShape& box, const ColliderShape& s) {
  box.SetAsBox(std::max(s.halfExtents.x, kMinExtent), std::max(s.halfExtents.y, kMinExtent), ToBox2D(s.center), 0);
}

void FillCircle(b2CircleShape& circle, const ColliderShape& s) {
  circle.m_p = ToBox2D(s.center);
  circle.m_radius = std::max(s.radius, kMinExtent);
}

// Every dynamic body weighs one unit, whatever its outline: Box2D would weigh it by area and
// leave a body without fixtures weightless, so that gravity would not pull it.
void NormalizeMass(b2Body& body) {
  // Only dynamic bodies have a mass in Box2D.
  if (body.GetType() != b2_dynamicBody) return;
  // Recomputes mass from the fixtures, because an earlier SetMassData still holds the normalized
  // values.
  body.ResetMassData();
  b2MassData mass;
  body.GetMassData(&mass);
  if (mass.mass > 0) {
    // Inertia shrinks with the mass, so the outline still governs turning: mass 4 with inertia 8
    // becomes mass 1 with inertia 2.
    mass.I /= mass.mass;
  } else {
    mass.center = {0, 0};
    mass.I = 0;
  }
  mass.mass = 1;
  body.SetMassData(&mass);
}

}  // namespace

// gravity is declared ahead of world_, so its default is already set when it is read here.
PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(ToBox2D(gravity))), previous_(gCurrent) {
  // At first every layer meets every layer.
  layerMasks_.fill(0xFFFF);
  world_->SetContactListener(&contacts_);
  // Few bodies, and code moves many of them directly: sleeping would only freeze contacts.
  world_->SetAllowSleeping(false);
  gCurrent = this;
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive the world; with these pointers cleared, their destructors and OnDisable
  // skip the removal.
  for (auto* rb : bodies_) {
    rb->world_ = nullptr;
    rb->link_.body = nullptr;
  }
  for (auto* c : colliders_) {
    c->world_ = nullptr;
    c->attached_ = nullptr;
    c->fixture_ = nullptr;
    c->ownBody_.body = nullptr;
  }
  world_.reset();  // before the listener it points to goes
  if (gCurrent == this) gCurrent = previous_;
}

PhysicsWorld* PhysicsWorld::Current() { return gCurrent; }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Log::Warn("physics: no layer pair {} and {}; layers run 0 to {}", a, b, kLayers - 1);
    return;
  }
  // Changes one direction only, so it runs for both orders of the pair. Ignoring layer 2 turns
  // 0xFFFF into 0xFFFB.
  auto set = [&](int layer, int other) {
    if (ignore) layerMasks_[layer] &= static_cast<uint16_t>(~LayerBit(other));
    else layerMasks_[layer] |= LayerBit(other);
  };
  set(a, b);
  set(b, a);
  // Fixtures hold a copy of their filter, so existing ones must be given the new masks.
  for (auto* c : colliders_)
    if (c->fixture_) c->fixture_->SetFilterData(Filter(*c));
}

// Box2D pairs two fixtures only when each one's mask holds the other's layer bit.
b2Filter PhysicsWorld::Filter(Collider2D& c) {
  const int layer = c.gameObject().layer;
  // builtLayer_ keeps the layer as asked for, even a bad one, so the warning comes once per change
  // rather than on each call.
  if (!ValidLayer(layer) && layer != c.builtLayer_)
    Log::Warn("physics: '{}' is on layer {}, which does not exist; it meets as layer 0", c.gameObject().name, layer);
  c.builtLayer_ = layer;
  const int used = ValidLayer(layer) ? layer : 0;
  b2Filter filter;
  filter.categoryBits = LayerBit(used);
  filter.maskBits = layerMasks_[used];
  return filter;
}

b2Body* PhysicsWorld::CreateBody(const Transform& t, RigidbodyType2D type) {
  b2BodyDef def;
  def.type = ToBox2D(type);
  def.position = ToBox2D(t.position().xy());
  def.angle = t.eulerZ() * kRadPerDeg;
  return world_->CreateBody(&def);
}

void PhysicsWorld::Add(Rigidbody2D& rb) {
  if (rb.world_) return;
  rb.world_ = this;
  bodies_.push_back(&rb);
  b2Body* body = CreateBody(rb.transform(), rb.bodyType);
  body->SetGravityScale(rb.gravityScale);
  body->SetFixedRotation(rb.freezeRotation);
  body->SetLinearVelocity(ToBox2D(rb.velocity));
  NormalizeMass(*body);
  rb.link_.body = body;
  // The body was just built from this pose, so the next step must not take it for a move.
  rb.link_.Remember(rb.transform());
  for (auto* c : colliders_) {
    if (&c->gameObject() != &rb.gameObject() || c->attached_) continue;
    // Takes the collider off its own static body. Detach also clears attached_, so that is set
    // afterwards.
    Detach(*c);
    c->attached_ = &rb;
    Attach(*c, body);
  }
}

void PhysicsWorld::Remove(Rigidbody2D& rb, bool reattach) {
  if (!rb.world_) return;
  // Collected up front, because Detach clears the attached_ that the search relies on.
  std::vector<Collider2D*> carried;
  for (auto* c : colliders_)
    if (c->attached_ == &rb) carried.push_back(c);
  // Must precede DestroyBody, which frees the body's fixtures and would leave fixture_ dangling.
  for (auto* c : carried) Detach(*c);
  world_->DestroyBody(rb.link_.body);
  rb.link_.body = nullptr;
  rb.world_ = nullptr;
  rb.pendingMove_.reset();
  rb.moving_ = false;
  std::erase(bodies_, &rb);
  if (!reattach) return;
  for (auto* c : carried)
    if (c->isActiveAndEnabled()) AttachOwnBody(*c);
}

void PhysicsWorld::Add(Collider2D& c) {
  if (c.world_) return;
  c.world_ = this;
  colliders_.push_back(&c);
  auto rb = std::find_if(bodies_.begin(), bodies_.end(),
                         [&](Rigidbody2D* b) { return &b->gameObject() == &c.gameObject(); });
  if (rb != bodies_.end()) {
    c.attached_ = *rb;
    Attach(c, (*rb)->link_.body);
    return;
  }
  AttachOwnBody(c);
}

void PhysicsWorld::AttachOwnBody(Collider2D& c) {
  c.ownBody_.body = CreateBody(c.transform(), RigidbodyType2D::Static);
  c.ownBody_.Remember(c.transform());
  Attach(c, c.ownBody_.body);
}

void PhysicsWorld::Remove(Collider2D& c) {
  if (!c.world_) return;
  Detach(c);
  std::erase(colliders_, &c);
  c.world_ = nullptr;
}

void PhysicsWorld::Attach(Collider2D& c, b2Body* body) {
  ColliderShape shape = c.Shape(ScaleOf(c.transform()));
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (shape.kind == ColliderShape::Kind::Box) {
    FillBox(box, shape);
    def.shape = &box;
  } else {
    FillCircle(circle, shape);
    def.shape = &circle;
  }
  // Any equal positive density will do: NormalizeMass scales the total back to one.
  def.density = 1;
  def.friction = kFriction;
  def.isSensor = c.isTrigger;
  // Ties the fixture to its collider by address, so Detach has to destroy the fixture before the
  // collider goes.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  def.filter = Filter(c);
  // Box2D clones the shape, so the local box and circle may end with this call.
  c.fixture_ = body->CreateFixture(&def);
  NormalizeMass(*body);
  // PushCollider compares against these to see whether the fixture is out of date.
  c.built_ = shape;
  c.builtTrigger_ = c.isTrigger;
}

void PhysicsWorld::Detach(Collider2D& c) {
  if (c.fixture_) {
    // Fetched first, as the fixture is gone after the next line.
    b2Body* body = c.fixture_->GetBody();
    body->DestroyFixture(c.fixture_);
    NormalizeMass(*body);
  }
  c.fixture_ = nullptr;
  if (c.ownBody_.body) world_->DestroyBody(c.ownBody_.body);
  c.ownBody_.body = nullptr;
  c.attached_ = nullptr;
  // Destroying a fixture makes Box2D report the end of its touching contacts to the listener, so
  // Forget comes after that.
  contacts_.Forget(c);
}

// Objects destroyed since the last step are detached from the scene but keep their components
// until the frame ends; they leave the world now so they neither move nor touch anything.
void PhysicsWorld::DropDestroyed() {
  // Works on a copy, since Remove erases from the list itself.
  auto colliders = colliders_;
  for (auto* c : colliders)
    if (c->gameObject().destroyed()) Remove(*c);
  auto bodies = bodies_;
  for (auto* rb : bodies)
    if (rb->gameObject().destroyed()) Remove(*rb, false);
}

void PhysicsWorld::PushBody(Rigidbody2D& rb, float dt) {
  b2Body& body = *rb.link_.body;
  Transform& t = rb.transform();
  b2BodyType type = ToBox2D(rb.bodyType);
  if (body.GetType() != type || body.IsFixedRotation() != rb.freezeRotation) {
    // Both setters recompute the mass from the fixtures, so it has to be normalized again.
    body.SetType(type);
    body.SetFixedRotation(rb.freezeRotation);
    NormalizeMass(body);
  }
  body.SetGravityScale(rb.gravityScale);
  // A pose set by code wins over the simulated one, and is applied before a pending move is
  // measured from the body's position.
  if (rb.link_.MovedSince(t)) Place(body, t);
  rb.moving_ = false;
  if (rb.pendingMove_) {
    Vector2 target = *rb.pendingMove_;
    rb.pendingMove_.reset();
    if (!Finite(target)) {
      Log::Warn("physics: '{}' was asked to move to a non-finite point", t.gameObject().name);
    } else if (type == b2_kinematicBody) {
      // The speed that covers the gap in one step: from x 1 to 1.1 in 0.02 s is 5 units per
      // second.
      rb.moveVelocity_ = (target - FromBox2D(body.GetPosition())) / dt;
      rb.moving_ = true;
    } else {
      // Placed, then simulated: a velocity would be eaten by friction on the ground.
      t.SetPosition({target.x, target.y, t.position().z});
      Place(body, t);
      rb.link_.Remember(t);
    }
  }
  body.SetLinearVelocity(ToBox2D(rb.moving_ ? rb.moveVelocity_ : rb.velocity));
}

void PhysicsWorld::PushCollider(Collider2D& c) {
  if (!c.fixture_) return;
  if (c.gameObject().layer != c.builtLayer_) c.fixture_->SetFilterData(Filter(c));
  if (c.ownBody_.body && c.ownBody_.MovedSince(c.transform())) {
    Place(*c.ownBody_.body, c.transform());
    c.ownBody_.Remember(c.transform());
  }
  // Recomputed each step, so changes to size, offset, radius or scale need no notice from the code
  // that makes them.
  ColliderShape shape = c.Shape(ScaleOf(c.transform()));
  // Box2D cannot swap a fixture's shape type, so this case builds a new fixture and its overlaps
  // start afresh.
  if (c.isTrigger != c.builtTrigger_ || shape.kind != c.built_.kind) {
    b2Body* body = c.fixture_->GetBody();
    body->DestroyFixture(c.fixture_);
    contacts_.Forget(c);
    Attach(c, body);
  } else if (shape != c.built_) {
    Reshape(c, shape);
  }
}

// Resizes the fixture in place, so overlaps it is part of go on rather than begin again
// (a monster turning round flips its scale every few steps).
void PhysicsWorld::Reshape(Collider2D& c, const ColliderShape& shape) {
  b2Shape* s = c.fixture_->GetShape();
  // The casts rely on PushCollider calling this only when the kind is unchanged.
  if (shape.kind == ColliderShape::Kind::Box) FillBox(*static_cast<b2PolygonShape*>(s), shape);
  else FillCircle(*static_cast<b2CircleShape*>(s), shape);
  c.built_ = shape;
  b2Body* body = c.fixture_->GetBody();
  NormalizeMass(*body);
  body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes its broad-phase boxes
}

void PhysicsWorld::PullBody(Rigidbody2D& rb) {
  b2Body& body = *rb.link_.body;
  Transform& t = rb.transform();
  // A static body never moves in the step, so its transform stays the source of the pose.
  if (body.GetType() != b2_staticBody) {
    b2Vec2 p = body.GetPosition();
    t.SetPosition({p.x, p.y, t.position().z});
    if (!rb.freezeRotation) t.SetEulerZ(body.GetAngle() / kRadPerDeg);
    // A kinematic move only borrows the velocity for one step.
    if (!rb.moving_) rb.velocity = FromBox2D(body.GetLinearVelocity());
  }
  rb.moving_ = false;
  // Records the pose just written, so the next PushBody does not mistake it for a move by code.
  rb.link_.Remember(t);
}

void PhysicsWorld::FixedUpdate(float fixedDelta) {
  // PushBody divides by the step, so zero must not get through.
  if (fixedDelta <= 0) return;
  DropDestroyed();
  world_->SetGravity(ToBox2D(gravity));
  // Bodies go first, because Reshape refreshes a fixture at its body's current position.
  for (auto* rb : bodies_) PushBody(*rb, fixedDelta);
  for (auto* c : colliders_) PushCollider(*c);
  world_->Step(fixedDelta, kVelocityIterations, kPositionIterations);
  for (auto* rb : bodies_) PullBody(*rb);
  // Runs after the step and the loops, when Box2D is unlocked and transforms are current, so
  // handlers may add or remove components.
  contacts_.Dispatch();
}

}  // namespace engine
