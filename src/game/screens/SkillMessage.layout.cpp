#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/SkillMessage.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void SkillMessage::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, SIcon, SName);
  // A text of the layout that no code writes, bound so that a layout without it fails to load.
  binder.Get<engine::Text>("SMessage0");
  BIND(binder, SMessage1, SMessage2, SUpText, UpText, UpBtn, YesBtn, NoBtn);
  BIND_CLOSE(binder, SCloseBtn, SClosePanel);
  dialog.Bind(binder, false);
}

}  // namespace game
