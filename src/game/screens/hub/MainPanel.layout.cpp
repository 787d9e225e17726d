/*
 * Fills the hub's widget pointers from the controls of its layout. Members named one by one go to
 * BIND in groups along with the binder, while the numbered labels, kept in an array, are fetched
 * in a loop by a name built from their index. Nothing here sets texts or listeners. InitBagTools
 * and UpdateUIData use many of these pointers with no null check, so the binding has to run before
 * them.
 */
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void MainPanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, GameLevel, MapProgress1, MapProgress2, MapProgress3, MapProgress4);
  BIND(binder, PowerBg, PowerText, PowerUp, PowerDown, Gem, GemNumber, Coin, CoinNumber);
  BIND(binder, LevelSlider, LevelValue, LevelText, UserName, StoryMenu, storyText);
  BIND(binder, ChengjiuBtn, ChengjiuBtnNofify, UserBtn, UserBtnNofify, DailyBtn, DailyBtnNofify, OffLineBtn,
       OffLineBtnNofify, MapBtn, MapBtnNofify, PetsBtn, PetsBtnNofify, TaskBtn, TaskBtnNofify, setBtn);
  BIND(binder, huoBtn, HuoBtnNofify, mijingBtn, MjBtnNofify, yishouBtn, YiShouBtnNofify, wheelBtn, WheelBtnNofify,
       autoBtn, AutoBtnNofify, zhufuBtn, ZhufuBtnNofify, giftBtn, GiftBtnNofify, timeBtn, TimeBtnNofify);
  BIND(binder, Task1, Task1_No, Task1_Yes, Task1_Text, Task2, Task2_No, Task2_Yes, Task2_Text, Task3, Task3_No,
       Task3_Yes, Task3_Text);
  BIND(binder, shuxingBtn, ShuxingBtnNofify, yaoshuiBtn, YaoshuiBtnNofify, zhuangbeiBtn, ZhuangbeiBtnNofify,
       jinengBtn, JinengBtnNofify, shopBtn, ShopBtnNofify);
  BIND(binder, shuxingPanel, allText, sxText, sxBtn, llText, llBtn, tzText, tzBtn, mjText, mjBtn, zhText, zhBtn);
  BIND(binder, yaoshuiPanel, zhuangbeiPanel, skillPanel, shopPanel, skillUsePanel, jinengUsePanel, zbPoint);
  BIND(binder, zhuangbeiUpdateBtn, zhuangbeiDeleteBtn, zhuangbeiUpBtn, zhuangbeiPointText, zhuangbeiDownBtn);
  BIND(binder, DeleteDialog, DeleteDialogCloseBg, DeleteDialogYesBtn, DeleteDialogNoBtn);
  BIND(binder, UpdateDialog, UpdateDialogCloseBg, UpdateDialogYesBtn, UpdateDialogNoBtn, UpdateDialogLevelBtn,
       UpdateDialogLevelBtnBg, UpdateDialogTzBtn, UpdateDialogTzBtnBg, UpdateDialogStarBtn, UpdateDialogStarBtnBg);
  // The layout numbers these labels from 1 and the array from 0: k = 0 asks for yaoshui1Text, k =
  // 24 for yaoshui25Text. UpdateYaoshuiPanelUI writes d.ys[k] to the label at index k, so the
  // order must stay.
  for (size_t k = 0; k < yaoshuiText.size(); ++k)
    yaoshuiText[k] = binder.Get<engine::Text>("yaoshui" + std::to_string(k + 1) + "Text");
  BIND(binder, GuideImage, GuideText);
}

}  // namespace game
