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

  // Where the camera heads for a hero at that position and facing (1: facing left, -1: right):
  // ahead of the hero by half its fighting distance, so that the hero and the monster it fights
  // stand in the middle of the field, clear of the hub's side columns.
  static engine::Vector3 CameraAim(engine::Vector3 hero, float facing);
};

}  // namespace game
