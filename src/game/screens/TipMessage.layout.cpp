/*
 * Looks up the toast's text and band by name; OnClear resets both pointers.
 */
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/TipMessage.hpp"

namespace game {

void TipMessage::BindControls(engine::LayoutBinder& binder) {
  TipText = binder.Get<engine::Text>("TipText");
  TipBg = binder.Get<engine::Image>("TipBg");
}

}  // namespace game
