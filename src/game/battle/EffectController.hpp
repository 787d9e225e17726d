// Hit data of a hero projectile or effect: hits it may still deal and its element colour.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace game {

class EffectController : public engine::Component {
 public:
  int durability = 2;
  engine::Color color{15 / 255.f, 132 / 255.f, 80 / 255.f, 1};

  // A returned projectile stops its own movement.
  void OnDisable() override;
};

}  // namespace game
