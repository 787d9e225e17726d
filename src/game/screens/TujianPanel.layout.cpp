/*
 * Connects the panel's members to the layout's controls through the bind macros, with the two
 * close controls bound separately.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/TujianPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void TujianPanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, AddText, MessageText_, Click, Contents, PageText, PrevBtn, NextBtn);
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
}

}  // namespace game
