#include "game/battle/UIFollow.hpp"

#include "game/core/MainController.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

void UIFollow::Update() {
  if (!target) {
    // The followed object was destroyed: the widget goes back to the pool as for a hidden one.
    if (following_) gameObject().SetActive(false);
    return;
  }
  following_ = true;
  if (HasController())
    transform().localPosition = Controller().WorldPointToUILocalPoint(target->transform().position());
  if (!target->activeSelf()) gameObject().SetActive(false);
}

void UIFollow::OnDisable() {
  target.Reset();
  following_ = false;
}

}  // namespace game
