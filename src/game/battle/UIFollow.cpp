#include "game/battle/UIFollow.hpp"

#include "game/core/MainController.hpp"

namespace game {

void UIFollow::Update() {
  if (!target) {
    // The followed object was destroyed: the widget goes back to the pool as for a hidden one.
    if (following_) gameObject().SetActive(false);
    return;
  }
  following_ = true;
  if (MainController::Instance)
    transform().localPosition = MainController::Instance->WorldPointToUILocalPoint(target->transform().position());
  if (!target->activeSelf()) gameObject().SetActive(false);
}

void UIFollow::OnDisable() {
  target.Reset();
  following_ = false;
}

}  // namespace game
