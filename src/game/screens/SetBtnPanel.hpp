// The settings screen: music, sound and power-saving switches, gift codes, a stuck-floor restart and
// the players' chat group.
#pragma once
#include <memory>

#include "engine/ui/PanelData.hpp"
#include "game/ui/ButtonColumn.hpp"
#include "game/ui/DialogScreen.hpp"

namespace engine {
class InputField;
}

namespace game {

class SetBtnPanelData : public engine::PanelData {};

class SetBtnPanel : public DialogScreen<SetBtnPanel, SetBtnPanelData> {
 public:
  static constexpr const char* kName = "SetBtnPanel";
  // Power saving runs the game at this frame rate; switched off it returns to the usual one.
  static constexpr int kSavingFrameRate = 30;
  static constexpr int kNormalFrameRate = 60;

  engine::Button* Music = nullptr;
  engine::Button* Voice = nullptr;
  engine::Button* Energy = nullptr;
  engine::Button* CDKey = nullptr;
  engine::GameObject* Dialog = nullptr;
  engine::InputField* DialogText = nullptr;
  engine::Button* DialogYesBtn = nullptr;
  engine::Button* DialogNoBtn = nullptr;
  engine::Button* DialogCloseBg = nullptr;  // present, not wired
  engine::Button* Language = nullptr;
  engine::Text* LanguageText = nullptr;
  engine::Button* ChatGroup = nullptr;
  engine::Button* ShopCloseBtn = nullptr;
  engine::Button* ShopClosePanel = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

 private:
  void Init() override;
  void Open() override;
  void ShowMarks();
  void SwitchMusic();
  void SwitchVoice();
  void SwitchEnergy();
  void RestartFloor();

  ButtonColumn rows_;  // the screen's rows, which close up over the hidden gift-code and chat-group rows
};

}  // namespace game
