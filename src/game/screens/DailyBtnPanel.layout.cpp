/*
 * Binds the close buttons and the cell container; the day cells are reached later as children of
 * Contents.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "game/screens/DailyBtnPanel.hpp"

namespace game {

void DailyBtnPanel::BindControls(engine::LayoutBinder& binder) {
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
  Contents = binder.Object("Contents");
}

}  // namespace game
