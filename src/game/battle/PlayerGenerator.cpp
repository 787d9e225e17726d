/*
 * Takes the hero from the object pool, places it at the spawn group and eases the main camera
 * after it. Begin does the placing and switches the follow on; until then, and after StopUpdate,
 * Update leaves the camera alone. Teardown clears Instance only while it still points at this
 * object, so a successor that has already registered is kept.
 */
#include "game/battle/PlayerGenerator.hpp"

#include "engine/render/Camera.hpp"
#include "game/battle/ObjectPool.hpp"

namespace game {

// A scene torn down without OnDestroy must not leave the static pointing at freed memory.
PlayerGenerator::~PlayerGenerator() {
  if (Instance == this) Instance = nullptr;
}

void PlayerGenerator::Awake() { Instance = this; }

void PlayerGenerator::Start() { Instance = this; }

void PlayerGenerator::OnDestroy() {
  if (ObjectPool::Instance) ObjectPool::Instance->Clear(playerName, ObjectPool::Instance->pools);
  if (Instance == this) Instance = nullptr;
}

void PlayerGenerator::Begin() {
  // The hero is fetched only while none is held, so a later Begin moves the same one.
  if (!player) {
    if (!ObjectPool::Instance) return;
    engine::GameObject* hero = ObjectPool::Instance->GetObject(playerName, ObjectPool::Instance->pools, false);
    player = hero;
    playerController = hero->GetComponent<Player>();
  }
  if (mapPoints) {
    const engine::Vector3 at = mapPoints->transform().position();
    if (playerController) playerController->PlaceAt(at);
    else player->transform().SetPosition(at);
  }
  player->SetActive(true);
  start = true;
}

void PlayerGenerator::StopUpdate() { start = false; }

void PlayerGenerator::Update() {
  engine::Camera* camera = engine::Camera::main();
  if (!start || !player || !camera) return;
  const engine::Vector3 aim = CameraAim(player->transform().position());
  engine::Vector3 at = camera->transform().position();
  // Closes a tenth of the gap per frame: 10 units become 9, then 8.1. The camera keeps its own z.
  at.x += (aim.x - at.x) * 0.1f;
  at.y += (aim.y - at.y) * 0.1f;
  camera->transform().SetPosition(at);
}

engine::Vector3 PlayerGenerator::CameraAim(engine::Vector3 hero) {
  constexpr float kHeroAboveCentre = 1.3f;
  return {hero.x, hero.y - kHeroAboveCentre, hero.z};
}

}  // namespace game
