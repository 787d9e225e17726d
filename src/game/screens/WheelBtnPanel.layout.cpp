/*
 * Finds the wheel's controls by layout name; the buttons must be set before OnInit wires them, and
 * the pointer and frame before Spin turns them.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/WheelBtnPanel.hpp"

namespace game {

void WheelBtnPanel::BindControls(engine::LayoutBinder& binder) {
  ShopCloseBtn = binder.Get<engine::Button>("ShopCloseBtn");
  ShopClosePanel = binder.Get<engine::Button>("ShopClosePanel");
  StartBtn = binder.Get<engine::Button>("StartBtn");
  StartName = binder.Get<engine::Text>("StartName");
  Middle = binder.Object("Middle");
  MiddleKuang = binder.Object("MiddleKuang");
}

}  // namespace game
