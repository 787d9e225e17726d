/*
 * Looks up the dialog's controls by name; the two close buttons must be bound before OnInit wires
 * them.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/TempBagBtnPanel.hpp"

namespace game {

void TempBagBtnPanel::BindControls(engine::LayoutBinder& binder) {
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
  ZButton_YES = binder.Get<engine::Button>("ZButton_YES");
  Text_Button_Skip = binder.Get<engine::Text>("Text_Button_Skip");
}

}  // namespace game
