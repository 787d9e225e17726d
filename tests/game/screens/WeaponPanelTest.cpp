/*
 * Boots a new game, where the hub opens the starter weapon choice by itself, and follows that
 * choice from the buttons to the bag. Pressing a weapon only moves the marker; the enter button
 * makes the item, appends it to the record, advances guideType from 0 to 1 and closes the screen.
 * The tests also check that nothing else ends the choice, since the guide goes on from it.
 * MakeStarterWeapon supplies the expected icon names and puts a weapon in the bag where a test
 * needs one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/WeaponPanel.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"

using engine::PanelManager;
using game::WeaponPanel;

namespace {

class WeaponPanelTest : public HubFixture {
 protected:
  void SetUp() override {
    Boot();
    StartHub();
    game->Step(0.5);
    // The precondition of the tests below: the screen is open without any of them opening it.
    ASSERT_TRUE(PanelManager::IsOpen(WeaponPanel::kName));
  }
};

TEST_F(WeaponPanelTest, LastChoiceIsMadeAppendedAndTheScreenCloses) {
  struct Case {
    std::vector<const char*> presses;
    const char* key;
    int kind;
  };
  // With no press the first weapon is taken. With D3 and then D2 the later press wins, giving kind
  // 2.
  for (const Case& k : {Case{{}, "Good_1_1", 1}, Case{{"D3", "D2"}, "Good_2_1", 2}}) {
    SCOPED_TRACE(k.key);
    // Entering a choice closes the screen and advances the guide, so each case needs a new game.
    Boot();
    StartHub();
    game->Step(0.5);
    // Set while the screen is already open: the item must take the hero's level at the moment of
    // entering, here 4.
    Record().level = 4;
    const size_t bag = Record().zhuangbeiList.size();
    for (const char* press : k.presses) ASSERT_TRUE(game->Click(std::string("WeaponPanel/") + press).ok);
    if (!k.presses.empty()) {
      auto* panel = PanelManager::Get<WeaponPanel>();
      EXPECT_EQ(panel->Check->transform().parent(), &panel->D2->transform());
    }
    ASSERT_TRUE(game->Click("WeaponPanel/ZEnterBtn").ok);
    game->Step(0.05);
    EXPECT_FALSE(PanelManager::IsOpen(WeaponPanel::kName));
    EXPECT_EQ(Record().guideType, 1);
    ASSERT_EQ(Record().zhuangbeiList.size(), bag + 1);
    const game::ZhuangbeiData& item = Record().zhuangbeiList.back();
    EXPECT_EQ(item.name, k.key);
    EXPECT_EQ(item.type, k.kind);
    EXPECT_EQ(item.star, 3);
    EXPECT_EQ(item.level, 4);
    EXPECT_EQ(item.tzType, -1);
    EXPECT_EQ(item.need, "无");
    EXPECT_TRUE(item.isNew);
    EXPECT_FALSE(item.isLock);
    for (size_t s = 0; s < item.shuxing.size(); ++s)
      EXPECT_EQ(item.shuxing[s], (s == 0 || s == 1 || s == 4 || s == 6) ? 15 : 0) << s;
    // The id is the time stamp, then 8 characters not checked here, then the kind and the star.
    // For kind 2 it ends in "23", which makes 10 characters after the stamp.
    const std::string stamp = std::to_string(game::MainController::GetTimeStamp(engine::DateTime{2026, 12, 26, 2, 0, 0}));
    ASSERT_EQ(item.id.size(), stamp.size() + 10);
    EXPECT_EQ(item.id.substr(0, stamp.size()), stamp);
    EXPECT_EQ(item.id.substr(stamp.size() + 8), std::to_string(k.kind) + "3");
    EXPECT_TRUE(hub()->GuideImage->activeSelf());
    EXPECT_EQ(hub()->GuideText->text, "装备");
  }
}

// The close controls stay unwired; the close button is not even shown, so no dead button invites a press.
TEST_F(WeaponPanelTest, BackdropAndCloseButtonDoNothing) {
  ASSERT_TRUE(game->Tap(40, 40).ok);
  // The click is expected to fail, as a hidden button can't be pressed. guideType staying 0 below
  // shows that no choice was made either.
  EXPECT_FALSE(game->Click("WeaponPanel/ZCloseBtn").ok);
  game->Step(0.05);
  EXPECT_TRUE(PanelManager::IsOpen(WeaponPanel::kName));
  EXPECT_EQ(Record().guideType, 0);
}

// Each choice shows the weapon it gives.
TEST_F(WeaponPanelTest, EachChoiceShowsTheWeaponItGives) {
  for (int kind = 1; kind <= 4; ++kind) {
    engine::GameObject* icon = game->Find("WeaponPanel/D" + std::to_string(kind) + "/Icon");
    ASSERT_NE(icon, nullptr) << kind;
    // An item's name is also the name of its sprite, so the icon can be compared directly with the
    // weapon the choice would make.
    EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, WeaponPanel::MakeStarterWeapon(kind, 1).name) << kind;
  }
}

// Until a weapon is chosen nothing closes the screen: not a press on the hub behind it while it
// pops in, not another dialog opening over it.
TEST_F(WeaponPanelTest, NothingClosesItBeforeAWeaponIsChosen) {
  const struct {
    const char* way;
    std::function<void()> act;
  } ways[] = {
      {"a bag entry pressed during the pop-in",
       [this] {
         // This is the entry of the weapon that Boot puts in the bag below; without it the click
         // would fail for lack of a target and prove nothing about the backdrop.
         const engine::HostResult press = game->Click("MainPanel/zhuangbeiPanel/UIGood_3_1");
         EXPECT_FALSE(press.ok) << "the backdrop must take the press";
       }},
      {"another dialog opened",
       [] {
         auto detail = std::make_shared<game::ZhuangbeiMessageData>();
         // The detail dialog is given the id of an item that is really in the bag, the one added
         // at boot.
         detail->zb_id = Record().zhuangbeiList.back().id;
         PanelManager::Open<game::ZhuangbeiMessage>(detail);
         EXPECT_TRUE(PanelManager::IsOpen(game::ZhuangbeiMessage::kName));
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    Boot([](game::MainData& record) { record.zhuangbeiList.push_back(WeaponPanel::MakeStarterWeapon(3, 1)); });
    StartHub();
    ASSERT_TRUE(PanelManager::IsOpen(WeaponPanel::kName));
    // Runs before any step after the start, so the screen is still popping in. The step that
    // follows lets a delayed close show itself.
    way.act();
    game->Step(0.5);
    EXPECT_TRUE(PanelManager::IsOpen(WeaponPanel::kName));
    // The detail dialog opened by the second way has to go before the enter button is clicked.
    PanelManager::Close<game::ZhuangbeiMessage>();
    ASSERT_TRUE(game->Click("WeaponPanel/ZEnterBtn").ok);
    EXPECT_EQ(Record().guideType, 1);
  }
}

}  // namespace
