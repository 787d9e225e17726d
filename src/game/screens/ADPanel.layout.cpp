/*
 * Looks up the dialog's controls by their layout paths, so a node that is renamed or moved must be
 * changed here too.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/ADPanel.hpp"

namespace game {

void ADPanel::BindControls(engine::LayoutBinder& binder) {
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
  ZCloseBtn = binder.Get<engine::Button>("Frame/ZCloseBtn");
  MessageText = binder.Get<engine::Text>("Frame/MessageText");
  YesBtn = binder.Get<engine::Button>("Frame/YesBtn");
}

}  // namespace game
