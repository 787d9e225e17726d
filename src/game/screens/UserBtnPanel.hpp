// The adventurer page: the hero's level, title and experience bar, the activity level with its
// bar and once-a-day reward, and the choice of the tap skill.
#pragma once
#include <array>
#include <memory>

#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace engine {
class Slider;
}

namespace game {

class MainPanel;

class UserBtnPanelData : public engine::PanelData {
 public:
  MainPanel* mainPanel = nullptr;
};

class UserBtnPanel : public DialogScreen<UserBtnPanel, UserBtnPanelData> {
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

  void ChooseSkill(int k);
  void TakeReward();

 private:
  void Init() override;
  void Open() override;
  void ShowSkill(int k);
};

}  // namespace game
