/*
 * Binds the two labels and four buttons by bare names with no parent path, before OnInit attaches
 * listeners to the yes and no buttons.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/AutoBtnPanel.hpp"

namespace game {

void AutoBtnPanel::BindControls(engine::LayoutBinder& binder) {
  AutoName = binder.Get<engine::Text>("AutoName");
  AutoTimeText = binder.Get<engine::Text>("AutoTimeText");
  YesBtn = binder.Get<engine::Button>("YesBtn");
  NoBtn = binder.Get<engine::Button>("NoBtn");
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
}

}  // namespace game
