#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/UserBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void UserBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, LevelText, TitleName, ExpSliderText, VipSliderText, MessageText_, ExpSlider, VipSlider, VipBtn);
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  for (int k = 1; k <= kTapSkills; ++k) {
    const std::string n = std::to_string(k);
    D[k - 1] = binder.Get<engine::Button>("D" + n);
    Check[k - 1] = binder.Object("Check_" + n);
    if (k >= 2) CText[k - 1] = binder.Object("CText_" + n);
  }
  dialog.Bind(binder, false);
}

}  // namespace game
