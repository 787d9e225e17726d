// From the hub a player equips the starter sword from the bag; the look, the worn strip, the
// statistics and the save follow, and after a restart it is worn again.
#include <gtest/gtest.h>

#include "engine/ui/Image.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainController.hpp"
#include "support/GameHarness.hpp"

namespace {

// The test drives one game in process and checks an equipped item in four places: the live record,
// the hero's weapon, the icons and the save file. Both helpers go through the Instance pointers on
// each call, so after Restart they read the game that is current then. A reference from before the
// restart should not be kept.
game::MainData& Record() { return *game::MainController::Instance->mainData; }

std::string HeroWeapon() { return game::PlayerGenerator::Instance->playerController->weaponName_Right; }

TEST(EquipTest, StarterSwordIsWornAndStaysWornAfterARestart) {
  test::GameHarness game;
  game.Step(0.5);
  ASSERT_TRUE(game.Click("StartPanel/StartBtn").ok);
  game.Step(0.5);
  ASSERT_TRUE(game.Click("WeaponPanel/D3").ok);
  ASSERT_TRUE(game.Click("WeaponPanel/ZEnterBtn").ok);
  game.Step(0.5);
  int attackBefore = game::MainController::Instance->atk;

  ASSERT_TRUE(game.Click("MainPanel/zhuangbeiPanel/UIGood_3_1").ok);
  game.Step(0.5);
  // The label means "equip", which shows that the dialog offers to wear the item before Yes is
  // pressed.
  EXPECT_EQ(game.Text("ZhuangbeiMessage/YesBtnName"), "装备");
  ASSERT_TRUE(game.Click("ZhuangbeiMessage/YesBtn").ok);
  game.Step(0.5);
  // A copy, not a reference, so the id can still be compared after the restart.
  std::string id = Record().zhuangbeiList.at(0).id;
  EXPECT_EQ(Record().zhuangbeiAdd[0], id);
  EXPECT_GT(game::MainController::Instance->atk, attackBefore);
  // The hero carries the sword as Weapon_3_1, while the bag and the worn strip show it as
  // Good_3_1.
  EXPECT_EQ(HeroWeapon(), "Weapon_3_1");
  auto* stripIcon = game.Find("MainPanel/jinengUsePanel/item0/Icon");
  ASSERT_NE(stripIcon, nullptr);
  EXPECT_EQ(stripIcon->GetComponent<engine::Image>()->sprite, "Good_3_1");
  EXPECT_TRUE(game.Find("MainPanel/zhuangbeiPanel/UIGood_3_1/Nofify")->activeSelf());
  // Reads the save file itself, so a change that reached just the live record would fail here,
  // before the restart depends on it.
  std::optional<game::MainData> saved = game::JsonFileSystem::LoadFromJson("mainData");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->zhuangbeiAdd[0], id);

  ASSERT_TRUE(game.Click("MainPanel/zhuangbeiDownBtn").ok);
  EXPECT_EQ(game.Text("MainPanel/zhuangbeiPointText"), "2");
  ASSERT_TRUE(game.Click("MainPanel/zhuangbeiDeleteBtn").ok);
  ASSERT_TRUE(game.Click("MainPanel/DeleteDialogYesBtn").ok);
  EXPECT_EQ(Record().zhuangbeiList.size(), 1u) << "the worn sword is not salvaged";

  game.Restart();
  game.Step(0.5);
  ASSERT_TRUE(game.Click("StartPanel/StartBtn").ok);
  game.Step(0.5);
  EXPECT_EQ(Record().zhuangbeiAdd[0], id);
  EXPECT_EQ(HeroWeapon(), "Weapon_3_1");
  // Looked up again, since the pointer found earlier belongs to the objects of the game before the
  // restart.
  stripIcon = game.Find("MainPanel/jinengUsePanel/item0/Icon");
  ASSERT_NE(stripIcon, nullptr);
  EXPECT_EQ(stripIcon->GetComponent<engine::Image>()->sprite, "Good_3_1");
  EXPECT_TRUE(game.Find("MainPanel/zhuangbeiPanel/UIGood_3_1/Nofify")->activeSelf());
}

}  // namespace
