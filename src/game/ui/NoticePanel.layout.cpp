/*
 * Binds the notice's five controls through BIND, so each member set here must keep the name the
 * layout uses.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/Bind.hpp"
#include "game/ui/NoticePanel.hpp"

namespace game {

void NoticePanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, ZClosePanel, ZText_Name, Text_Entry1, ZButton_YES, Text_Button_Skip);
}

}  // namespace game
