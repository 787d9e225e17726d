// The toast over the dialogs: drawn above every other screen, whichever opened first, and in a
// band that covers none of the open dialog's controls and labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/LevelEnd.hpp"
#include "game/screens/AdVideoPanel.hpp"
#include "game/screens/ChengjiuBtnPanel.hpp"
#include "game/screens/DailyBtnPanel.hpp"
#include "game/screens/StartPanel.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/screens/WeaponPanel.hpp"
#include "game/screens/WheelBtnPanel.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"

namespace {

using engine::PanelManager;

// A rect's bounds on the canvas, as drawn now.
struct Box {
  // In canvas units with y growing upwards, so bottom is the smaller value.
  float left, bottom, right, top;
  static Box Of(const engine::RectTransform& rect) {
    // Starts inside out, so the first corner replaces all four sides. Taking the extremes of the
    // corners also gives a rotated rect its full upright bounds.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& corner : rect.GetWorldCorners()) {
      engine::Vector2 p = engine::RectTransformUtility::WorldToCanvas(rect, corner);
      b = {std::min(b.left, p.x), std::min(b.bottom, p.y), std::max(b.right, p.x), std::max(b.top, p.y)};
    }
    return b;
  }
  // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at 10
  // and one starting at 10 are apart.
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  bool CoversTheCanvas() const {
    // One unit of slack lets a full-screen rect count even when rounding leaves it slightly short.
    return right - left >= engine::Canvas::kReferenceWidth - 1 && top - bottom >= engine::Canvas::kReferenceHeight - 1;
  }
};

// The name is also the key by which the panel is looked up and closed, so it must match the one
// the screen is registered under. An opener is handed the hub and may ignore it.
struct Dialog {
  const char* name;
  std::function<void(game::MainPanel*)> open;
};

// The screen's controls (buttons, inputs, sliders) and labels that the toast's band overlaps, by name.
std::vector<std::string> Covered(const char* screen) {
  // The toast and the named screen must both be open here, as neither lookup is checked.
  Box toast = Box::Of(PanelManager::Get<game::TipMessage>()->TipBg->rectTransform());
  std::vector<std::string> covered;
  // Only drawn elements are visited, so a control is found through a graphic on its own object.
  for (auto* g : PanelManager::Get(screen)->gameObject().GetComponentsInChildren<engine::Graphic>()) {
    const engine::GameObject& go = g->gameObject();
    // Any text counts, wherever it sits. Other graphics count only when a button, input or slider
    // is on the same object, which leaves out plain decoration.
    bool control = dynamic_cast<engine::Text*>(g) || go.GetComponent<engine::Button>() ||
                   go.GetComponent<engine::InputField>() || go.GetComponent<engine::Slider>();
    Box box = Box::Of(g->rectTransform());
    // Graphics that fill the canvas are skipped even if they can be pressed: such a backdrop lies
    // under the toast wherever the band is placed.
    if (g->enabled() && control && !box.CoversTheCanvas() && box.Overlaps(toast)) covered.push_back(g->gameObject().name);
  }
  return covered;
}

// Starts each test on the hub with a record at level 30. The starter weapon is added last, after
// the hub is up, and the weapon dialog below depends on finding it at the end of the list.
class TipMessageTest : public HubFixture {
 protected:
  void SetUp() override {
    Boot([](game::MainData& d) {
      d.guideType = 1;
      d.level = 30;
    });
    StartHub();
    Record().zhuangbeiList.push_back(game::WeaponPanel::MakeStarterWeapon(3, 1));
  }
};

// Opens a dialog whose record carries the hub, as the hub's buttons do.
template <class Screen, class Data>
void OpenFromHub(game::MainPanel* hub) {
  auto data = std::make_shared<Data>();
  data->mainPanel = engine::Ref<game::MainPanel>(hub);
  PanelManager::Open<Screen>(data);
}

const Dialog kDialogs[] = {
    {"ZhuangbeiMessage",
     [](game::MainPanel*) {
       auto detail = std::make_shared<game::ZhuangbeiMessageData>();
       // The list must not be empty here; the weapon added in SetUp guarantees an entry.
       detail->zb_id = game::MainController::Instance->mainData->zhuangbeiList.back().id;
       PanelManager::Open<game::ZhuangbeiMessage>(detail);
     }},
    {"LevelEnd",
     [](game::MainPanel*) {
       auto notice = std::make_shared<game::LevelEndData>();
       notice->nameValue = "提示";
       notice->messageValue = "生命不足 战斗失败";
       PanelManager::Open<game::LevelEnd>(notice);
     }},
    {"DailyBtnPanel", &OpenFromHub<game::DailyBtnPanel, game::DailyBtnPanelData>},
    {"WheelBtnPanel", &OpenFromHub<game::WheelBtnPanel, game::WheelBtnPanelData>},
    {"ChengjiuBtnPanel", &OpenFromHub<game::ChengjiuBtnPanel, game::ChengjiuBtnPanelData>},
    {"AdVideoPanel",
     [](game::MainPanel*) {
       auto data = std::make_shared<game::AdVideoPanelData>();
       data->rewardName = "钻石+50";
       PanelManager::Open<game::AdVideoPanel>(data);
     }},
};

TEST_F(TipMessageTest, TheToastIsDrawnAboveEveryDialogAndCoversNoneOfItsControlsOrLabels) {
  // Both opening orders are tried for each dialog. If drawing simply followed the order of
  // opening, the toast-first pass would put the dialog on top and fail.
  for (const Dialog& dialog : kDialogs)
    for (bool toastFirst : {false, true}) {
      SCOPED_TRACE(std::string(dialog.name) + (toastFirst ? ", toast first" : ", dialog first"));
      if (toastFirst) game::TipMessage::Show("正在加载广告");
      dialog.open(hub());
      if (!toastFirst) game::TipMessage::Show("今日已签到");
      game->Step(0.4);  // popped in
      ASSERT_TRUE(PanelManager::IsOpen(dialog.name));
      ASSERT_TRUE(PanelManager::IsOpen(game::TipMessage::kName));
      std::vector<engine::Graphic*> drawn = engine::Canvas::Root().DrawOrder();
      ASSERT_FALSE(drawn.empty());
      // Later graphics paint over earlier ones, so the toast's text at the end of the list means
      // that nothing covers it.
      EXPECT_EQ(drawn.back()->gameObject().name, "TipText") << "the toast is drawn last";
      EXPECT_EQ(Covered(dialog.name), std::vector<std::string>{});
      // Both are closed and the game is stepped, so the next pass does not inherit an open panel
      // that would blur which one came first.
      PanelManager::Close(dialog.name);
      PanelManager::Close(game::TipMessage::kName);
      game->Step(0.05);
    }
}

// Has no SetUp of its own, so the hub is not started and the test meets the title screen.
class TipMessageOnTitleTest : public HubFixture {};

// A toast on the title (a save that fails from the start) leaves the game's name and the start button readable.
TEST_F(TipMessageOnTitleTest, TheToastCoversNoneOfTheTitlesLabelsOrItsStartButton) {
  Boot();
  game::TipMessage::Show("存档失败 进度无法保存");
  game->Step(0.1);
  ASSERT_TRUE(PanelManager::IsOpen(game::StartPanel::kName));
  // The helper returns names, so a failure lists the labels or buttons that the band covers.
  EXPECT_EQ(Covered(game::StartPanel::kName), std::vector<std::string>{});
}

}  // namespace
