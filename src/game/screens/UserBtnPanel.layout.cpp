/*
 * Gathers the page's controls by layout name, together with those of the reward dialog, so that
 * OnInit can wire them and OnOpen can fill them.
 */
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/UserBtnPanel.hpp"

namespace game {

void UserBtnPanel::BindControls(engine::LayoutBinder& binder) {
  LevelText = binder.Get<engine::Text>("LevelText");
  TitleName = binder.Get<engine::Text>("TitleName");
  ExpSliderText = binder.Get<engine::Text>("ExpSliderText");
  VipSliderText = binder.Get<engine::Text>("VipSliderText");
  MessageText_ = binder.Get<engine::Text>("MessageText_");
  ExpSlider = binder.Get<engine::Slider>("ExpSlider");
  VipSlider = binder.Get<engine::Slider>("VipSlider");
  VipBtn = binder.Get<engine::Button>("VipBtn");
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
  // Skill k lives at index k - 1: k = 3 looks up D3, Check_3 and CText_3 for index 2. CText[0]
  // stays null, which is why the code that reads CText starts at k = 2.
  for (int k = 1; k <= kTapSkills; ++k) {
    const std::string n = std::to_string(k);
    D[k - 1] = binder.Get<engine::Button>("D" + n);
    Check[k - 1] = binder.Object("Check_" + n);
    if (k >= 2) CText[k - 1] = binder.Object("CText_" + n);
  }
  dialog.Bind(binder, false);
}

}  // namespace game
