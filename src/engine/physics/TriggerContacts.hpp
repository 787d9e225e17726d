// Trigger overlaps recorded during a Box2D step and delivered as enter/stay calls after it.
#pragma once
#include <box2d/b2_world_callbacks.h>

#include <vector>

namespace engine {

class Collider2D;

class TriggerContacts : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Drops every overlap of a collider that left the world.
  void Forget(const Collider2D& collider);
  // Sends OnTriggerEnter2D for overlaps new since the last call and OnTriggerStay2D for older
  // ones, to every enabled component of both objects. Handlers may deactivate or destroy anything.
  void Dispatch();

 private:
  struct Overlap {
    Collider2D* a;
    Collider2D* b;
    bool entered = false;
    // Whether this is the overlap of x and y, in either order.
    bool Joins(const Collider2D* x, const Collider2D* y) const;
  };
  std::vector<Overlap> overlaps_;  // in the order they began, so dispatch order is repeatable
};

}  // namespace engine
