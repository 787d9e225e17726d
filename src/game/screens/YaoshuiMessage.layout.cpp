/*
 * Looks up the potion screen's controls by name in the binder and keeps the ones the class has
 * pointers for.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/YaoshuiMessage.hpp"

namespace game {

void YaoshuiMessage::BindControls(engine::LayoutBinder& binder) {
  ZText_Name = binder.Get<engine::Text>("ZText_Name");
  Text_Entry1 = binder.Get<engine::Text>("Text_Entry1");
  // The results of this lookup and the next are dropped, since the class has no member for either
  // label.
  binder.Get<engine::Text>("Text_Entry0");
  binder.Get<engine::Text>("Text_Button_Skip");
  ZIcon = binder.Get<engine::Image>("ZIcon");
  ZButton_YES = binder.Get<engine::Button>("ZButton_YES");
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
}

}  // namespace game
