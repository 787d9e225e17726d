// The sign-in calendar: one day a calendar day, paid from a 28-day schedule, in cycles that start
// over after day 31. A day waits when the player skips one, so none is lost.
#pragma once
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/screens/DialogPanel.hpp"

namespace game {

class MainPanel;
struct MainData;

class DailyBtnPanelData : public engine::PanelData {
 public:
  engine::Ref<MainPanel> mainPanel;  // refreshed and saved after a press
};

class DailyBtnPanel : public DialogPanel {
 public:
  static constexpr const char* kName = "DailyBtnPanel";
  static constexpr int kDays = 31;
  static constexpr int kMarkChild = 3;  // the claimed mark of a day cell

  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  engine::GameObject* Contents = nullptr;  // day cells "1" to "31", in day order

  // Whether sign-in day d can be claimed today.
  static bool Claimable(const MainData& d, int day);
  // Pays day d's reward; true when it was equipment.
  static bool PayDay(int day);

  void BindControls(engine::LayoutBinder& binder) override;
  void OnInit(std::shared_ptr<engine::PanelData> data) override;
  void OnOpen(std::shared_ptr<engine::PanelData> data) override;
  void OnClear() override;
  std::shared_ptr<DailyBtnPanelData> data();

  void ClickDay(engine::GameObject& cell);

 private:
  std::shared_ptr<DailyBtnPanelData> data_;
};

}  // namespace game
