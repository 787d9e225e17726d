// Stand-in hero: the two calls the game core makes on it, until the hero lands.
#pragma once
#include "engine/core/Component.hpp"

namespace game {

class Player : public engine::Component {
 public:
  // Face tint by status (0: none).
  void ChangeFace(int face);
  // Redraws the hero's health bar.
  void UpdateBar();
};

}  // namespace game
