/*
 * Runs the hub: its tabs, the buttons that open other screens, the red dots, the story line and
 * the guide pointer. Init registers the hub with the controller, fills the tab lists, selects the
 * equipment tab and then wires the buttons. A click hides the button's dot and then switches the
 * page or opens a screen, often with a record that carries this hub so the screen can reach it.
 * Tab colours and page visibility both work from the lists in the panel data, so a new tab must be
 * added there as well as in WireTabs.
 */
#include "game/screens/hub/MainPanel.hpp"

#include <functional>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/MaterialLibrary.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/LevelPanel.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/ADPanel.hpp"
#include "game/screens/ChengjiuBtnPanel.hpp"
#include "game/screens/DailyBtnPanel.hpp"
#include "game/screens/GiftBtnPanel.hpp"
#include "game/screens/MapBtnPanel.hpp"
#include "game/screens/MjBtnPanel.hpp"
#include "game/screens/MoTaPanel.hpp"
#include "game/screens/OffLineBtnPanel.hpp"
#include "game/screens/PetsBtnPanel.hpp"
#include "game/screens/SetBtnPanel.hpp"
#include "game/screens/TimeBtnPanel.hpp"
#include "game/screens/TujianPanel.hpp"
#include "game/screens/UserBtnPanel.hpp"
#include "game/screens/WeaponPanel.hpp"
#include "game/screens/WheelBtnPanel.hpp"
#include "game/screens/YiShouBtnPanel.hpp"
#include "game/screens/ZhufuBtnPanel.hpp"
#include "game/services/AdSDKManager.hpp"
#include "game/services/PlatformSDKManager.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

const engine::Color kTabOn{1, 1, 1, 1};
const engine::Color kTabOff{125 / 255.0f, 125 / 255.0f, 125 / 255.0f, 1};

// Null is accepted because features without a red dot pass nullptr.
void Hide(engine::GameObject* object) {
  if (object) object->SetActive(false);
}

// Opens the screen with a record that carries the hub.
template <class S, class Data>
void OpenWithHub(MainPanel* hub) {
  // The hub is set before Open, so it is already in the record when the screen receives it.
  auto data = std::make_shared<Data>();
  data->mainPanel = hub;
  engine::PanelManager::Open<S>(data);
}

}  // namespace

void MainPanel::Init() {
  // Set first, since other code reaches the hub through the controller; the blessing screen's
  // refresh is one such user.
  Controller().mainPanel = this;
  const auto& lines = GameConstants::GameMessage;
  // The upper bound is exclusive, so the index stays inside the table, which must hold at least
  // one line.
  SetStoryMenu(std::string(lines[engine::Random::Range(0, static_cast<int>(lines.size()))]), 2);
  UpdateUIData();
  UpdateUINofify();
  // Both lists must be filled before the two calls below, which loop over them; with empty lists
  // no tab would be greyed and no page hidden.
  data_->endBtnPanels = {shuxingPanel, yaoshuiPanel, zhuangbeiPanel, skillPanel, shopPanel};
  data_->endBtns = {shuxingBtn, yaoshuiBtn, zhuangbeiBtn, jinengBtn, shopBtn};
  SetBtnColor(zhuangbeiBtn);
  SetUIActive(zhuangbeiPanel);
  WireTabs();
  WireFeatureButtons();
  WireAttributeButtons();
  InitBagTools();
  // A guideType of 0 opens the weapon screen in place of the GameLevelAdd call.
  if (Record().guideType != 0) {
    GameLevelAdd(0, 0);
  } else {
    auto weapon = std::make_shared<WeaponPanelData>();
    weapon->mainPanel = this;
    engine::PanelManager::Open<WeaponPanel>(weapon);
  }
  gameObject().AddComponent<PlatformSDKManager>();
  gameObject().AddComponent<AdSDKManager>();
  // Goes through the static Instance, so the component has to be added first.
  AdSDKManager::Instance->InitSDK();
}

void MainPanel::OnShow(std::shared_ptr<engine::PanelData> data) {
  (void)data;
  UpdateYaoshuiPanelUI();
}

// The chosen tab is drawn at full brightness and the others at about half (125 / 255). Tabs that
// are null or have no Image are skipped.
void MainPanel::SetBtnColor(engine::Button* btn) {
  for (engine::Button* tab : data()->endBtns)
    if (auto* image = tab ? tab->gameObject().GetComponent<engine::Image>() : nullptr)
      image->color = tab == btn ? kTabOn : kTabOff;
}

