/*
 * Binds the close controls and the day cells by name. The arrays count from 0 and the names from
 * 1, so D[0] holds `D1` and Check[6] holds `Check_7`.
 */
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "game/screens/GiftBtnPanel.hpp"

namespace game {

void GiftBtnPanel::BindControls(engine::LayoutBinder& binder) {
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
  for (int k = 0; k < kDays; ++k) {
    D[k] = binder.Get<engine::Button>("D" + std::to_string(k + 1));
    Check[k] = binder.Object("Check_" + std::to_string(k + 1));
  }
}

}  // namespace game
