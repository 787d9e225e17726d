#include <string>

#include "engine/ui/Button.hpp"
#include "game/screens/GiftBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void GiftBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  for (int k = 0; k < kDays; ++k) {
    D[k] = binder.Get<engine::Button>("D" + std::to_string(k + 1));
    Check[k] = binder.Object("Check_" + std::to_string(k + 1));
  }
}

}  // namespace game
