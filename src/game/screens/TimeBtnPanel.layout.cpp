/*
 * Looks up the gift screen's controls by their layout names and keeps the pointers for the panel's
 * other methods.
 */
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/TimeBtnPanel.hpp"

namespace game {

void TimeBtnPanel::BindControls(engine::LayoutBinder& binder) {
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
  // Layout names count from 1 and the arrays from 0, so option 4 sits at index 3 as D4 and
  // Check_4.
  for (int k = 0; k < kOptions; ++k) {
    D[k] = binder.Get<engine::Button>("D" + std::to_string(k + 1));
    Check[k] = binder.Object("Check_" + std::to_string(k + 1));
  }
  ZEnterBtn = binder.Get<engine::Button>("ZEnterBtn");
  Number = binder.Get<engine::Text>("Number");
}

}  // namespace game
