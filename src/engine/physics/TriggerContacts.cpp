/*
 * Turns Box2D sensor contacts into trigger calls on components. The contact callbacks only edit
 * the overlap list; Dispatch then copies that list and calls handlers from the copy, so a handler
 * that leads to Forget or EndContact cannot disturb the loop. The entered flag of an overlap
 * decides between an enter and a stay call.
 */
#include "engine/physics/TriggerContacts.hpp"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// A collider whose object is gone, inactive or whose collider was switched off gets no calls.
bool InPlay(const Ref<Collider2D>& c) { return c && c->isActiveAndEnabled(); }

// Calls the handler on every enabled component of target's object while both sides stay in play.
template <class Call>
void SendTo(const Ref<Collider2D>& target, const Ref<Collider2D>& other, Call call) {
  if (!InPlay(target) || !InPlay(other)) return;
  GameObject& object = target->gameObject();
  // A handler may change the component list, so the loop uses an index, reads the size afresh and
  // checks both sides again before each call.
  for (size_t i = 0; i < object.components().size(); ++i) {
    if (!InPlay(target) || !InPlay(other)) return;
    Component* c = object.components()[i].get();
    if (c->enabled()) call(*c, *other);
  }
}

}  // namespace

bool TriggerContacts::Overlap::Joins(const Collider2D* x, const Collider2D* y) const {
  return (a == x && b == y) || (a == y && b == x);
}

void TriggerContacts::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (!fa->IsSensor() && !fb->IsSensor()) return;
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  // The pair may arrive in either order. A second entry for a listed pair would send its handlers
  // a second enter call.
  bool known = std::any_of(overlaps_.begin(), overlaps_.end(), [&](const Overlap& o) { return o.Joins(a, b); });
  if (!known) overlaps_.push_back({a, b});
}

void TriggerContacts::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  std::erase_if(overlaps_, [&](const Overlap& o) { return o.Joins(a, b); });
}

// Overlaps hold raw pointers that Dispatch turns into Refs, so a dying collider must be forgotten
// before the next Dispatch.
void TriggerContacts::Forget(const Collider2D& collider) {
  std::erase_if(overlaps_, [&](const Overlap& o) { return o.a == &collider || o.b == &collider; });
}

void TriggerContacts::Dispatch() {
  struct Pending {
    Ref<Collider2D> a, b;
    bool enter;
  };
  std::vector<Pending> pending;
  pending.reserve(overlaps_.size());
  for (auto& o : overlaps_) {
    pending.push_back({Ref<Collider2D>(o.a), Ref<Collider2D>(o.b), !o.entered});
    // Set before any handler runs, so the next Dispatch sends stay for this pair.
    o.entered = true;
  }
  for (auto& p : pending) {
    auto call = [&](Component& c, Collider2D& other) {
      if (p.enter) c.OnTriggerEnter2D(other);
      else c.OnTriggerStay2D(other);
    };
    SendTo(p.a, p.b, call);
    SendTo(p.b, p.a, call);
  }
}

}  // namespace engine
