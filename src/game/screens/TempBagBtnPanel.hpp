// The temporary-bag screen: a dialog that only closes. No code of the game opens it.
#pragma once
#include <memory>

#include "game/ui/DialogScreen.hpp"

namespace game {

class TempBagBtnPanel : public DialogScreen<TempBagBtnPanel> {
 public:
  static constexpr const char* kName = "TempBagBtnPanel";

  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  engine::Button* ZButton_YES = nullptr;     // present, no behaviour
  engine::Text* Text_Button_Skip = nullptr;  // present, no behaviour

  void BindControls(engine::LayoutBinder& binder) override;
};

}  // namespace game
