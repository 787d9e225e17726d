/*
 * Connects the dialog's four control pointers to its layout; all but ZClosePanel are bound under
 * "Frame".
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/ADPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void ADPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, ZClosePanel);
  BIND_CLOSE_IN(binder, "Frame", ZCloseBtn);
  BIND_IN(binder, "Frame", MessageText, YesBtn);
}

}  // namespace game
