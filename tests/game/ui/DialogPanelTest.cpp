#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/DialogBox.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/screens/WeaponPanel.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"

using engine::PanelManager;
using game::DialogBox;
using game::TipMessage;
using game::ZhuangbeiMessage;

namespace {

class DialogPanelTest : public HubFixture {
 protected:
  void SetUp() override { Boot(); }
  static float ScaleOf(const char* name) { return PanelManager::Get(name)->transform().localScale.x; }
};

TEST_F(DialogPanelTest, OpeningADialogClosesTheOtherRecordedOnes) {
  Record().zhuangbeiList.push_back(game::WeaponPanel::MakeStarterWeapon(3, 1));
  auto detail = std::make_shared<game::ZhuangbeiMessageData>();
  detail->zb_id = Record().zhuangbeiList.back().id;
  PanelManager::Open<DialogBox>();
  PanelManager::Open<ZhuangbeiMessage>(detail);
  EXPECT_FALSE(PanelManager::IsOpen(DialogBox::kName));
  EXPECT_TRUE(PanelManager::IsOpen(ZhuangbeiMessage::kName));
  PanelManager::Open<DialogBox>(std::make_shared<game::TipMessageData>());
  EXPECT_TRUE(PanelManager::IsOpen(DialogBox::kName)) << "a record of another class still opens it";
  EXPECT_FALSE(PanelManager::IsOpen(ZhuangbeiMessage::kName));
}

TEST_F(DialogPanelTest, PopInGrowsFromZeroToTheLayoutScaleEvenWhenReopenedMidway) {
  PanelManager::Open<DialogBox>();
  EXPECT_EQ(ScaleOf(DialogBox::kName), 0);
  game->Step(0.1);
  const float partway = ScaleOf(DialogBox::kName);
  EXPECT_GT(partway, 0);
  EXPECT_LT(partway, 1);
  PanelManager::Open<DialogBox>();
  EXPECT_EQ(ScaleOf(DialogBox::kName), 0);
  game->Step(0.4);
  EXPECT_FLOAT_EQ(ScaleOf(DialogBox::kName), 1) << "the layout's scale, not the one caught midway";
}

TEST_F(DialogPanelTest, IntroDialogTypesItsLineAndBothControlsClose) {
  for (const char* control : {"DialogBox/Button_Skip", "DialogBox/DCloseBtn"}) {
    SCOPED_TRACE(control);
    PanelManager::Open<DialogBox>();
    game->Step(2.1);
    EXPECT_EQ(game->Text("DialogBox/TextChat"), DialogBox::kLine);
    ASSERT_TRUE(game->Click(control).ok);
    game->Step(0.05);
    EXPECT_FALSE(PanelManager::IsOpen(DialogBox::kName));
  }
}

TEST_F(DialogPanelTest, ToastClosesOneAndAHalfSecondsAfterTheLatestRequest) {
  TipMessage::Show("first");
  game->Step(1.0);
  TipMessage::Show("second");
  EXPECT_EQ(game->Text("TipMessage/TipText"), "second");
  game->Step(1.4);
  EXPECT_TRUE(PanelManager::IsOpen(TipMessage::kName));
  game->Step(0.2);
  EXPECT_FALSE(PanelManager::IsOpen(TipMessage::kName));

  TipMessage::Show("third");
  EXPECT_EQ(game->Text("TipMessage/TipText"), "third");
  game->Step(1.6);
  EXPECT_FALSE(PanelManager::IsOpen(TipMessage::kName)) << "a fresh toast times itself too";
}

TEST_F(DialogPanelTest, ToastLeavesAPoppingDialogAlone) {
  PanelManager::Open<DialogBox>();
  game->Step(0.1);
  TipMessage::Show("hello");
  EXPECT_TRUE(PanelManager::IsOpen(DialogBox::kName));
  game->Step(0.3);
  EXPECT_FLOAT_EQ(ScaleOf(DialogBox::kName), 1);
}

}  // namespace
