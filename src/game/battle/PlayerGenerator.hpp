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

  // Half the height of the battle view in world units: wide enough that a boss at the hero's
  // reach, on either side, stands between the hub's side columns.
  static constexpr float kViewSize = 6.5f;
  // Where the camera heads for a hero at that position: on the hero, which monsters come at from
  // both sides, and low enough that the hero stands between the top bar and the task strip.
  static engine::Vector3 CameraAim(engine::Vector3 hero);
};

}  // namespace game
