// A small battle field for tests: engine with physics and tweens, the UI root, a controller with a
// fresh record (not started), the pool, the spawner and a bare hero standing at the origin.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/content/BattleTemplates.hpp"
#include "game/core/MainController.hpp"

namespace battle_test {

class BattleFixture : public ::testing::Test {
 protected:
  BattleFixture() {
    engine.AddSystem(&physics);
    engine.AddSystem(&tweens);
    engine::Canvas::CreateRoot();
    game::BattleTemplates::Install();
    engine::GameObject* controller = engine::GameObject::New("MainController");
    mc = controller->AddComponent<game::MainController>();
    mc->SetEnabled(false);  // no start-up: the test sets the record up itself
    mc->mainData = std::make_unique<game::MainData>();
    mc->canvas = engine::GameObject::Find("UIRoot");
    pool = engine::GameObject::New("ObjectPool")->AddComponent<game::ObjectPool>();
    spawner = engine::GameObject::New("MonsterGenerator")->AddComponent<game::MonsterGenerator>();
    heroes = engine::GameObject::New("PlayerGenerator")->AddComponent<game::PlayerGenerator>();
    hero = engine::GameObject::New("player", &pool->transform());
    auto* player = hero->AddComponent<game::Player>();
    player->SetEnabled(false);
    heroes->player = hero;
    heroes->playerController = player;
  }
  ~BattleFixture() override { engine::PanelManager::CloseAll(); }

  game::MainData& d() { return *mc->mainData; }
  // Two spawn points six units either side of the origin and the regulars m1 and m2.
  void PlaceSpawnPoints() {
    engine::GameObject* group = engine::GameObject::New("group");
    engine::GameObject::New("0", &group->transform())->transform().localPosition = {6, 0, 0};
    engine::GameObject::New("1", &group->transform())->transform().localPosition = {-6, 0, 0};
    spawner->mapPoints = group;
    spawner->monsterName1 = "m1";
    spawner->monsterName2 = "m2";
  }
  void Run(float seconds) { engine.Step(seconds); }

  engine::Engine engine;
  engine::PhysicsWorld physics;
  engine::TweenManager tweens;
  game::MainController* mc = nullptr;
  game::ObjectPool* pool = nullptr;
  game::MonsterGenerator* spawner = nullptr;
  game::PlayerGenerator* heroes = nullptr;
  engine::GameObject* hero = nullptr;
};

}  // namespace battle_test
