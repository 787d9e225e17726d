/*
 * Fills the six tally labels and four buttons of the offline-income screen by name. It has to run
 * before OnInit, which attaches handlers to the buttons, and before OnOpen, which writes to the
 * labels without testing them for null.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/OffLineBtnPanel.hpp"

namespace game {

void OffLineBtnPanel::BindControls(engine::LayoutBinder& binder) {
  YaoshuiText = binder.Get<engine::Text>("YaoshuiText");
  ZhuangbeiText = binder.Get<engine::Text>("ZhuangbeiText");
  ZSText = binder.Get<engine::Text>("ZSText");
  JZText = binder.Get<engine::Text>("JZText");
  CoinText = binder.Get<engine::Text>("CoinText");
  ExpText = binder.Get<engine::Text>("ExpText");
  YesBtn = binder.Get<engine::Button>("YesBtn");
  AdBtn = binder.Get<engine::Button>("AdBtn");
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
}

}  // namespace game
