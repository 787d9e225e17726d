#include "game/ui/DialogScreen.hpp"

#include "engine/core/GameObject.hpp"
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

void DialogScreenBase::ShowCheckMark(std::span<engine::GameObject* const> marks, int k) {
  for (size_t i = 0; i < marks.size(); ++i) marks[i]->SetActive(static_cast<int>(i) + 1 == k);
}

}  // namespace game
