#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/hub/MainPanel.hpp"

namespace game {

void MainPanel::BindControls(engine::LayoutBinder& binder) {
  GameLevel = binder.Get<engine::Text>("GameLevel");
  MapProgress1 = binder.Get<engine::Image>("MapProgress1");
  MapProgress2 = binder.Get<engine::Image>("MapProgress2");
  MapProgress3 = binder.Get<engine::Image>("MapProgress3");
  MapProgress4 = binder.Get<engine::Image>("MapProgress4");
  PowerBg = binder.Object("PowerBg");
  PowerText = binder.Get<engine::Text>("PowerText");
  PowerUp = binder.Object("PowerUp");
  PowerDown = binder.Object("PowerDown");
  Gem = binder.Get<engine::Button>("Gem");
  GemNumber = binder.Get<engine::Text>("GemNumber");
  Coin = binder.Get<engine::Button>("Coin");
  CoinNumber = binder.Get<engine::Text>("CoinNumber");
  LevelSlider = binder.Get<engine::Slider>("LevelSlider");
  LevelValue = binder.Get<engine::Text>("LevelValue");
  LevelText = binder.Get<engine::Text>("LevelText");
  UserName = binder.Get<engine::Text>("UserName");
  StoryMenu = binder.Object("StoryMenu");
  storyText = binder.Get<engine::Text>("storyText");
  ChengjiuBtn = binder.Get<engine::Button>("ChengjiuBtn");
  ChengjiuBtnNofify = binder.Object("ChengjiuBtnNofify");
  UserBtn = binder.Get<engine::Button>("UserBtn");
  UserBtnNofify = binder.Object("UserBtnNofify");
  DailyBtn = binder.Get<engine::Button>("DailyBtn");
  DailyBtnNofify = binder.Object("DailyBtnNofify");
  OffLineBtn = binder.Get<engine::Button>("OffLineBtn");
  OffLineBtnNofify = binder.Object("OffLineBtnNofify");
  MapBtn = binder.Get<engine::Button>("MapBtn");
  MapBtnNofify = binder.Object("MapBtnNofify");
  PetsBtn = binder.Get<engine::Button>("PetsBtn");
  PetsBtnNofify = binder.Object("PetsBtnNofify");
  TaskBtn = binder.Get<engine::Button>("TaskBtn");
  TaskBtnNofify = binder.Object("TaskBtnNofify");
  setBtn = binder.Get<engine::Button>("setBtn");
  huoBtn = binder.Get<engine::Button>("huoBtn");
  HuoBtnNofify = binder.Object("HuoBtnNofify");
  mijingBtn = binder.Get<engine::Button>("mijingBtn");
  MjBtnNofify = binder.Object("MjBtnNofify");
  yishouBtn = binder.Get<engine::Button>("yishouBtn");
  YiShouBtnNofify = binder.Object("YiShouBtnNofify");
  wheelBtn = binder.Get<engine::Button>("wheelBtn");
  WheelBtnNofify = binder.Object("WheelBtnNofify");
  autoBtn = binder.Get<engine::Button>("autoBtn");
  AutoBtnNofify = binder.Object("AutoBtnNofify");
  zhufuBtn = binder.Get<engine::Button>("zhufuBtn");
  ZhufuBtnNofify = binder.Object("ZhufuBtnNofify");
  giftBtn = binder.Get<engine::Button>("giftBtn");
  GiftBtnNofify = binder.Object("GiftBtnNofify");
  timeBtn = binder.Get<engine::Button>("timeBtn");
  TimeBtnNofify = binder.Object("TimeBtnNofify");
  Task1 = binder.Get<engine::Button>("Task1");
  Task1_No = binder.Object("Task1_No");
  Task1_Yes = binder.Object("Task1_Yes");
  Task1_Text = binder.Get<engine::Text>("Task1_Text");
  Task2 = binder.Get<engine::Button>("Task2");
  Task2_No = binder.Object("Task2_No");
  Task2_Yes = binder.Object("Task2_Yes");
  Task2_Text = binder.Get<engine::Text>("Task2_Text");
  Task3 = binder.Get<engine::Button>("Task3");
  Task3_No = binder.Object("Task3_No");
  Task3_Yes = binder.Object("Task3_Yes");
  Task3_Text = binder.Get<engine::Text>("Task3_Text");
  shuxingBtn = binder.Get<engine::Button>("shuxingBtn");
  ShuxingBtnNofify = binder.Object("ShuxingBtnNofify");
  yaoshuiBtn = binder.Get<engine::Button>("yaoshuiBtn");
  YaoshuiBtnNofify = binder.Object("YaoshuiBtnNofify");
  zhuangbeiBtn = binder.Get<engine::Button>("zhuangbeiBtn");
  ZhuangbeiBtnNofify = binder.Object("ZhuangbeiBtnNofify");
  jinengBtn = binder.Get<engine::Button>("jinengBtn");
  JinengBtnNofify = binder.Object("JinengBtnNofify");
  shopBtn = binder.Get<engine::Button>("shopBtn");
  ShopBtnNofify = binder.Object("ShopBtnNofify");
  shuxingPanel = binder.Object("shuxingPanel");
  allText = binder.Get<engine::Text>("allText");
  sxText = binder.Get<engine::Text>("sxText");
  sxBtn = binder.Get<engine::Button>("sxBtn");
  llText = binder.Get<engine::Text>("llText");
  llBtn = binder.Get<engine::Button>("llBtn");
  tzText = binder.Get<engine::Text>("tzText");
  tzBtn = binder.Get<engine::Button>("tzBtn");
  mjText = binder.Get<engine::Text>("mjText");
  mjBtn = binder.Get<engine::Button>("mjBtn");
  zhText = binder.Get<engine::Text>("zhText");
  zhBtn = binder.Get<engine::Button>("zhBtn");
  yaoshuiPanel = binder.Object("yaoshuiPanel");
  zhuangbeiPanel = binder.Object("zhuangbeiPanel");
  skillPanel = binder.Object("skillPanel");
  shopPanel = binder.Object("shopPanel");
  skillUsePanel = binder.Object("skillUsePanel");
  jinengUsePanel = binder.Object("jinengUsePanel");
  zbPoint = binder.Object("zbPoint");
  zhuangbeiUpdateBtn = binder.Get<engine::Button>("zhuangbeiUpdateBtn");
  zhuangbeiDeleteBtn = binder.Get<engine::Button>("zhuangbeiDeleteBtn");
  zhuangbeiUpBtn = binder.Get<engine::Button>("zhuangbeiUpBtn");
  zhuangbeiPointText = binder.Get<engine::Text>("zhuangbeiPointText");
  zhuangbeiDownBtn = binder.Get<engine::Button>("zhuangbeiDownBtn");
  DeleteDialog = binder.Object("DeleteDialog");
  DeleteDialogCloseBg = binder.Get<engine::Button>("DeleteDialogCloseBg");
  DeleteDialogYesBtn = binder.Get<engine::Button>("DeleteDialogYesBtn");
  DeleteDialogNoBtn = binder.Get<engine::Button>("DeleteDialogNoBtn");
  UpdateDialog = binder.Object("UpdateDialog");
  UpdateDialogCloseBg = binder.Get<engine::Button>("UpdateDialogCloseBg");
  UpdateDialogYesBtn = binder.Get<engine::Button>("UpdateDialogYesBtn");
  UpdateDialogNoBtn = binder.Get<engine::Button>("UpdateDialogNoBtn");
  UpdateDialogLevelBtn = binder.Get<engine::Button>("UpdateDialogLevelBtn");
  UpdateDialogLevelBtnBg = binder.Object("UpdateDialogLevelBtnBg");
  UpdateDialogTzBtn = binder.Get<engine::Button>("UpdateDialogTzBtn");
  UpdateDialogTzBtnBg = binder.Object("UpdateDialogTzBtnBg");
  UpdateDialogStarBtn = binder.Get<engine::Button>("UpdateDialogStarBtn");
  UpdateDialogStarBtnBg = binder.Object("UpdateDialogStarBtnBg");
  for (size_t k = 0; k < yaoshuiText.size(); ++k)
    yaoshuiText[k] = binder.Get<engine::Text>("yaoshui" + std::to_string(k + 1) + "Text");
  GuideImage = binder.Object("GuideImage");
  GuideText = binder.Get<engine::Text>("GuideText");
}

}  // namespace game
