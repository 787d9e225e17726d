// The pet screen: pets open by pet level, the carried pet beside the hero and its bonus line,
// and the upgrade's prices with the strict diamond test.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "support/NewGameFixture.hpp"
#include "game/screens/PetsBtnPanel.hpp"

namespace {

using game::PetsBtnPanel;

// The tests edit petType, petLevel and the money in the live record, reopen the screen to have it
// redrawn, and then check both the screen and the pet objects beside the hero.
class PetsBtnPanelTest : public NewGameFixture {
 protected:
  void SetUp() override {
    NewGameFixture::SetUp();
    // A fatal failure in the base SetUp just returns from that function, so without this line the
    // code below would use a game that was not fully set up.
    if (HasFatalFailure()) return;
    record().level = 2;  // the pets button shows from hero level 2
    // Redraws the hub so that the pets button appears for the level just written; Open clicks it.
    hub().UpdateUIData();
  }
  PetsBtnPanel* Open() {
    // A screen left open would keep showing the old record, so it is closed and opened afresh each
    // time.
    engine::PanelManager::Close<PetsBtnPanel>();
    game_.Step(2);  // an earlier toast closes
    EXPECT_TRUE(game_.Click("MainPanel/PetsBtn").ok);
    return engine::PanelManager::Get<PetsBtnPanel>();
  }
  // Takes the pet number from 1 to 8, as petType does, and looks it up among the hero's eight
  // separate members. Zero, meaning no pet, must not be passed.
  bool PetShown(int k) {
    game::Player* hero = game::PlayerGenerator::Instance->playerController.get();
    const std::array<game::Player::ObjectRef*, 8> pets{&hero->pet1, &hero->pet2, &hero->pet3, &hero->pet4,
                                                       &hero->pet5, &hero->pet6, &hero->pet7, &hero->pet8};
    return (*pets[k - 1])->activeSelf();
  }
  std::string Toast() { return game_.Text("TipMessage/TipText"); }
};

TEST_F(PetsBtnPanelTest, APetOpensAtItsLevelAndGoesBesideTheHero) {
  struct Case {
    int petLevel, pet;
    bool chosen;
    const char* bonus;
    const char* lock = "";  // what the lock of a pet not yet open says
  };
  // Pairs around the opening levels: 29 is refused and 30 accepted for pet 2. The bonus rate
  // differs by pet: at level 30 pet 2 gives 30, at level 120 pet 5 gives 60, and at level 1 pet 1
  // gives 2.
  for (Case c : {Case{29, 2, false, "", "30级解锁"}, Case{30, 2, true, "携带增加命中30"}, Case{7, 5, false, "", "120级解锁"},
                 Case{120, 5, true, "携带增加智慧60"}, Case{1, 1, true, "携带增加防御2"},
                 Case{400, 8, true, "携带增加敏捷200"}}) {
    SCOPED_TRACE(c.petLevel);
    // Clears the choice of the previous case, so a refused pet has to leave 0 behind.
    record().petType = 0;
    record().petLevel = c.petLevel;
    PetsBtnPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->MName->text, "宠物Lv" + std::to_string(c.petLevel));
    if (!c.chosen) { EXPECT_EQ(game_.Text("PetsBtnPanel/CText_" + std::to_string(c.pet) + "/LockText"), c.lock); }
    // D and Check count from 0, pets from 1. The click on a locked pet succeeds as well; the
    // refusal shows in petType staying 0.
    ASSERT_TRUE(screen->D[c.pet - 1]->Click());
    EXPECT_EQ(record().petType, c.chosen ? c.pet : 0);
    EXPECT_EQ(screen->Check[c.pet - 1]->activeSelf(), c.chosen);
    EXPECT_EQ(PetShown(c.pet), c.chosen);
    if (c.chosen) {
      EXPECT_EQ(screen->MessageText_->text, c.bonus);
    }
  }
}

TEST_F(PetsBtnPanelTest, TheBonusLineIsTheCarriedPetsAtTheLevelAndNoneWithoutAPet) {
  record().petType = 0;
  PetsBtnPanel* screen = Open();
  EXPECT_EQ(screen->MessageText_->text, "选择一只宠物携带");
  for (int k = 1; k <= 8; ++k) EXPECT_FALSE(screen->Check[k - 1]->activeSelf());
  record().petType = 5;
  record().petLevel = 7;
  // The record was edited behind the open screen's back, so it is reopened to show the change.
  screen = Open();
  // Pet 5 gives half its level, rounded down: 7 / 2 = 3.
  EXPECT_EQ(screen->MessageText_->text, "携带增加智慧3");
  EXPECT_TRUE(screen->Check[4]->activeSelf());
}

TEST_F(PetsBtnPanelTest, UpgradeChargesTheLevelsPriceAndStopsAtFourHundred) {
  struct Case {
    int level, coin, gem;
    const char* toast;
    int levelAfter, coinAfter, gemAfter;
  };
  // The price is 2000 coins and 3 gems per current level. At level 10 exactly 20000 coins are
  // enough, but 30 gems are not: 31 are needed, and 1 remains. At 399 the price is 798000 and
  // 1197, so 1198 gems pass.
  for (Case c : {Case{10, 20000, 31, "", 11, 0, 1}, Case{10, 19999, 100, "资源不足", 10, 19999, 100},
                 Case{10, 50000, 30, "资源不足", 10, 50000, 30}, Case{399, 798000, 1198, "", 400, 0, 1},
                 Case{400, 9999999, 9999, "宠物满级", 400, 9999999, 9999}}) {
    SCOPED_TRACE(c.level);
    record().petLevel = c.level;
    PetsBtnPanel* screen = Open();
    // Money is set after opening, since Open steps the game for two seconds and income in that
    // time would spoil the exact remainders.
    record().coin = c.coin;
    record().gem = c.gem;
    ASSERT_TRUE(screen->UpBtn->Click());
    // Success shows no toast, hence the empty text; this works because Open has let the previous
    // case's toast close.
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(record().petLevel, c.levelAfter);
    EXPECT_EQ(record().coin, c.coinAfter);
    EXPECT_EQ(record().gem, c.gemAfter);
    bool max = c.levelAfter == 400;
    // Gems on the first line, coins on the second, for the level just reached: after the step to
    // 11 that is 33 and 22000. At the maximum both are 0.
    EXPECT_EQ(screen->SUpText->text, max ? "0\n0" : std::to_string(3 * c.levelAfter) + "\n" +
                                                        std::to_string(2000 * c.levelAfter));
    EXPECT_EQ(screen->NextText->text, max ? "满级" : "下一级:增加" + std::to_string(c.levelAfter + 1));
  }
}

}  // namespace
