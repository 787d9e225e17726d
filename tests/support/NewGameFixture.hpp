// A new game started through the title and the starter weapon screen, the hub open behind them.
#pragma once
#include <gtest/gtest.h>

#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "support/GameHarness.hpp"

class NewGameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.Step(0.5);
    ASSERT_TRUE(game_.Click("StartPanel/StartBtn").ok);
    game_.Step(0.5);
    ASSERT_TRUE(game_.Click("WeaponPanel/ZEnterBtn").ok);
    game_.Step(0.5);
  }
  game::MainData& record() { return *game::MainController::Instance->mainData; }
  game::MainPanel& hub() { return *game::MainController::Instance->mainPanel; }

  test::GameHarness game_;
};
