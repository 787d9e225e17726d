// Boots the real game headless through the harness (refused clock page, fixed time), optionally
// with a save record written first, and offers the hub's pieces.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/ui/PanelManager.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "support/GameHarness.hpp"

class HubFixture : public ::testing::Test {
 protected:
  // Boots; prepare edits the record, which is then saved and read by a second boot.
  void Boot(std::function<void(game::MainData&)> prepare = nullptr) {
    game.reset();
    game = std::make_unique<test::GameHarness>();
    game->Step(0.1);
    if (!prepare) return;
    prepare(Record());
    game::MainController::Instance->SaveData();
    game->Restart();
    game->Step(0.1);
  }
  // Presses the title's start button: the hub is created.
  void StartHub() {
    ASSERT_TRUE(game->Click("StartPanel/StartBtn").ok);
    game->Step(0.05);
    ASSERT_NE(hub(), nullptr);
  }
  // A level-30 hero past its starter weapon, with a worn sword strong enough to win its runs.
  static void MidGame(game::MainData& d) {
    d.guideType = 1;
    d.firstOpen = false;
    d.level = 30;
    game::ZhuangbeiData sword;
    sword.name = "Good_1_1";
    sword.id = "900";
    sword.star = 3;
    sword.shuxing[0] = 60;
    sword.shuxing[1] = 3000;
    sword.shuxing[2] = 500;
    sword.shuxing[3] = 20000;
    d.zhuangbeiList.push_back(sword);
    d.zhuangbeiAdd[0] = sword.id;
    d.hp = 20000;
  }
  game::MainPanel* hub() const { return engine::PanelManager::Get<game::MainPanel>(); }
  static game::MainData& Record() { return *game::MainController::Instance->mainData; }
  static std::optional<game::MainData> Saved() { return game::JsonFileSystem::LoadFromJson("mainData"); }

  std::unique_ptr<test::GameHarness> game;
};