void MainPanel::SetUIActive(engine::GameObject* page) {
  for (engine::GameObject* each : data()->endBtnPanels)
    if (each) each->SetActive(each == page);
  // Read after the loop above, so it reflects the page just chosen. The bag tools and the point
  // text show with the equipment page and are hidden on the others.
  bool shown = zhuangbeiPanel->activeSelf();
  for (engine::GameObject* tool : {&zhuangbeiUpdateBtn->gameObject(), &zhuangbeiDeleteBtn->gameObject(),
                                   &zhuangbeiUpBtn->gameObject(), &zhuangbeiDownBtn->gameObject(),
                                   &zhuangbeiPointText->gameObject()})
    tool->SetActive(shown);
}

void MainPanel::WireTabs() {
  // Ties a tab button to its dot and page. The click handlers capture it by value, because the
  // list in the loop is gone once wiring ends.
  struct Tab {
    engine::Button* button;
    engine::GameObject* dot;
    engine::GameObject* page;
  };
  for (Tab tab : {Tab{shuxingBtn, ShuxingBtnNofify, shuxingPanel}, Tab{yaoshuiBtn, YaoshuiBtnNofify, yaoshuiPanel},
                  Tab{zhuangbeiBtn, ZhuangbeiBtnNofify, zhuangbeiPanel}, Tab{jinengBtn, JinengBtnNofify, skillPanel},
                  Tab{shopBtn, ShopBtnNofify, shopPanel}})
    tab.button->onClick.AddListener([this, tab] {
      Hide(tab.dot);
      SetBtnColor(tab.button);
      SetUIActive(tab.page);
    });
}

// Every feature button hides its red dot and opens its screen.
void MainPanel::WireFeatureButtons() {
  struct Feature {
    engine::Button* button;
    engine::GameObject* dot;
    std::function<void()> open;
  };
  // The listener copies the Feature, including its open function, as the lists passed to it are
  // temporaries.
  auto wire = [](const Feature& f) {
    f.button->onClick.AddListener([f] {
      Hide(f.dot);
      f.open();
    });
  };
  for (const Feature& f :
       {Feature{huoBtn, HuoBtnNofify, [] { engine::PanelManager::Open<MoTaPanel>(); }},
        Feature{autoBtn, AutoBtnNofify, [] { engine::PanelManager::Open<TujianPanel>(); }},
        Feature{setBtn, nullptr, [] { engine::PanelManager::Open<SetBtnPanel>(); }},
        Feature{yishouBtn, YiShouBtnNofify, [] { engine::PanelManager::Open<YiShouBtnPanel>(); }},
        Feature{wheelBtn, WheelBtnNofify, [this] { OpenWithHub<WheelBtnPanel, WheelBtnPanelData>(this); }}})
    wire(f);
  // At 8 or more the gift button is removed and CloseUpColumns is called for the gap. The button
  // is still wired below, which does no harm while it is hidden.
  if (Record().newGift_Check >= 8) {
    giftBtn->gameObject().SetActive(false);
    CloseUpColumns();
  }
  // Shared by TaskBtn and the three task shortcuts, so they all lead to the same screen.
  auto openTasks = [this] { OpenWithHub<ChengjiuBtnPanel, ChengjiuBtnPanelData>(this); };
  for (const Feature& f :
       {Feature{giftBtn, GiftBtnNofify, [this] { OpenWithHub<GiftBtnPanel, GiftBtnPanelData>(this); }},
        Feature{zhufuBtn, ZhufuBtnNofify, [] { engine::PanelManager::Open<ZhufuBtnPanel>(); }},
        Feature{timeBtn, TimeBtnNofify, [this] { OpenWithHub<TimeBtnPanel, TimeBtnPanelData>(this); }},
        Feature{mijingBtn, MjBtnNofify, [] { engine::PanelManager::Open<MjBtnPanel>(); }},
        Feature{OffLineBtn, OffLineBtnNofify, [this] { OpenWithHub<OffLineBtnPanel, OffLineBtnPanelData>(this); }},
        Feature{DailyBtn, DailyBtnNofify, [this] { OpenWithHub<DailyBtnPanel, DailyBtnPanelData>(this); }},
        Feature{UserBtn, UserBtnNofify, [this] { OpenWithHub<UserBtnPanel, UserBtnPanelData>(this); }},
        Feature{ChengjiuBtn, ChengjiuBtnNofify, [this] { OpenLevelPanel(); }},
        Feature{TaskBtn, TaskBtnNofify, openTasks},
        Feature{MapBtn, MapBtnNofify, [] { engine::PanelManager::Open<MapBtnPanel>(); }},
        Feature{PetsBtn, PetsBtnNofify, [this] { OpenWithHub<PetsBtnPanel, PetsBtnPanelData>(this); }},
        Feature{Task1, nullptr, openTasks}, Feature{Task2, nullptr, openTasks}, Feature{Task3, nullptr, openTasks}})
    wire(f);
  // This opens the question about watching a video; the attribute points are not touched here.
  sxBtn->onClick.AddListener([] {
    engine::Log::Info("属性点击");
    auto ask = std::make_shared<ADPanelData>();
    ask->message = "是否观看一条视频广告, 观看完成即可重置所有属性点.";
    engine::PanelManager::Open<ADPanel>(ask);
  });
}

