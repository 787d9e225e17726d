// Places the one pooled hero at a spawn-point group and makes the main camera follow it.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/battle/Player.hpp"

namespace game {

class PlayerGenerator : public engine::Component {
 public:
  static inline PlayerGenerator* Instance = nullptr;

  engine::Ref<Player> playerController;
  engine::Ref<engine::GameObject> player;
  std::string playerName = "player";
  engine::Ref<engine::GameObject> mapPoints;  // group where the hero is placed
  bool start = false;                          // camera follow on

  ~PlayerGenerator() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Places and shows the hero (taken from the pool the first time) and starts the camera follow.
  void Begin();
  void StopUpdate();
};

}  // namespace game
