/*
 * Compares poses exactly, depth included, so a change in z alone also counts as a move.
 */
#include "engine/physics/BodyLink.hpp"

#include "engine/core/Transform.hpp"

namespace engine {

bool BodyLink::MovedSince(const Transform& t) const {
  return t.position() != syncedPosition || t.eulerZ() != syncedEulerZ;
}

void BodyLink::Remember(const Transform& t) {
  syncedPosition = t.position();
  syncedEulerZ = t.eulerZ();
}

}  // namespace engine
