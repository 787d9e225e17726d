/*
 * Binds the wheel's controls and its eight prize cells, Prize0 to Prize7, which Init dereferences
 * and so needs bound first.
 */
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/WheelBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void WheelBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, ShopCloseBtn, ShopClosePanel);
  BIND(binder, StartBtn, StartName, Middle, MiddleKuang);
  for (int s = 0; s < kSectors; ++s) Prize[s] = binder.Object("Prize" + std::to_string(s));
}

}  // namespace game
