// The adventurer page: the hero's level, title and experience bar, the activity level with its
// bar and once-a-day reward, and the choice of the tap skill.
#pragma once
#include <array>
#include <memory>

#include "engine/ui/PanelData.hpp"
#include "game/screens/DialogPanel.hpp"

namespace engine {
class Slider;
}

namespace game {

class MainPanel;

class UserBtnPanelData : public engine::PanelData {
 public:
  MainPanel* mainPanel = nullptr;
};

class UserBtnPanel : public DialogPanel {
 public:
  static constexpr const char* kName = "UserBtnPanel";
  static constexpr int kTapSkills = 5;

  // Tap skill k opens at hero level 20(k - 1).
  static int UnlockLevel(int k) { return 20 * (k - 1); }
  // The title of a hero level.
  static std::string Title(int level);

  engine::Text* LevelText = nullptr;
  engine::Text* TitleName = nullptr;
  engine::Text* ExpSliderText = nullptr;
  engine::Text* VipSliderText = nullptr;
  engine::Text* MessageText_ = nullptr;
  engine::Slider* ExpSlider = nullptr;
  engine::Slider* VipSlider = nullptr;
  engine::Button* VipBtn = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  std::array<engine::Button*, kTapSkills> D{};          // D1 .. D5
  std::array<engine::GameObject*, kTapSkills> Check{};  // Check_1 .. Check_5
  std::array<engine::GameObject*, kTapSkills> CText{};  // CText_2 .. CText_5 at 1..4; none for skill 1
  ConfirmDialog dialog;

  void BindControls(engine::LayoutBinder& binder) override;
  void OnInit(std::shared_ptr<engine::PanelData> data) override;
  void OnOpen(std::shared_ptr<engine::PanelData> data) override;
  void OnClear() override;

  void ChooseSkill(int k);
  void TakeReward();

 private:
  void ShowSkill(int k);

  std::shared_ptr<UserBtnPanelData> data_;
};

}  // namespace game
