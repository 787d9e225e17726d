/*
 * Binds the adventurer page's controls, its skill buttons with their check marks, and the reward
 * dialog.
 */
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
  bind::Options(binder, D, Check);
  // Names count from 2 but the array from 0, so CText_2 lands at index 1 and index 0 stays null.
  for (int k = 2; k <= kTapSkills; ++k) CText[k - 1] = binder.Object("CText_" + std::to_string(k));
  dialog.Bind(binder, false);
}

}  // namespace game