// Opened by ChengjiuBtn, despite that name: ChengjiuBtnPanel is reached through TaskBtn and Task1
// to Task3.
void MainPanel::OpenLevelPanel() {
  auto data = std::make_shared<LevelPanelData>();
  data->mainPanel = this;
  engine::PanelManager::Open<LevelPanel>(data);
}

// Passes AddShuxing a pointer to the attribute to raise. The address is taken at the click and not
// while wiring, so it belongs to the record in use at that moment.
void MainPanel::WireAttributeButtons() {
  llBtn->onClick.AddListener([this] { AddShuxing(&Record().ll); });
  tzBtn->onClick.AddListener([this] { AddShuxing(&Record().tz); });
  mjBtn->onClick.AddListener([this] { AddShuxing(&Record().mj); });
  zhBtn->onClick.AddListener([this] { AddShuxing(&Record().zh); });
}

// Shows all these dots on the first opening. Because firstOpen is cleared at the end, a later call
// turns them off, including any that have not been clicked.
void MainPanel::UpdateUINofify() {
  bool on = Record().firstOpen;
  for (engine::GameObject* dot :
       {UserBtnNofify, DailyBtnNofify, OffLineBtnNofify, MapBtnNofify, ChengjiuBtnNofify, ShuxingBtnNofify,
        YaoshuiBtnNofify, ZhuangbeiBtnNofify, JinengBtnNofify, ShopBtnNofify, WheelBtnNofify, AutoBtnNofify,
        GiftBtnNofify, PetsBtnNofify, MjBtnNofify, YiShouBtnNofify, ZhufuBtnNofify})
    dot->SetActive(on);
  Record().firstOpen = false;
}

void MainPanel::SetStoryMenu(const std::string& text, float time) {
  (void)time;
  StoryMenu->SetActive(true);
  engine::Text* label = storyText;
  // The tween writes straight into the label's text over 2 seconds, and its completion starts the
  // delay that hides the line.
  engine::Tweens::Text(label->gameObject(), &label->text, text, 2).OnComplete([this] { ClearStoryLater(); });
}

// Leaves the finished line readable for one more second, so it disappears about 3 seconds after
// SetStoryMenu.
void MainPanel::ClearStoryLater() {
  Invoke(1, [this] {
    storyText->text = "";
    StoryMenu->SetActive(false);
  });
}

void MainPanel::ShowGuideImage(engine::Vector3 v, const std::string& message, float time) {
  engine::Transform& pointer = GuideImage->transform();
  // Placed before the tween starts, so that the movement runs between v.y and v.y + 40.
  pointer.SetPosition(v);
  GuideText->text = message;
  // Ends an earlier guide movement, so that two tweens do not pull on the pointer's height at
  // once.
  engine::Tweens::Kill(pointer, false);
  engine::Tweens::MoveY(pointer, v.y + 40, time)
      .SetLoops(3, engine::LoopType::Yoyo)
      .OnComplete([this] {
        // The pointer is put back to normal scale and hidden once its three passes are done.
        GuideImage->transform().localScale = {1, 1, 1};
        GuideImage->SetActive(false);
      });
  GuideImage->SetActive(true);
}

void MainPanel::AddUIMaterial(engine::Image* img) {
  // Loaded on first use and then shared by every image greyed through this hub.
  if (!uiMaterial) uiMaterial = engine::MaterialLibrary::Load("Shader/SpriteGreyMaterial");
  img->material = uiMaterial;
}

// Takes the grey material off this image; the cached one stays loaded for the next use.
void MainPanel::RemoveUIMaterial(engine::Image* img) { img->material = nullptr; }

}  // namespace game
