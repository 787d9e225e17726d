// The hub screen: top bar, floor area, feature buttons, task slots and the five-tab page area.
// Created once by the title screen and never closed; everyone reaches it through
// MainController::mainPanel.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/ui/ButtonColumn.hpp"

namespace engine {
class Button;
class Image;
class Material;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Map;

class MainPanelData : public engine::PanelData {
 public:
  engine::Ref<engine::GameObject> Map;  // the main dungeon's map object
  engine::Ref<game::Map> MapController;  // its spawn-point groups
  std::vector<engine::Button*> endBtns;  // the five tab buttons, in tab order
  std::vector<engine::GameObject*> endBtnPanels;  // the five tab pages, in the same order
};

class MainPanel : public engine::Panel {
 public:
  static constexpr const char* kName = "MainPanel";
  static constexpr int kYaoshuiLabels = 25;

  // Own state.
  std::shared_ptr<engine::Material> uiMaterial;  // the grey material once loaded
  engine::Tween showPowerDt;                      // the running power animation

  // Floor area.
  engine::Text* GameLevel = nullptr;
  engine::Image* MapProgress1 = nullptr;
  engine::Image* MapProgress2 = nullptr;
  engine::Image* MapProgress3 = nullptr;
  engine::Image* MapProgress4 = nullptr;

  // Top bar.
  engine::GameObject* PowerBg = nullptr;
  engine::Text* PowerText = nullptr;
  engine::GameObject* PowerUp = nullptr;
  engine::GameObject* PowerDown = nullptr;
  engine::Button* Gem = nullptr;
  engine::Text* GemNumber = nullptr;
  engine::Button* Coin = nullptr;
  engine::Text* CoinNumber = nullptr;
  engine::Slider* LevelSlider = nullptr;
  engine::Text* LevelValue = nullptr;
  engine::Text* LevelText = nullptr;
  engine::Text* UserName = nullptr;  // the combat-power label

  // Story bar.
  engine::GameObject* StoryMenu = nullptr;
  engine::Text* storyText = nullptr;

  // Feature buttons and their red dots.
  engine::Button* ChengjiuBtn = nullptr;
  engine::GameObject* ChengjiuBtnNofify = nullptr;
  engine::Button* UserBtn = nullptr;
  engine::GameObject* UserBtnNofify = nullptr;
  engine::Button* DailyBtn = nullptr;
  engine::GameObject* DailyBtnNofify = nullptr;
  engine::Button* OffLineBtn = nullptr;
  engine::GameObject* OffLineBtnNofify = nullptr;
  engine::Button* MapBtn = nullptr;
  engine::GameObject* MapBtnNofify = nullptr;
  engine::Button* PetsBtn = nullptr;
  engine::GameObject* PetsBtnNofify = nullptr;
  engine::Button* TaskBtn = nullptr;
  engine::GameObject* TaskBtnNofify = nullptr;
  engine::Button* setBtn = nullptr;
  engine::Button* huoBtn = nullptr;
  engine::GameObject* HuoBtnNofify = nullptr;
  engine::Button* mijingBtn = nullptr;
  engine::GameObject* MjBtnNofify = nullptr;
  engine::Button* yishouBtn = nullptr;
  engine::GameObject* YiShouBtnNofify = nullptr;
  engine::Button* wheelBtn = nullptr;
  engine::GameObject* WheelBtnNofify = nullptr;
  engine::Button* autoBtn = nullptr;
  engine::GameObject* AutoBtnNofify = nullptr;
  engine::Button* zhufuBtn = nullptr;
  engine::GameObject* ZhufuBtnNofify = nullptr;
  engine::Button* giftBtn = nullptr;
  engine::GameObject* GiftBtnNofify = nullptr;
  engine::Button* timeBtn = nullptr;
  engine::GameObject* TimeBtnNofify = nullptr;

  // Task slots.
  engine::Button* Task1 = nullptr;
  engine::GameObject* Task1_No = nullptr;
  engine::GameObject* Task1_Yes = nullptr;
  engine::Text* Task1_Text = nullptr;
  engine::Button* Task2 = nullptr;
  engine::GameObject* Task2_No = nullptr;
  engine::GameObject* Task2_Yes = nullptr;
  engine::Text* Task2_Text = nullptr;
  engine::Button* Task3 = nullptr;
  engine::GameObject* Task3_No = nullptr;
  engine::GameObject* Task3_Yes = nullptr;
  engine::Text* Task3_Text = nullptr;

  // Tab buttons and their red dots.
  engine::Button* shuxingBtn = nullptr;
  engine::GameObject* ShuxingBtnNofify = nullptr;
  engine::Button* yaoshuiBtn = nullptr;
  engine::GameObject* YaoshuiBtnNofify = nullptr;
  engine::Button* zhuangbeiBtn = nullptr;
  engine::GameObject* ZhuangbeiBtnNofify = nullptr;
  engine::Button* jinengBtn = nullptr;
  engine::GameObject* JinengBtnNofify = nullptr;
  engine::Button* shopBtn = nullptr;
  engine::GameObject* ShopBtnNofify = nullptr;

