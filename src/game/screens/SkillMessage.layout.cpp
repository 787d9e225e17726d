#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/SkillMessage.hpp"

namespace game {

void SkillMessage::BindControls(engine::LayoutBinder& binder) {
  SIcon = binder.Get<engine::Image>("SIcon");
  SName = binder.Get<engine::Text>("SName");
  binder.Get<engine::Text>("SMessage0");
  SMessage1 = binder.Get<engine::Text>("SMessage1");
  SMessage2 = binder.Get<engine::Text>("SMessage2");
  SUpText = binder.Get<engine::Text>("SUpText");
  UpText = binder.Get<engine::Text>("UpText");
  UpBtn = binder.Get<engine::Button>("UpBtn");
  YesBtn = binder.Get<engine::Button>("YesBtn");
  NoBtn = binder.Get<engine::Button>("NoBtn");
  SCloseBtn = binder.Get<engine::Button>("SCloseBtn");
  SClosePanel = binder.Get<engine::Button>("SClosePanel");
  dialog.Bind(binder, false);
}

}  // namespace game
