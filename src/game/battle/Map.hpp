// Marks a map object and lists its spawn-point groups: the group's own position places the hero,
// its children 1 and 0 are the spawner's two places.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"

namespace game {

class Map : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> playerPointList;
};

}  // namespace game
