#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/DamagedSavePanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

// The backdrop only takes presses: the message goes with its two buttons, not with a stray tap.
void DamagedSavePanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE_IN(binder, "Frame", ZCloseBtn, OkBtn);
  BIND_IN(binder, "Frame", MessageText);
}

}  // namespace game
