#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/YaoshuiMessage.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void YaoshuiMessage::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, ZText_Name, Text_Entry1);
  binder.Get<engine::Text>("Text_Entry0");
  binder.Get<engine::Text>("Text_Button_Skip");
  BIND(binder, ZIcon, ZButton_YES);
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
}

}  // namespace game
