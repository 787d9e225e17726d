/*
 * Boots a game, builds the hub and compares what its labels, buttons and panels show with the live
 * record and the saved one. Most tests change the record directly and then ask the hub to refresh;
 * others click by path as a player would. Timed parts such as the power count, the story line and
 * the guide pointer are driven by stepping the game's clock, so the order and length of the steps
 * are part of each test. The start of the hub is watched from inside through observers on the two
 * service managers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/MaterialLibrary.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/ChengjiuBtnPanel.hpp"
#include "game/screens/StartPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/screens/WeaponPanel.hpp"
#include "game/services/AdSDKManager.hpp"
#include "game/services/PlatformSDKManager.hpp"
#include "game/core/GameConstants.hpp"
#include "support/HubFixture.hpp"

using engine::PanelManager;
using game::MainController;
using game::MainPanel;

namespace {

// Builds the expected text of a value with its bonus in green: 4 and 6 give the label, "4" and a
// coloured "+6". A bonus of zero is still written as "+0".
std::string Green(const std::string& label, int base, int bonus) {
  return label + std::to_string(base) + "<color=#65DB8C>+" + std::to_string(bonus) + "</color>";
}

class MainPanelTest : public HubFixture {
 protected:
  // The observers are static and hold lambdas that refer to a test's local variables. They are
  // cleared here, so that the next test cannot call into variables that are gone, even when this
  // one failed halfway.
  ~MainPanelTest() override {
    game::AdSDKManager::observer = nullptr;
    game::PlatformSDKManager::observer = nullptr;
  }
  // Lets the creation's power animation finish.
  void Settle() { game->Step(3); }
};

TEST_F(MainPanelTest, NewGameHubIsBuiltInOrderBeforeTheTitleClosesAndThePlatformCheckStarts) {
  Boot();
  bool adStarted = false, platformChecked = false;
  // Runs in the middle of StartHub, when the hub is complete but the title is still open. A failed
  // ASSERT leaves only the lambda, and adStarted then stays false, which the second observer
  // reports too.
  game::AdSDKManager::observer = [&] {
    MainPanel* h = hub();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(MainController::Instance->mainPanel.get(), h);
    // The saved record and the live one differ on purpose at this moment: the flag is still set in
    // the save and already cleared in memory.
    std::optional<game::MainData> saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->firstOpen) << "the refresh saved before the red dots cleared the flag";
    EXPECT_FALSE(Record().firstOpen);
    for (engine::GameObject* dot : {h->UserBtnNofify, h->ZhuangbeiBtnNofify, h->ShopBtnNofify, h->ZhufuBtnNofify})
      EXPECT_TRUE(dot->activeSelf());
    EXPECT_TRUE(h->zhuangbeiPanel->activeSelf());
    EXPECT_FALSE(h->shuxingPanel->activeSelf());
    EXPECT_FALSE(h->shuxingBtn->onClick.empty());
    EXPECT_FALSE(h->zhBtn->onClick.empty());
    EXPECT_TRUE(PanelManager::IsOpen(game::WeaponPanel::kName));
    EXPECT_NE(game::PlatformSDKManager::Instance, nullptr);
    EXPECT_TRUE(PanelManager::IsOpen(game::StartPanel::kName));
    adStarted = true;
  };
  // By now the title must be closed, which puts this check after the one above.
  game::PlatformSDKManager::observer = [&] {
    EXPECT_TRUE(adStarted);
    EXPECT_FALSE(PanelManager::IsOpen(game::StartPanel::kName));
    platformChecked = true;
  };
  StartHub();
  // Without this line an observer that is never called would let the test pass with its checks
  // unrun.
  EXPECT_TRUE(platformChecked);
  EXPECT_EQ(hub()->transform().parent(), &MainController::Instance->canvas->transform());
}

// Each field switches off one thing: the guide value skips the choice of weapon, the count of 8
// hides the gift button, and the cleared first-open flag keeps the red dot away.
TEST_F(MainPanelTest, SavedGameSkipsTheStarterWeaponAndHidesAFinishedNewbieGift) {
  Boot([](game::MainData& d) {
    d.guideType = 1;
    d.newGift_Check = 8;
    d.firstOpen = false;
  });
  StartHub();
  EXPECT_FALSE(PanelManager::IsOpen(game::WeaponPanel::kName));
  EXPECT_FALSE(hub()->giftBtn->gameObject().activeSelf());
  EXPECT_FALSE(hub()->ZhuangbeiBtnNofify->activeSelf());
}

TEST_F(MainPanelTest, RefreshWritesTheTopBarTheAttributesAndTheEightLineSheet) {
  Boot();
  StartHub();
  Settle();
  game::MainData& d = Record();
  // The amounts are picked so that each label can be told apart, and the negative coins show that
  // the sign is printed as it is.
  d.gem = 7;
  d.coin = -3;
  d.level = 3;
  d.exp = 150;
  d.shuxing = 2;
  d.ll = 4;
  hub()->UpdateUIData();
  const MainController& c = *MainController::Instance;
  MainPanel& h = *hub();
  EXPECT_EQ(h.GemNumber->text, "7");
  EXPECT_EQ(h.CoinNumber->text, "-3");
  EXPECT_EQ(h.LevelText->text, "3");
  // Level 3 asks for 600 experience, so 150 fills a quarter of the bar.
  EXPECT_EQ(h.LevelValue->text, "150/600");
  EXPECT_FLOAT_EQ(h.LevelSlider->value, 0.25f);
  EXPECT_EQ(h.sxText->text, "属性:2");
  // The base is the points the player has spent and the bonus is the rest of the controller's
  // total. Nothing was spent on the second attribute, so its whole total appears as bonus.
  EXPECT_EQ(h.llText->text, Green("力量:", 4, c.liliang - 4));
  EXPECT_EQ(h.zhText->text, Green("智慧:", 0, c.zhihui));
  // In the five green lines the parts from the _zb and _ys fields are taken out of the total and
  // shown as the bonus. A total of 30 with 5 and 3 reads 22 and +8. The last three lines carry
  // plain totals, two to a line.
  const std::string sheet =
      Green("攻速:", c.gongsu - c.gongsu_zb - c.gongsu_ys, c.gongsu_zb + c.gongsu_ys) + "\n" +
      Green("攻击:", c.atk - c.atk_zb - c.atk_ys, c.atk_zb + c.atk_ys) + "\n" +
      Green("防御:", c.fangyu - c.fangyu_zb - c.fangyu_ys, c.fangyu_zb + c.fangyu_ys) + "\n" +
      Green("生命:", c.hp - c.hp_zb - c.hp_ys, c.hp_zb + c.hp_ys) + "\n" +
      Green("悟性:", c.wuxing - c.wuxing_zb - c.wuxing_ys, c.wuxing_zb + c.wuxing_ys) + "\n" +
      "恢复:" + std::to_string(c.hpAdd) + " 抗性:" + std::to_string(c.kangxing) + "\n" +
      "暴击:" + std::to_string(c.baoji) + " 爆伤:" + std::to_string(c.baoshang) + "\n" +
      "命中:" + std::to_string(c.mingzhong) + " 闪避:" + std::to_string(c.shanbi);
  EXPECT_EQ(h.allText->text, sheet);
  // The refresh also saves, so the new values must be in the save without a further call.
  std::optional<game::MainData> saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->gem, 7);
  EXPECT_EQ(saved->exp, 150);
}

TEST_F(MainPanelTest, AttributeButtonsSpendOnePointEachAndRefuseWithNoneLeft) {
  Boot();
  StartHub();
  PanelManager::Close(game::WeaponPanel::kName);
  ASSERT_TRUE(game->Click("MainPanel/shuxingBtn").ok);
  struct Case {
    const char* button;
    // A pointer to the member lets one loop read the same attribute from the live record and from
    // the saved one.
    int game::MainData::*attribute;
  };
  for (Case k : {Case{"llBtn", &game::MainData::ll}, Case{"tzBtn", &game::MainData::tz},
                 Case{"mjBtn", &game::MainData::mj}, Case{"zhBtn", &game::MainData::zh}}) {
    SCOPED_TRACE(k.button);
    // With a single point, the first click spends it and the second one meets zero.
    Record().shuxing = 1;
    int before = Record().*k.attribute;
    ASSERT_TRUE(game->Click(std::string("MainPanel/") + k.button).ok);
    EXPECT_EQ(Record().*k.attribute, before + 1);
    EXPECT_EQ(Record().shuxing, 0);
    EXPECT_EQ((*Saved()).*k.attribute, before + 1) << "spending saves";
    ASSERT_TRUE(game->Click(std::string("MainPanel/") + k.button).ok);
    EXPECT_EQ(Record().*k.attribute, before + 1);
    EXPECT_EQ(Record().shuxing, 0);
    EXPECT_EQ(game->Text("TipMessage/TipText"), "属性点不足");
  }
}

// Follows the count through its whole course: at rest, waiting, halfway, turned round by a new
// target, and finished. The middle values are only bounded, since they depend on the frames, while
// the ends are exact.
TEST_F(MainPanelTest, PowerAnimationCountsAfterItsDelayAndWritesTaskTwentyThreeOnceAtItsEnd) {
  Boot();
  StartHub();
  Settle();
  game::MainData& d = Record();
  MainPanel& h = *hub();
  const int start = d.power;
  // The test needs the creation's count to be over; a count still running would change the
  // starting value under it.
  ASSERT_EQ(start, MainController::Instance->newPower);
  ASSERT_FALSE(h.PowerBg->activeSelf());

  h.UpdateUIData();
  EXPECT_FALSE(h.PowerBg->activeSelf()) << "no change: no badge";

  // A value that no finished count would leave, so the number found at the end must have been
  // written by the animation.
  d.taskNumber[23] = -1;
  d.ll += 40;
  h.UpdateUIData();
  const int first = MainController::Instance->newPower;
  ASSERT_GT(first, start);
  EXPECT_TRUE(h.PowerBg->activeSelf());
  EXPECT_TRUE(h.PowerUp->activeSelf());
  EXPECT_FALSE(h.PowerDown->activeSelf());
  // The strip shows the power before the count and the difference to the target, not the target
  // itself.
  EXPECT_EQ(h.PowerText->text, "战力:" + std::to_string(start) + "<color=#65DB8C> +" + std::to_string(first - start) + "</color>");
  game->Step(0.4);
  EXPECT_EQ(d.power, start) << "waits its delay";
  // One second after the refresh the delay is over but the count is not.
  game->Step(0.6);
  const int midway = d.power;
  EXPECT_GT(midway, start);
  EXPECT_LT(midway, first);
  EXPECT_EQ(h.UserName->text, "战力:" + std::to_string(midway)) << "the top bar counts with the strip";

  // Takes away twice what was added, so the new target lies below the point the count has reached
  // and the direction has to change.
  d.ll -= 80;
  h.UpdateUIData();
  const int second = MainController::Instance->newPower;
  ASSERT_LT(second, midway);
  EXPECT_EQ(d.power, midway) << "the first animation stops where it stands";
  EXPECT_TRUE(h.PowerDown->activeSelf());
  // The difference is negative and brings its own minus sign, so the text has no plus. It is
  // measured from the midway value, not from the first start.
  EXPECT_EQ(h.PowerText->text, "战力:" + std::to_string(midway) + "<color=#DB6764> " + std::to_string(second - midway) + "</color>");
  // Long enough for the second delay, the count and the hiding of the badge.
  game->Step(2.6);
  EXPECT_EQ(d.power, second);
  EXPECT_EQ(d.taskNumber[23], second);
  EXPECT_EQ(h.UserName->text, "战力:" + std::to_string(second));
  EXPECT_FALSE(h.PowerBg->activeSelf());
}

// Refreshes come often (pickups, purchases); one aiming at the same power must not restart the count.
TEST_F(MainPanelTest, FrequentRefreshesWithTheSameTargetLetThePowerArrive) {
  Boot();
  StartHub();
  Settle();
  Record().ll += 40;
  // Twelve steps of 0.25 seconds make three seconds, the time a single count is given elsewhere.
  // Each step is shorter than the delay, so a count restarted by every refresh would never leave
  // its delay and the power would not arrive.
  for (int i = 0; i < 12; ++i) {
    hub()->UpdateUIData();
    game->Step(0.25);
  }
  EXPECT_EQ(Record().power, MainController::Instance->newPower);
  EXPECT_EQ(Record().taskNumber[23], Record().power);
}

TEST_F(MainPanelTest, FeatureButtonsFollowTheHeroLevel) {
  Boot();
  StartHub();
  MainPanel& h = *hub();
  // The order matters: it is the order in which rising levels reveal the buttons, so one number
  // per row can say how many are visible.
  const std::vector<engine::Button*> gated = {h.PetsBtn, h.OffLineBtn, h.MapBtn, h.wheelBtn,
                                              h.autoBtn, h.huoBtn, h.yishouBtn, h.mijingBtn};
  struct Case {
    int level;
    size_t shown;  // the first `shown` of the gated buttons are visible
    bool timeBtn;
  };
  // The time button has a level of its own and appears at 3, where the number of gated buttons
  // stays at one.
  for (Case k : {Case{1, 0, false}, Case{2, 1, false}, Case{3, 1, true}, Case{5, 2, true}, Case{7, 3, true},
                 Case{9, 4, true}, Case{13, 5, true}, Case{19, 6, true}, Case{24, 7, true}, Case{25, 8, true}}) {
    SCOPED_TRACE(k.level);
    Record().level = k.level;
    Record().exp = 0;
    h.UpdateUIData();
    for (size_t i = 0; i < gated.size(); ++i) EXPECT_EQ(gated[i]->gameObject().activeSelf(), i < k.shown) << i;
    EXPECT_EQ(h.timeBtn->gameObject().activeSelf(), k.timeBtn);
  }
  // The level is still 25 from the last row, so only the flag can hide the button now.
  Record().showTimeBtn = false;
  h.UpdateUIData();
  EXPECT_FALSE(h.timeBtn->gameObject().activeSelf());
}

TEST_F(MainPanelTest, TheTaskButtonOpensTheTasksScreenAsTheTaskStripDoes) {
  Boot([](game::MainData& d) { d.guideType = 1; });
  StartHub();
  for (const char* button : {"MainPanel/TaskBtn", "MainPanel/Task1"}) {
    ASSERT_TRUE(game->Click(button).ok) << button;
    game->Step(0.1);
    EXPECT_TRUE(PanelManager::IsOpen(game::ChengjiuBtnPanel::kName)) << button;
    // Closed before the next round, so the second button cannot pass on the screen the first one
    // opened.
    PanelManager::Close(game::ChengjiuBtnPanel::kName);
    game->Step(0.5);
  }
}

TEST_F(MainPanelTest, TabsShowOnePageHighlightTheirButtonAndCarryTheBagTools) {
  Boot();
  StartHub();
  PanelManager::Close(game::WeaponPanel::kName);
  MainPanel& h = *hub();
  const engine::Color grey{125 / 255.0f, 125 / 255.0f, 125 / 255.0f, 1};
  // The second press lands on the tab that is already open and must leave its page showing.
  for (int press = 0; press < 2; ++press) ASSERT_TRUE(game->Click("MainPanel/shuxingBtn").ok);
  EXPECT_FALSE(h.ShuxingBtnNofify->activeSelf());
  EXPECT_TRUE(h.shuxingPanel->activeSelf());
  for (engine::GameObject* page : {h.yaoshuiPanel, h.zhuangbeiPanel, h.skillPanel, h.shopPanel})
    EXPECT_FALSE(page->activeSelf());
  EXPECT_EQ(h.shuxingBtn->gameObject().GetComponent<engine::Image>()->color, engine::Color::white());
  EXPECT_EQ(h.zhuangbeiBtn->gameObject().GetComponent<engine::Image>()->color, grey);
  // The paging and tidying controls belong to the bag's tab, so they go away with it and come back
  // with it.
  EXPECT_FALSE(h.zhuangbeiUpBtn->gameObject().activeSelf());
  EXPECT_FALSE(h.zhuangbeiPointText->gameObject().activeSelf());
  ASSERT_TRUE(game->Click("MainPanel/zhuangbeiBtn").ok);
  EXPECT_TRUE(h.zhuangbeiPanel->activeSelf());
  EXPECT_TRUE(h.zhuangbeiDeleteBtn->gameObject().activeSelf());
  EXPECT_TRUE(h.zhuangbeiPointText->gameObject().activeSelf());
}

TEST_F(MainPanelTest, TaskSlotsSkipClaimedDailyRowsAndRaiseLongTargets) {
  Boot();
  StartHub();
  game::MainData& d = Record();
  // Rows 0 to 10 are claimed and drop out, so the first slot starts at row 11. Row 12 has been
  // claimed twice and still stays, with three times its target, which makes it the kind that grows
  // and does not vanish.
  for (int i = 0; i <= 10; ++i) d.taskDone[i] = 1;
  d.taskDone[12] = 2;
  // Far above the target: the text shows the number uncapped, and the slot gets its finished mark.
  d.taskNumber[11] = 1'000'000;
  hub()->UpdateTaskUI();
  MainPanel& h = *hub();
  const auto& msg = game::GameConstants::TaskMessage;
  const auto& target = game::GameConstants::TaskNumber;
  EXPECT_EQ(h.Task1_Text->text, std::string(msg[11]) + " 1000000/" + std::to_string(target[11]));
  EXPECT_EQ(h.Task2_Text->text, std::string(msg[12]) + " " + std::to_string(d.taskNumber[12]) + "/" + std::to_string(3 * target[12]));
  // Looks only at the start of the text, since the third slot's numbers are not what is tested.
  EXPECT_EQ(h.Task3_Text->text.rfind(std::string(msg[13]) + " ", 0), 0u);
  EXPECT_TRUE(h.Task1_Yes->activeSelf());
  EXPECT_FALSE(h.Task1_No->activeSelf());
  EXPECT_FALSE(h.Task2_Yes->activeSelf());
  EXPECT_TRUE(h.Task2_No->activeSelf());
}

TEST_F(MainPanelTest, OfflineClaimPaysEveryTallyTimesTheMultiplierAndClearsThem) {
  Boot();
  StartHub();
  PanelManager::Close(game::WeaponPanel::kName);
  game::MainData& d = Record();
  // The tallies are all different, so one paid into the wrong place gives a wrong sum. With the
  // multiplier of 2, a tally of 3 pays 6 gems and a tally of 4 pays 8 ss.
  d.outlineNumber = {1, 2, 3, 4, 5, 6, 7, 8};
  const int gem = d.gem, ss = d.ss, coin = d.coin;
  const size_t bag = d.zhuangbeiList.size();
  // Switched off first, so that finding it on afterwards proves the claim did it.
  hub()->ZhuangbeiBtnNofify->SetActive(false);
  hub()->GetOffLine(2);
  EXPECT_EQ(d.gem, gem + 6);
  EXPECT_EQ(d.ss, ss + 8);
  EXPECT_EQ(d.coin, coin + 3000);
  EXPECT_EQ(d.zhuangbeiList.size(), bag + 4);
  EXPECT_EQ(d.outlineNumber, std::vector<int32_t>(8, 0));
  EXPECT_TRUE(hub()->ZhuangbeiBtnNofify->activeSelf());
  EXPECT_EQ(game->Text("TipMessage/TipText"), "领取成功");
  // The save must hold the cleared tallies as well, or loading it would offer the same reward
  // again.
  EXPECT_EQ(Saved()->outlineNumber, std::vector<int32_t>(8, 0));
}

TEST_F(MainPanelTest, StoryLineTypesThenClearsAndTheGuidePointerBobsThenHides) {
  Boot();
  StartHub();
  MainPanel& h = *hub();
  // Lets whatever the hub started by itself run out before the test sets its own line.
  game->Step(3.2);
  h.SetStoryMenu("主线地牢2层", 0);
  EXPECT_TRUE(h.StoryMenu->activeSelf());
  // The whole line stands after 2.2 seconds, and one second later both the text and its bar are
  // gone.
  game->Step(2.2);
  EXPECT_EQ(h.storyText->text, "主线地牢2层");
  game->Step(1.0);
  EXPECT_EQ(h.storyText->text, "");
  EXPECT_FALSE(h.StoryMenu->activeSelf());

  h.ShowGuideImage({100, 200, 0}, "点击", 2);
  EXPECT_TRUE(h.GuideImage->activeSelf());
  EXPECT_EQ(h.GuideText->text, "点击");
  game->Step(3);
  // Called three seconds into the first run, so it must move the pointer and begin the loops
  // again.
  h.ShowGuideImage({300, 400, 0}, "加点", 2);
  EXPECT_NEAR(h.GuideImage->transform().position().y, 400, 1);
  // Three loops of two seconds last six seconds. At 5.5 the pointer is still there and at 6.2 it
  // is gone. Had the first call's count gone on, the pointer would have vanished after about
  // three.
  game->Step(5.5);
  EXPECT_TRUE(h.GuideImage->activeSelf()) << "three fresh loops";
  game->Step(0.7);
  EXPECT_FALSE(h.GuideImage->activeSelf());
}

TEST_F(MainPanelTest, GreyMaterialIsLoadedOnceAndTakenOffAgain) {
  Boot();
  StartHub();
  MainPanel& h = *hub();
  engine::Image* a = h.MapProgress1;
  engine::Image* b = h.MapProgress2;
  // Registers a material under the path the hub asks for, so the test does not depend on the asset
  // being loaded.
  engine::MaterialLibrary::Register("Shader/SpriteGreyMaterial", engine::Material("SpriteGrey"));
  h.AddUIMaterial(a);
  h.AddUIMaterial(b);
  ASSERT_NE(a->material, nullptr);
  // Compares the pointers, so two equal copies would not pass: both images must share one
  // material. Taking it off only clears the image's own pointer.
  EXPECT_EQ(a->material, b->material);
  h.RemoveUIMaterial(a);
  EXPECT_EQ(a->material, nullptr);
}

}  // namespace
