// Stand-in hero generator: reachable statically, holds the hero once there is one.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "game/battle/Player.hpp"

namespace game {

class PlayerGenerator : public engine::Component {
 public:
  static inline PlayerGenerator* Instance = nullptr;

  engine::Ref<Player> playerController;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
