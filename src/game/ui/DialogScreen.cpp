#include "game/ui/DialogScreen.hpp"

#include "engine/ui/Button.hpp"

namespace game {

// Null buttons are skipped: a failed bind has already stopped the open.
void DialogScreenBase::WireCloseControls() {
  for (engine::Button* button : closers_)
    if (button)
      button->onClick.AddListener([this] {
        if (CanClose()) CloseSelf();
      });
}

}  // namespace game
