// The auto-battle time screen: shows the time left and switches auto battle on (with at least a
// minute left) or off. No code of the game opens it.
#pragma once
#include <memory>

#include "game/ui/DialogScreen.hpp"

namespace game {

class AutoBtnPanel : public DialogScreen<AutoBtnPanel> {
 public:
  static constexpr const char* kName = "AutoBtnPanel";
  static constexpr float kRelabelSeconds = 5;

  engine::Text* AutoName = nullptr;
  engine::Text* AutoTimeText = nullptr;
  engine::Button* YesBtn = nullptr;
  engine::Button* NoBtn = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

 private:
  void Init() override;
  void Open() override;
  void ShowName();
  void ShowTime();
  void SwitchOn();
  void SwitchOff();
};

}  // namespace game
