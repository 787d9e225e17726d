#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/YaoshuiMessage.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void YaoshuiMessage::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, ZText_Name, Text_Entry1);
  // Texts of the layout that no code writes, bound so that a layout without them fails to load.
  for (const char* layoutText : {"Text_Entry0", "Text_Button_Skip"}) binder.Get<engine::Text>(layoutText);
  BIND(binder, ZIcon, ZButton_YES);
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
}

}  // namespace game
