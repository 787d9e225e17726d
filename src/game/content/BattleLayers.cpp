/*
 * Switches off four collision pairs, 8-8, 8-0, 9-9 and 9-0, which leaves the pair 8-9 as it was.
 */
#include "game/content/BattleLayers.hpp"

#include "engine/physics/PhysicsWorld.hpp"

namespace game {

void BattleLayers::Install() {
  engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
  if (!world) return;
  constexpr int kDefault = 0;
  for (int layer : {Monster, Shot}) {
    world->IgnoreLayerCollision(layer, layer);
    world->IgnoreLayerCollision(layer, kDefault);
  }
}

}  // namespace game
