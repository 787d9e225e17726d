/*
 * Stores the weapon screen's controls under their layout names; D1 to D4 must stay in kind order,
 * because OnInit numbers them 1 to 4 as it wires them.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/WeaponPanel.hpp"

namespace game {

void WeaponPanel::BindControls(engine::LayoutBinder& binder) {
  ZClosePanel = binder.Object("ZClosePanel");
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  Frame = binder.Object("Frame");
  D1 = binder.Get<engine::Button>("D1");
  D2 = binder.Get<engine::Button>("D2");
  D3 = binder.Get<engine::Button>("D3");
  D4 = binder.Get<engine::Button>("D4");
  Check = binder.Object("Check");
  ZEnterBtn = binder.Get<engine::Button>("ZEnterBtn");
  Number = binder.Get<engine::Text>("Number");
}

}  // namespace game
