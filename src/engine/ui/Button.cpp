/*
 * Picks a button's tint, disabled before pressed, and fires onClick only while it is usable.
 */
#include "engine/ui/Button.hpp"

namespace engine {

Color Button::tint() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

bool Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace engine
