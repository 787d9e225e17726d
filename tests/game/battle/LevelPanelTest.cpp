// The floor-info dialog: its lines in every mode, and its floor moves with and without the no-ads
// entitlement.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/battle/LevelPanel.hpp"
#include "support/AdServiceFixture.hpp"

namespace {

class LevelPanelTest : public AdServiceFixture {
 protected:
  // Opens the panel by its main-panel button and steps 0.4 s before looking it up. A failed click
  // is only recorded, so the returned pointer can still be null and callers have to check it
  // before use.
  game::LevelPanel* Open() {
    EXPECT_TRUE(game->Click("MainPanel/ChengjiuBtn").ok);
    game->Step(0.4);
    return engine::PanelManager::Get<game::LevelPanel>();
  }
  static game::MainController& Controller() { return *game::MainController::Instance; }
};

TEST_F(LevelPanelTest, ShowsTheFloorOrTheRunInProgress) {
  struct Case {
    int mode, floor;
    const char* line1;
    const char* line2;
    bool leaveFight;
  };
  // The floor shapes the text only in mode -1. Floor 201 names monsters 3 and 4, not 201 and 202,
  // so the monster numbers start over somewhere below it. Beast modes 100 and 103 share one text,
  // and they alone expect the leave button.
  for (Case c : {Case{-1, 7, "目前7层", "怪物编号7\n怪物编号8\n受到伤害降低10%", false},
                 Case{-1, 201, "目前201层", "怪物编号3\n怪物编号4\n受到法杖伤害降低30%", false},
                 Case{0, 7, "Boss副本", "副本进行中", false}, Case{1, 7, "经验副本", "副本进行中", false},
                 Case{2, 7, "金币副本", "副本进行中", false}, Case{3, 7, "钻石副本", "副本进行中", false},
                 Case{4, 7, "洗练副本", "副本进行中", false}, Case{10, 7, "诡异秘境", "双生子进行中", false},
                 Case{11, 7, "诡异秘境", "大爆发进行中", false}, Case{12, 7, "诡异秘境", "飞鸟丛进行中", false},
                 Case{13, 7, "诡异秘境", "四罪恶进行中", false}, Case{100, 7, "压制异兽", "进行中", true},
                 Case{103, 7, "压制异兽", "进行中", true}}) {
    SCOPED_TRACE(c.mode);
    // Mode and floor have to be set before the panel opens, as nothing here refreshes it
    // afterwards.
    Controller().mapNumber = game::GameMode{c.mode};
    Record().gameLevel = c.floor;
    game::LevelPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(game->Text("LevelPanel/Message1Text"), c.line1);
    EXPECT_EQ(game->Text("LevelPanel/Message2Text"), c.line2);
    EXPECT_EQ(panel->FBBtn->gameObject().activeSelf(), c.leaveFight);
    ASSERT_TRUE(game->Click("LevelPanel/ZCloseBtn").ok);
  }
}

TEST_F(LevelPanelTest, MovesTheMainDungeonFloor) {
  struct Case {
    int mode;
    bool adFree;
    int allowance;
    const char* button;
    int floorAfter;  // after the network has answered
    int loads;
    const char* toast;
  };
  // Every row starts on floor 3. With the entitlement, up gives 3 + 5 = 8 and down stops at 1
  // instead of 3 - 5 = -2; a rewarded video moves 15 up, to 18. An allowance of -1 refuses both
  // buttons. From mode 11 the floor stays 3, because the move only leads back to the main dungeon.
  for (Case c : {Case{-1, true, 0, "DownBtn", 1, 0, ""}, Case{-1, true, 0, "UpBtn", 8, 0, ""},
                 Case{-1, true, -1, "UpBtn", 3, 0, "今日数上限了"}, Case{-1, true, -1, "DownBtn", 3, 0, "今日数上限了"},
                 Case{-1, false, 20, "UpBtn", 18, 1, "奖励发放"}, Case{-1, false, 20, "DownBtn", 1, 1, "奖励发放"},
                 Case{11, true, 5, "UpBtn", 3, 0, ""}, Case{11, false, 5, "DownBtn", 3, 1, "奖励发放"}}) {
    SCOPED_TRACE(std::string(c.button) + " mode " + std::to_string(c.mode) + (c.adFree ? " no ads" : ""));
    Controller().mapNumber = game::GameMode{c.mode};
    Record().gameLevel = 3;
    Record().adFree = c.adFree;
    Record().guanggaoNumber = c.allowance;
    // Slots of earlier rows would otherwise be counted among this row's loads.
    sdk->slots.clear();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(game->Click(std::string("LevelPanel/") + c.button).ok);
    // The panel is gone right after the click, before the network's answer arrives through
    // Deliver.
    EXPECT_EQ(engine::PanelManager::Get<game::LevelPanel>(), nullptr);
    sdk->Deliver();
    EXPECT_EQ(Record().gameLevel, c.floorAfter);
    EXPECT_EQ(Controller().mapNumber, game::GameMode::MainDungeon) << "any move returns the hero to the main dungeon";
    EXPECT_EQ(static_cast<int>(sdk->slots.size()), c.loads);
    EXPECT_EQ(Record().guanggaoNumber, c.allowance - c.loads) << "the entitlement's moves spend no video";
    if (*c.toast) {
      EXPECT_EQ(Toast(), c.toast);
    }
  }
}

TEST_F(LevelPanelTest, LeavingABeastFightReturnsToTheFloorItWasOn) {
  // The fight starts with floor 40 on record; leaving may change the mode but must not touch that
  // number.
  Controller().mapNumber = game::BeastMode(1);
  Record().gameLevel = 40;
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(game->Click("LevelPanel/FBBtn").ok);
  EXPECT_EQ(Controller().mapNumber, game::GameMode::MainDungeon);
  EXPECT_EQ(Record().gameLevel, 40);
  EXPECT_EQ(engine::PanelManager::Get<game::LevelPanel>(), nullptr);
}

}  // namespace
