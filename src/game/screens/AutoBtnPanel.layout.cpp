/*
 * Binds the two labels and the yes and no buttons, then the two controls that close.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/AutoBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void AutoBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, AutoName, AutoTimeText, YesBtn, NoBtn);
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
}

}  // namespace game
