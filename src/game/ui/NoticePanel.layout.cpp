#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/NoticePanel.hpp"

namespace game {

void NoticePanel::BindControls(engine::LayoutBinder& binder) {
  ZClosePanel = binder.Object("ZClosePanel");
  ZText_Name = binder.Get<engine::Text>("ZText_Name");
  Text_Entry1 = binder.Get<engine::Text>("Text_Entry1");
  ZButton_YES = binder.Get<engine::Button>("ZButton_YES");
  Text_Button_Skip = binder.Get<engine::Text>("Text_Button_Skip");
}

}  // namespace game
