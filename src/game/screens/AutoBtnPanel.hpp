// The auto-battle time screen: shows the time left and switches auto battle on (with at least a
// minute left) or off. No code of the game opens it.
#pragma once
#include <memory>

#include "engine/ui/PanelData.hpp"
#include "game/screens/DialogPanel.hpp"

namespace game {

class AutoBtnPanelData : public engine::PanelData {};

class AutoBtnPanel : public DialogPanel {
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
  void OnInit(std::shared_ptr<engine::PanelData> data) override;
  void OnOpen(std::shared_ptr<engine::PanelData> data) override;
  void OnClear() override;

 private:
  void ShowName();
  void ShowTime();
  void SwitchOn();
  void SwitchOff();

  std::shared_ptr<AutoBtnPanelData> data_;
};

}  // namespace game
