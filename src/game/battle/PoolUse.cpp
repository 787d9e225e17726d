/*
 * A ticket saves the object's activation count when it is made, and stays current while the object
 * is active and the live count still equals the saved one.
 */
#include "game/battle/PoolUse.hpp"

namespace game {

PoolUse& PoolUse::Of(engine::GameObject& object) {
  if (auto* counter = object.GetComponent<PoolUse>()) return *counter;
  PoolUse* counter = object.AddComponent<PoolUse>();
  // Assigned rather than incremented, so a counter added to an active object starts at 1 whether
  // or not adding it ran OnEnable.
  counter->use = object.activeSelf() ? 1 : 0;
  return *counter;
}

PoolUse::Ticket::Ticket(engine::GameObject& object) : object_(&object), use_(Of(object).use) {}

bool PoolUse::Ticket::Current() const {
  engine::GameObject* object = object_.get();
  return object && object->activeSelf() && Of(*object).use == use_;
}

}  // namespace game