  // Tab pages.
  engine::GameObject* shuxingPanel = nullptr;
  engine::Text* allText = nullptr;
  engine::Text* sxText = nullptr;
  engine::Button* sxBtn = nullptr;
  engine::Text* llText = nullptr;
  engine::Button* llBtn = nullptr;
  engine::Text* tzText = nullptr;
  engine::Button* tzBtn = nullptr;
  engine::Text* mjText = nullptr;
  engine::Button* mjBtn = nullptr;
  engine::Text* zhText = nullptr;
  engine::Button* zhBtn = nullptr;
  engine::GameObject* yaoshuiPanel = nullptr;
  std::array<engine::Text*, kYaoshuiLabels> yaoshuiText{};  // yaoshui1Text .. yaoshui25Text
  engine::GameObject* zhuangbeiPanel = nullptr;  // carries the equipment list
  engine::GameObject* skillPanel = nullptr;      // carries the talent list
  engine::GameObject* shopPanel = nullptr;       // carries the shop list

  // Widgets carried by children of the pages.
  engine::GameObject* skillUsePanel = nullptr;   // the skill bar
  engine::GameObject* jinengUsePanel = nullptr;  // the worn-slot strip and effect icons
  engine::GameObject* zbPoint = nullptr;         // where the starter-weapon guide points

  // Bag tools and their two sub-dialogs.
  engine::Button* zhuangbeiUpdateBtn = nullptr;
  engine::Button* zhuangbeiDeleteBtn = nullptr;
  engine::Button* zhuangbeiUpBtn = nullptr;
  engine::Text* zhuangbeiPointText = nullptr;
  engine::Button* zhuangbeiDownBtn = nullptr;
  engine::GameObject* DeleteDialog = nullptr;
  engine::Button* DeleteDialogCloseBg = nullptr;
  engine::Button* DeleteDialogYesBtn = nullptr;
  engine::Button* DeleteDialogNoBtn = nullptr;
  engine::GameObject* UpdateDialog = nullptr;
  engine::Button* UpdateDialogCloseBg = nullptr;
  engine::Button* UpdateDialogYesBtn = nullptr;
  engine::Button* UpdateDialogNoBtn = nullptr;
  engine::Button* UpdateDialogLevelBtn = nullptr;
  engine::GameObject* UpdateDialogLevelBtnBg = nullptr;
  engine::Button* UpdateDialogTzBtn = nullptr;
  engine::GameObject* UpdateDialogTzBtnBg = nullptr;
  engine::Button* UpdateDialogStarBtn = nullptr;
  engine::GameObject* UpdateDialogStarBtnBg = nullptr;
  int zhuangbeiPage = 1;  // bag page, 1 to 10; lives for the run, not saved
  // While set, UpdateUIData saves but leaves what the hub shows: the lucky wheel keeps the prize
  // it has already paid hidden until its turn ends.
  bool holdShown = false;

  // Guide pointer.
  engine::GameObject* GuideImage = nullptr;
  engine::Text* GuideText = nullptr;

  // Screen steps.
  void BindControls(engine::LayoutBinder& binder) override;
  void OnInit(std::shared_ptr<engine::PanelData> data) override;
  void OnShow(std::shared_ptr<engine::PanelData> data) override;
  void OnClear() override;
  std::shared_ptr<MainPanelData> data();

  // Shell (MainPanel.cpp).
  void SetBtnColor(engine::Button* btn);
  void SetUIActive(engine::GameObject* page);
  void UpdateUINofify();
  void SetStoryMenu(const std::string& text, float time);
  void ShowGuideImage(engine::Vector3 v, const std::string& message, float time);
  void AddUIMaterial(engine::Image* img);
  void RemoveUIMaterial(engine::Image* img);

  // Refresh and save (MainPanelRefresh.cpp).
  void UpdateUIData();
  void ShowPowerChange();
  void UpdateTaskUI();
  void UpdateYaoshuiPanelUI();
  void GetOffLine(int n);
  void AddShuxing(int* attribute);

  // Bag list, paging, salvage and sort (MainPanelBag.cpp). InitBagTools sets page 1 and wires the
  // tools; RedrawBagList redraws the list on the equipment page.
  void InitBagTools();
  void RedrawBagList();
  void BagPageUp();
  void BagPageDown();
  void ShowDeleteDialog();
  void ShowUpdateDialog();
  void SelectSortKey(engine::GameObject* highlight);
  void SalvageBag();
  void SortBag();

  // Floor flow (battle/MainPanelFloor.cpp).
  void GameLevelAdd(int number, float time);
  void InitPlayer(int number);
  void UpdateGameLevel();
  void SetMapProgressUI(float value);

 private:
  void WireTabs();
  void WireFeatureButtons();
  void OpenLevelPanel();
  void WireAttributeButtons();
  void ApplyFeatureGates();
  void CloseUpColumns();
  void ClearStoryLater();
  void SetPowerText();
  void OnPowerReached();

  std::array<ButtonColumn, 2> columns_;  // the side columns of feature buttons

  int powerTarget_ = 0;        // the combat power the running animation counts to
  std::string powerColour_;    // colour tag and change of the badge being shown
  std::string powerChange_;

  std::shared_ptr<MainPanelData> data_;
};

}  // namespace game
