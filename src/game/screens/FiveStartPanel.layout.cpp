/*
 * Fills the button pointers from the layout by name. OnInit adds its listeners through these
 * pointers, so binding has to come first.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "game/screens/FiveStartPanel.hpp"

namespace game {

void FiveStartPanel::BindControls(engine::LayoutBinder& binder) {
  S1 = binder.Get<engine::Button>("S1");
  S2 = binder.Get<engine::Button>("S2");
  S3 = binder.Get<engine::Button>("S3");
  S4 = binder.Get<engine::Button>("S4");
  S5 = binder.Get<engine::Button>("S5");
  ShopCloseBtn = binder.Get<engine::Button>("ShopCloseBtn");
  ShopClosePanel = binder.Get<engine::Button>("ShopClosePanel");
}

}  // namespace game
