#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/TimeBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void TimeBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  for (int k = 0; k < kOptions; ++k) {
    D[k] = binder.Get<engine::Button>("D" + std::to_string(k + 1));
    Check[k] = binder.Object("Check_" + std::to_string(k + 1));
  }
  BIND(binder, ZEnterBtn, Number);
}

}  // namespace game
